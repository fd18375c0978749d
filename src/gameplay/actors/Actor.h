#pragma once

#include "core/host/Singleton.h"
#include "engine/base/Delegate.h"
#include "gameplay/actors/IActorComponent.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qv {

class ActorVisual;

enum class EActorState { EACTOR_STATE_BRON, EACTOR_STATE_ACTIVATE, EACTOR_STATE_DEAD, EACTOR_STATE_DESTORY };

/// A pooled entity: an id, data components by name, and at most one view. Every buried item is one. A destroyed actor
/// is reused, id and all, so hold on to its view rather than to it.
class Actor final : public Tracked, public IRecyclable {
public:
    using ComponentPtr = std::shared_ptr<IActorComponent>;
    using Listener = Delegate<void(const IActorEvent&)>;

    explicit Actor(uint64_t id) : m_nId(id) {}

    static Handle<Actor> Create();
    void Destory();

    bool Initialize(std::string configId, std::string scriptId);
    /// Drops its listeners, components and view; the rest is left for the next user to overwrite.
    void OnRecycle() override;

    uint64_t Id() const { return m_nId; }
    const std::string& ConfigId() const { return m_strConfigId; }
    const std::string& ScriptId() const { return m_strScriptId; }
    /// A buried item's `bury_type`.
    int Kind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }

    int Mask() const { return m_nMask; }
    void SetMask(int mask) { m_nMask = mask; }
    int Flag() const { return m_nFlag; }
    void SetFlag(int flag) { m_nFlag = flag; }
    bool HasMaskFlag(int flag) const { return (flag & m_nMask) != 0; }
    bool HasMaskFlag(const Actor& other) const { return HasMaskFlag(other.Flag()); }

    EActorState GetState() const { return m_eState; }
    void SetState(EActorState state);
    void NotifyViewState();

    Handle<ActorVisual> View() const;
    /// Detaches the old view, which lives on.
    void SetView(Handle<ActorVisual> view);

    /// Replaces one of that name without detaching it.
    bool AddComponent(std::string_view name, ComponentPtr component);
    ComponentPtr GetComponent(std::string_view name) const;
    /// False when there is none. With `destory` it also goes back to its pool.
    bool RemoveComponent(std::string_view name, bool destory);

    // The typed forms name a component after its class.
    template <class T>
    bool AddComponent(std::shared_ptr<T> component) {
        return AddComponent(TypeName<T>(), std::move(component));
    }
    /// Null when there is none; raises when another class is stored under the name.
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        const ComponentPtr component = GetComponent(TypeName<T>());
        return component ? std::shared_ptr<T>(component, &dynamic_cast<T&>(*component)) : nullptr;
    }
    template <class T>
    bool RemoveComponent(bool destory) {
        return RemoveComponent(TypeName<T>(), destory);
    }

    void RegisterEventListener(int id, Listener listener);
    void RemoveEventListener(int id, const Listener& listener);
    /// A listener that fails is logged, and the rest still run.
    void PuslishEvent(const IActorEvent& event);

private:
    std::map<std::string, ComponentPtr, std::less<>> m_pComponents;
    std::map<int, std::vector<Listener>> m_pEventListener;
    Handle<ActorVisual> m_pView;
    EActorState m_eState = EActorState::EACTOR_STATE_DESTORY;
    uint64_t m_nId;
    int m_nMask = 0;
    int m_nFlag = 0;
    int m_nKind = 0;
    std::string m_strConfigId;
    std::string m_strScriptId;
};

/// Owns every actor, and hands the destroyed ones out again. Ids start at 1.
class ActorFactory final : public Singleton<ActorFactory> {
public:
    Handle<Actor> Create();
    /// One that is destroyed already is left alone.
    void Destory(Handle<Actor> actor);

private:
    std::vector<std::unique_ptr<Actor>> m_pActors;
    std::vector<Handle<Actor>> m_pFreeActors;
    uint64_t m_nMaxId = 0;
};

} // namespace qv
