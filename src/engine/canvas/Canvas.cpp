/*
 * Replaces the inherited sorting order when the canvas overrides it, and stretches a parentless
 * canvas of zero size.
 */
#include "engine/canvas/Canvas.h"

#include "engine/scene/SceneObject.h"

namespace qv {

void Canvas::Modify(DrawState& state) const {
    if (OverrideSorting())
        state.sortingOrder = SortingOrder();
}

void Canvas::OnLayout() {
    if (!Object().Parent() && Object().Size() == Vec2{})
        Object().SetAnchors({0, 0}, {1, 1});
}

} // namespace qv
