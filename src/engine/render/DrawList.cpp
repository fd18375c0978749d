/*
 * Flattens the scene tree into a sorted list of drawables, each with the state it inherits.
 * `Rebuild` starts from the camera's rectangle, and `Visit` passes the state down, changed by each
 * object's modifiers on the way. `DrawState::Of` gets the same state for one object by climbing to
 * the root first, so both must go through `RootState` and `Modified`.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace qv {
namespace {

DrawState RootState() {
    return {.clip = Camera::MainView().WorldRect()};
}

DrawState Modified(DrawState state, const SceneObject& object) {
    // Modifiers apply in component order, each to the result of the one before.
    for (const auto& component : object.Components()) {
        if (const auto* modifier = dynamic_cast<const DrawModifier*>(component.get()); modifier && modifier->Enabled())
            modifier->Modify(state);
    }
    return state;
}

} // namespace

DrawState DrawState::Of(const SceneObject& object) {
    const SceneObject* parent = object.Parent().Get();
    return Modified(parent ? Of(*parent) : RootState(), object);
}

bool DrawEntry::IsHit(Vec2 world) const {
    if (!blocksRaycasts || !drawable->RaycastTarget() || !clip.Contains(world))
        return false;
    // The bounds rule out an object that is squashed flat, for which every point would map to the pivot.
    const SceneObject& object = drawable->Object();
    return !object.WorldBounds().IsEmpty() && object.LocalRect().Contains(object.InverseTransformPoint(world));
}

const std::vector<DrawEntry>& DrawList::Rebuild() {
    Scene::UpdateLayout();
    m_pEntries.clear();
    m_nLayers = Camera::VisibleLayers();
    const DrawState state = RootState();
    for (const auto& root : Scene::Roots())
        Visit(*root, state);
    // Not a stable sort, which would allocate.
    std::ranges::sort(m_pEntries, {},
                      [](const DrawEntry& entry) { return std::pair(entry.sortingOrder, entry.sequence); });
    return m_pEntries;
}

void DrawList::Visit(const SceneObject& object, DrawState state) {
    // An inactive object hides its whole subtree, whereas a hidden layer, below, skips just the
    // object's own drawables.
    if (!object.ActiveInHierarchy())
        return;
    state = Modified(state, object);
    const bool seen = (m_nLayers >> (object.Layer() & 31) & 1) != 0;
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!seen || !drawable || !drawable->IsActiveAndEnabled())
            continue;
        // The list's length is the sequence number, so no two entries tie: orders 5, 0, 0 in the
        // tree's order come out as the second, the third, the first.
        m_pEntries.push_back({state, drawable, m_pEntries.size()});
        // An order of the drawable's own holds for this entry alone; the children still inherit
        // the one in `state`.
        m_pEntries.back().sortingOrder = drawable->OwnSortingOrder().value_or(state.sortingOrder);
    }
    for (const auto& child : object.Children())
        Visit(*child, state);
}

} // namespace qv
