#pragma once

#include "core/host/CustomId.h"
#include "core/pools/IRecyclable.h"
#include "engine/base/Handle.h"
#include "engine/base/Statics.h"

namespace qv {

class Actor;

/// A part of an actor: some of its data, or its view.
class IActorComponent : public IRecyclable {
public:
    /// Empty while it is attached to none.
    virtual Handle<Actor> Owner() const = 0;
    virtual void OnAttach(Handle<Actor> owner) = 0;
    virtual void OnDetach() = 0;
    /// Ends its use.
    virtual void Recycle() = 0;
};

/// The part of an actor that shows, and hears of its states.
class IActorView : public IActorComponent {
public:
    virtual void OnBron() = 0;
    virtual void OnActivate() = 0;
    virtual void OnDead() = 0;
};

/// A message to the listeners of one actor.
class IActorEvent {
public:
    virtual ~IActorEvent() = default;

    virtual int GetEventId() const = 0;
};

/// An actor's event whose id is the custom id of its class.
template <class T>
class ActorEventBase : public BaseCustomId<T>, public IActorEvent {
public:
    int GetEventId() const override {
        int& id = Static<IdSlot>().ms_nId;
        if (id == 0)
            id = BaseCustomId<T>::CustomID();
        return id;
    }

private:
    /// The id of `T`, read once.
    struct IdSlot {
        int ms_nId = 0;
    };
};

} // namespace qv
