#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/ComponentType.h"

namespace qv {

namespace detail {

/// What is known of one singleton class.
struct SingletonSlot {
    Handle<Component> instance;
    bool applicationQuiting = false;

    bool Create(const ComponentType& type);
    /// False for a duplicate, which is destroyed.
    bool Register(Component& component);
    void Unregister(const Component& component);
};

} // namespace detail

/// A service that must be a component. The one `T` comes from a scene, or is made on first use on an object named
/// "_T", and survives scene loads. A subclass that has its own `OnCreate` or `OnDestroy` calls this one's.
template <class T>
class ComponentSingleton : public Component {
public:
    /// Empty once it has been destroyed. None is made while the engine shuts down.
    static Handle<T> Instance() {
        CreateInstance();
        return Existing();
    }
    /// Never makes one: for clean-up code.
    static Handle<T> Existing() { return static_cast<T*>(Static<Slot>().instance.Get()); }
    /// False when there is one already, or there never will be again.
    static bool CreateInstance() { return Static<Slot>().Create(ComponentTypeOf<T>()); }

protected:
    /// Once the component is registered; never for a duplicate.
    virtual void OnCreateInstance() {}
    /// False for a duplicate, and after this class's `OnDestroy`.
    bool IsInstance() const { return Static<Slot>().instance.Get() == this; }

    void OnCreate() override {
        if (Static<Slot>().Register(*this))
            OnCreateInstance();
    }
    void OnDestroy() override { Static<Slot>().Unregister(*this); }

private:
    struct Slot : detail::SingletonSlot {};
};

} // namespace qv
