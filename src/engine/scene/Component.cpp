/*
 * Passes a component's requests on to the scene graph and its routines.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"

namespace qv {

void Component::SetEnabled(bool enabled) {
    // Setting the value it already has does nothing, so the layout is not marked without need.
    if (std::exchange(m_bEnabled, enabled) == enabled)
        return;
    Object().MarkLayoutDirty();
    SceneGraph::Get().Refresh(*this);
}

void Component::Destroy() {
    SceneGraph::Get().DestroyLater(*this);
}

void Component::DestroyImmediate() {
    SceneGraph::Get().Destroy(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // A refused start gives the default id, which names no routine.
    if (m_bDying || !Object().ActiveInHierarchy())
        return {};
    return SceneGraph::Get().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    SceneGraph::Get().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    SceneGraph::Get().Routines().StopAll(*this);
}

} // namespace qv
