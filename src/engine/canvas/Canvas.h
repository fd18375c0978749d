#pragma once

#include "engine/render/DrawList.h"

namespace qv {

/// Gives everything under it a sorting order. One inside another keeps the outer order unless it overrides sorting.
/// A root of the scene that has a canvas and no size fills the screen.
class Canvas final : public DrawModifier {
public:
    static void Fields(auto&& field) {
        field("sortingOrder", &Canvas::m_nSortingOrder);
        field("overrideSorting", &Canvas::m_bOverrideSorting);
    }

    int SortingOrder() const { return m_nSortingOrder.value_or(0); }
    void SetSortingOrder(int order) { m_nSortingOrder = order; }
    /// Unless set otherwise, a canvas overrides sorting once it is given an order.
    bool OverrideSorting() const { return m_bOverrideSorting.value_or(m_nSortingOrder.has_value()); }
    void SetOverrideSorting(bool overrideSorting) { m_bOverrideSorting = overrideSorting; }

    void Modify(DrawState& state) const override;

protected:
    void OnLayout() override;

private:
    std::optional<int> m_nSortingOrder;
    std::optional<bool> m_bOverrideSorting;
};

/// The size that a canvas was designed for, for those who fit a camera to it. The canvas itself is always as wide as
/// the viewport, which matches its height too once the viewport has the reference's shape.
class CanvasScaler final : public Component {
public:
    static void Fields(auto&& field) {
        field("referenceResolution", &CanvasScaler::m_vReferenceResolution);
        field("matchWidthOrHeight", &CanvasScaler::m_fMatchWidthOrHeight);
    }

    Vec2 ReferenceResolution() const { return m_vReferenceResolution; }
    /// 0 for the width, 1 for the height.
    float MatchWidthOrHeight() const { return m_fMatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { m_fMatchWidthOrHeight = match; }

private:
    Vec2 m_vReferenceResolution{1080, 1920};
    float m_fMatchWidthOrHeight = 0;
};

} // namespace qv
