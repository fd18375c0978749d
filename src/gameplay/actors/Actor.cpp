/*
 * Runs the life of pooled actors: `ActorFactory` hands one out, `Initialize` names it, components
 * and a view are attached, and `Destory` strips it and puts it on the free list. State changes go
 * straight to the attached view, while other events go to the listeners registered under their id.
 * The factory keeps ownership throughout, so a handle to a destroyed actor may later show a
 * different item.
 */
#include "gameplay/actors/Actor.h"

#include "core/log/Logger.h"
#include "gameplay/actors/ActorVisual.h"

#include <algorithm>
#include <utility>

namespace qv {

Handle<Actor> Actor::Create() {
    return ActorFactory::Instance().Create();
}

void Actor::Destory() {
    ActorFactory::Instance().Destory(this);
}

bool Actor::Initialize(std::string configId, std::string scriptId) {
    m_strConfigId = std::move(configId);
    m_strScriptId = std::move(scriptId);
    return true;
}

void Actor::OnRecycle() {
    m_pEventListener.clear();
    // The map is emptied before the callbacks run, so a component that looks up its neighbours
    // while detaching finds none.
    for (const auto& [name, component] : std::exchange(m_pComponents, {})) {
        component->OnDetach();
        component->Recycle();
    }
    if (const Handle<ActorVisual> view = std::exchange(m_pView, nullptr)) {
        view->OnDetach();
        view->Recycle();
    }
}

void Actor::SetState(EActorState state) {
    m_eState = state;
    NotifyViewState();
}

// Can be called again to tell a view that was attached after the state was set. The destroyed
// state reaches no view method.
void Actor::NotifyViewState() {
    if (!m_pView)
        return;
    if (m_eState == EActorState::EACTOR_STATE_BRON)
        m_pView->OnBron();
    else if (m_eState == EActorState::EACTOR_STATE_ACTIVATE)
        m_pView->OnActivate();
    else if (m_eState == EActorState::EACTOR_STATE_DEAD)
        m_pView->OnDead();
}

Handle<ActorVisual> Actor::View() const {
    return m_pView;
}

void Actor::SetView(Handle<ActorVisual> view) {
    if (view == m_pView)
        return;
    if (m_pView)
        m_pView->OnDetach();
    m_pView = std::move(view);
    if (m_pView)
        m_pView->OnAttach(this);
}

bool Actor::AddComponent(std::string_view name, ComponentPtr component) {
    if (!component)
        throw MissingReference(name);
    m_pComponents.insert_or_assign(std::string(name), component);
    component->OnAttach(this);
    return true;
}

Actor::ComponentPtr Actor::GetComponent(std::string_view name) const {
    const auto found = m_pComponents.find(name);
    return found == m_pComponents.end() ? nullptr : found->second;
}

bool Actor::RemoveComponent(std::string_view name, bool destory) {
    const auto found = m_pComponents.find(name);
    if (found == m_pComponents.end())
        return false;
    // Taken out first: the local pointer keeps the component alive through `OnDetach`, and its
    // name is already free.
    const ComponentPtr component = m_pComponents.extract(found).mapped();
    component->OnDetach();
    if (destory)
        component->Recycle();
    return true;
}

void Actor::RegisterEventListener(int id, Listener listener) {
    m_pEventListener[id].push_back(std::move(listener));
}

// Removes only the first match, so a listener registered twice must be removed twice.
void Actor::RemoveEventListener(int id, const Listener& listener) {
    std::vector<Listener>& listeners = m_pEventListener[id];
    if (const auto found = std::ranges::find(listeners, listener); found != listeners.end())
        listeners.erase(found);
}

// A listener removed while the event goes out still receives it, and one added then waits for the
// next event.
void Actor::PuslishEvent(const IActorEvent& event) {
    const auto found = m_pEventListener.find(event.GetEventId());
    if (found == m_pEventListener.end())
        return;
    // A copy, since a listener may change the list or destroy the actor.
    for (const Listener& listener : std::vector(found->second))
        Logger::Guard([&] { listener(event); });
}

Handle<Actor> ActorFactory::Create() {
    if (m_pFreeActors.empty())
        return m_pActors.emplace_back(std::make_unique<Actor>(++m_nMaxId)).get();
    // The last one destroyed is reused first: after destroying 4 and then 7, the next two calls
    // give 7 and 4.
    Handle<Actor> actor = m_pFreeActors.back();
    m_pFreeActors.pop_back();
    return actor;
}

void ActorFactory::Destory(Handle<Actor> actor) {
    // A second entry in the free list would hand the same actor to two users.
    if (std::ranges::find(m_pFreeActors, actor) != m_pFreeActors.end())
        return;
    actor->OnRecycle();
    m_pFreeActors.push_back(std::move(actor));
}

} // namespace qv
