#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace qv {

class Mesh;

/// A component with a place in the draw list: something that shows, something that takes taps, or both. It is drawn in
/// the tree's order within the sorting order of its canvas, unless it has a sorting order of its own.
class Drawable : public Component {
public:
    static void Fields(auto&& field) {
        field("sortingOrder", &Drawable::m_nSortingOrder);
        field("raycastTarget", &Drawable::m_bRaycastTarget);
    }

    /// Its own, or else its canvas's.
    int SortingOrder() const;
    const std::optional<int>& OwnSortingOrder() const { return m_nSortingOrder; }
    void SetSortingOrder(std::optional<int> order) { m_nSortingOrder = order; }

    /// Whether its object's rectangle takes taps. It does not unless asked to.
    bool RaycastTarget() const { return m_bRaycastTarget; }
    void SetRaycastTarget(bool target) { m_bRaycastTarget = target; }

    /// Adds its triangles, in every frame that is drawn. It must leave the scene as it is.
    virtual void OnPopulateMesh(Mesh& /*mesh*/) {}

private:
    std::optional<int> m_nSortingOrder;
    bool m_bRaycastTarget = false;
};

} // namespace qv
