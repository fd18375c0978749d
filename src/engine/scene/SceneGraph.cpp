/*
 * Carries components through creation, enabling, per-frame steps, layout and destruction. A change
 * of the tree goes in two stages: `UpdateActive` settles the active flags and lists the components
 * affected, then `Refresh` runs their steps. Destruction runs the steps, detaches the tree,
 * expires it and parks the memory in `m_pRemains`, which `EndFrame` empties. Lists that a step can
 * grow are walked by index, so that growth does not break the loop.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/base/Statics.h"
#include "engine/scene/TemplateReader.h"

#include <fmt/format.h>

namespace qv {
namespace {

// Throws when `item` is not in `owners`. `Siblings` gives the scene's roots for any object without
// a parent, and a template's root is not among them.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto found = std::find_if(owners.begin(), owners.end(), [&](const auto& own) { return own.get() == &item; });
    if (found == owners.end())
        throw std::logic_error("a template's root cannot be moved or destroyed");
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

} // namespace

SceneGraph& SceneGraph::Get() {
    return Static<SceneGraph>();
}

void SceneGraph::Run(Component& component, void (Component::*step)()) {
    try {
        (component.*step)();
    } catch (const std::exception& error) {
        Log::Write(ELogKind::Exception,
                   fmt::format("{} (in {} of '{}')", error.what(), component.Type().name, component.Object().Name()));
    }
}

void SceneGraph::VisitTree(SceneObject& object, void (*visit)(SceneObject&)) {
    visit(object);
    for (const auto& child : object.m_pChildren)
        VisitTree(*child, visit);
}

void SceneGraph::FinishLoads() {
    // Taken out first, so a load requested by a step or a `completed` handler lands in the fresh
    // list and waits for the next call.
    for (const PendingLoad& load : std::exchange(m_pLoads, {})) {
        Load(load.name, load.mode, load.source ? *load.source : Resources::Content());
        load.operation->m_bDone = true;
        load.operation->completed.Emit(*load.operation);
    }
}

void SceneGraph::RunFrameSteps() {
    RunOnEach(&Component::OnFrame);
    m_pRoutines.RunFrame();
}

void SceneGraph::RunLateSteps() {
    RunOnEach(&Component::OnLateFrame);
}

void SceneGraph::RunFirstFrameSteps() {
    // A first-frame step may enable a component that stands earlier in the list. `Refresh` then
    // sets the flag again, and another pass picks it up.
    while (std::exchange(m_bFirstFramesDue, false)) {
        for (size_t i = 0; i < m_pCreated.size(); ++i) {
            Component& component = *m_pCreated[i];
            if (component.m_bRunning && !std::exchange(component.m_bStarted, true))
                Run(component, &Component::OnFirstFrame);
        }
    }
}

void SceneGraph::RunOnEach(void (Component::*step)()) {
    RunFirstFrameSteps();
    // A component created during this pass is reached too, but skipped while `m_bStarted` is
    // false. Its first-frame step comes with the next `RunOnEach`.
    for (size_t i = 0; i < m_pCreated.size(); ++i) {
        Component& component = *m_pCreated[i];
        if (component.m_bRunning && component.m_bStarted)
            Run(component, step);
    }
}

void SceneGraph::EndFrame() {
    UpdateLayout();
    m_pRoutines.RunEndOfFrame();
    for (size_t i = 0; i < m_pDoomed.size(); ++i) {
        if (const Handle<SceneObject> object = m_pDoomed[i].As<SceneObject>())
            Guarded([&] { Destroy(*object); });
        else if (const Handle<Component> component = m_pDoomed[i].As<Component>())
            Destroy(*component);
    }
    m_pDoomed.clear();
    UpdateLayout();

    while (!m_pRemains.empty()) {
        // These are raw pointers, so the expired components must leave the list before their
        // memory is freed.
        std::erase_if(m_pCreated, [](const Component* component) { return !component->IsAlive(); });
        std::exchange(m_pRemains, {}); // A destructor may destroy more.
    }
}

void SceneGraph::SetPaused(bool paused) {
    for (size_t i = 0; i < m_pCreated.size(); ++i) {
        if (Component& component = *m_pCreated[i]; component.m_bRunning)
            Guarded([&] { component.OnApplicationPause(paused); });
    }
}

void SceneGraph::Shutdown() {
    m_bShuttingDown = true;
    m_pLoads.clear();
    while (!m_pRoots.empty()) {
        DestroyRoots(false);
        DestroyRoots(true);
    }
    EndFrame();
}

void SceneGraph::DestroyRoots(bool persistent) {
    std::vector<SceneObject*> roots;
    for (const auto& root : m_pRoots) {
        if (root->m_bPersistent == persistent)
            roots.push_back(root.get());
    }
    for (SceneObject* root : roots)
        Destroy(*root);
}

bool SceneGraph::Load(std::string_view name, ESceneLoadMode mode, const ContentSource& source) {
    Objects objects;
    // The whole scene is read before anything is destroyed, so a failure leaves the current one as
    // it was.
    if (!Guarded([&] { objects = TemplateReader(source).ReadScene(name); }))
        return false;
    if (mode == ESceneLoadMode::Single) {
        DestroyRoots(false);
        m_strSceneName = name;
    }
    Components changed;
    for (auto& object : objects)
        UpdateActive(Attach(std::move(object), nullptr), changed);
    Refresh(changed);
    return true;
}

std::shared_ptr<SceneLoad> SceneGraph::LoadAsync(std::string_view name, ESceneLoadMode mode,
                                                 std::shared_ptr<const ContentSource> source) {
    m_pLoads.push_back({std::string(name), mode, std::move(source), std::make_shared<SceneLoad>()});
    return m_pLoads.back().operation;
}

SceneObject& SceneGraph::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    // Tells a root in play from a template's root or a detached tree, which have no parent either.
    object->m_bSceneRoot = parent == nullptr;
    SceneObject& attached = parent ? parent->AppendChild(std::move(object)) : *m_pRoots.emplace_back(std::move(object));
    attached.OnResized();
    return attached;
}

// Leaves `m_bActive` as it was. `UpdateActive` compares with it after the next `Attach`, so a move
// between two active parents runs no enable or disable step. A persistent root loses its mark
// here.
std::unique_ptr<SceneObject> SceneGraph::Detach(SceneObject& object) {
    std::unique_ptr<SceneObject> taken = TakeOut(object.Siblings(), object);
    if (SceneObject* parent = std::exchange(object.m_pParent, nullptr))
        parent->MarkLayoutDirty();
    object.m_bSceneRoot = false;
    object.m_bPersistent = false;
    return taken;
}

// Children read their parent's flag, so it is set before the walk goes down. If nothing changes
// here, nothing changes below: switching on a child of an inactive parent yields false as before
// and lists nothing.
void SceneGraph::UpdateActive(SceneObject& object, Components& changed) {
    const bool active = object.m_bActiveSelf && (object.m_pParent ? object.m_pParent->m_bActive : object.m_bSceneRoot);
    if (active == object.m_bActive)
        return;
    object.m_bActive = active;
    object.MarkLayoutDirty();
    if (object.m_pParent)
        object.m_pParent->MarkLayoutDirty();
    for (const auto& component : object.m_pComponents) {
        changed.push_back(component.get());
        // Deactivating the object ends its routines; disabling just the component, in `Refresh`,
        // does not.
        if (!active)
            m_pRoutines.StopAll(*component);
    }
    for (const auto& child : object.m_pChildren)
        UpdateActive(*child, changed);
}

void SceneGraph::Refresh(SceneObject& object) {
    Components changed;
    UpdateActive(object, changed);
    Refresh(changed);
}

void SceneGraph::Refresh(const Components& components) {
    // Layout settles before the first `OnCreate`. `UpdateLayout` asks only for active and enabled,
    // so `OnLayout` can reach a component that is not yet created.
    if (std::any_of(components.begin(), components.end(), [](const Component* each) { return !each->m_bCreated; }))
        UpdateLayout();
    for (Component* component : components)
        Refresh(*component);
}

// Compares the wanted state with the recorded one, so a repeated call without a change runs
// nothing. A component added to an inactive object gets its `OnCreate` when the object first
// becomes active.
void SceneGraph::Refresh(Component& component) {
    const auto inPlay = [&component] { return component.Object().m_bActive && !component.m_bDying; };
    if (inPlay() && !std::exchange(component.m_bCreated, true)) {
        m_pCreated.push_back(&component);
        Run(component, &Component::OnCreate);
    }
    // Asked again, because `OnCreate` may have deactivated, disabled or destroyed it; then
    // `OnEnable` is not run.
    const bool running = inPlay() && component.m_bEnabled;
    if (std::exchange(component.m_bRunning, running) == running)
        return;
    m_bFirstFramesDue |= running && !component.m_bStarted;
    Run(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void SceneGraph::DestroyLater(Tracked& objectOrComponent) {
    m_pDoomed.emplace_back(&objectOrComponent);
}

// Marks them all before running any step, so a nested `Destroy` of one of them returns at once.
// The mark puts them out of play, so `Refresh` disables those that run, and this is done for all
// before the first `OnDestroy`.
void SceneGraph::Retire(const Components& components) {
    Components retiring;
    for (Component* component : components) {
        if (!std::exchange(component->m_bDying, true))
            retiring.push_back(component);
    }
    for (Component* component : retiring)
        Refresh(*component);
    const auto isInDyingTree = [](const Component& component) {
        const SceneObject* object = &component.Object();
        while (object && !object->m_bDying)
            object = object->m_pParent;
        return object != nullptr;
    };
    for (Component* component : retiring) {
        if (!isInDyingTree(*component)) {
            // An earlier step has moved it to safety, into a pool perhaps, where it must go on working.
            component->m_bDying = false;
            Refresh(*component);
            continue;
        }
        if (component->m_bCreated)
            Run(*component, &Component::OnDestroy);
        m_pRoutines.StopAll(*component);
    }
}

// The steps run while the tree is still attached, so they can use its parent and path. Only the
// top object is marked at first; `Retire` finds that mark by walking up.
void SceneGraph::Destroy(SceneObject& object) {
    if (std::exchange(object.m_bDying, true))
        return;
    // A destruction step may add to the tree, or move a part of it to safety.
    for (Components left = object.ComponentsInTree(true); !left.empty();) {
        Retire(left);
        left = object.ComponentsInTree(true);
        std::erase_if(left, [](const Component* component) { return component->m_bDying; });
    }
    m_pRemains.push_back(Detach(object));
    VisitTree(object, [](SceneObject& each) {
        each.m_bDying = true;
        each.m_bActive = false;
        each.Expire();
        for (const auto& component : each.m_pComponents)
            component->Expire();
    });
}

// The mark makes `Refresh` run `OnDisable` if the component was running. Its memory must stay in
// `m_pRemains`, since `m_pCreated` points to it until `EndFrame`.
void SceneGraph::Destroy(Component& component) {
    if (std::exchange(component.m_bDying, true))
        return;
    Refresh(component);
    if (component.m_bCreated)
        Run(component, &Component::OnDestroy);
    m_pRoutines.StopAll(component);
    component.Expire();
    m_pRemains.push_back(TakeOut(component.Object().m_pComponents, component));
}

void SceneGraph::QueueLayout(SceneObject& object) {
    m_pLayoutQueue.emplace_back(&object);
}

void SceneGraph::UpdateLayout() {
    if (std::exchange(m_bLayingOut, true))
        return;
    // Each round settles what the one before disturbed. Layouts that never agree are left for the next call.
    constexpr int kMaxRounds = 16;
    for (int round = 0; round < kMaxRounds && !m_pLayoutQueue.empty(); ++round) {
        // The round covers only what is queued now. With 3 queued and 2 added meanwhile, it
        // handles 3, erases those 3 and leaves 2 for the next round.
        const size_t count = m_pLayoutQueue.size();
        for (size_t i = 0; i < count; ++i) {
            SceneObject* object = m_pLayoutQueue[i].Get();
            if (!object)
                continue;
            // Cleared before the steps, so that they can queue the object again.
            object->m_bLayoutDirty = false;
            for (size_t k = 0; object->m_bActive && k < object->m_pComponents.size(); ++k) {
                if (Component& component = *object->m_pComponents[k]; component.m_bEnabled)
                    Run(component, &Component::OnLayout);
            }
        }
        m_pLayoutQueue.erase(m_pLayoutQueue.begin(), m_pLayoutQueue.begin() + static_cast<ptrdiff_t>(count));
    }
    m_bLayingOut = false;
}

void SceneGraph::OnScreenResized() {
    for (const auto& root : m_pRoots)
        root->OnResized();
}

// Every component is offered the message, even after one has taken it. One that fails counts as
// taking it, so `Scene::SendMessage` does not also report that nothing did.
bool SceneGraph::SendMessage(SceneObject& object, std::string_view method, std::string_view argument) {
    bool taken = false;
    for (size_t i = 0; i < object.m_pComponents.size(); ++i) {
        Component& component = *object.m_pComponents[i];
        if (!Guarded([&] { taken |= component.OnMessage(method, argument); }))
            taken = true;
    }
    return taken;
}

} // namespace qv
