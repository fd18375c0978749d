#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <optional>

namespace qv {

/// Moves its `content` within the content's parent, the viewport, by drags and the wheel. Let go, the content glides
/// on, and springs back from beyond its ends. Content smaller than the viewport rests at the side of its pivot.
class ScrollRect : public Component, public IDragHandler, public IWheelHandler {
public:
    static void Fields(auto&& field) {
        field("content", &ScrollRect::m_pContent);
        field("horizontal", &ScrollRect::m_bHorizontal);
        field("vertical", &ScrollRect::m_bVertical);
    }

    Handle<SceneObject> Content() const { return m_pContent; }
    bool Horizontal() const { return m_bHorizontal; }
    void SetHorizontal(bool scrolls) { m_bHorizontal = scrolls; }
    bool Vertical() const { return m_bVertical; }
    void SetVertical(bool scrolls) { m_bVertical = scrolls; }

    /// Which part of the content shows: x from 0 (its left end) to 1, y from 0 (its bottom) to 1 (its top).
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { JumpTo(&Vec2::x, position); }
    void SetVerticalNormalizedPosition(float position) { JumpTo(&Vec2::y, position); }
    void StopMovement() { m_vVelocity = {}; }

    bool TakesPointer() const override { return static_cast<bool>(m_pContent); }
    void OnDragPossible(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData&) override { m_pGrip.reset(); }
    void OnWheel(float notches) override;

    /// Late in each frame in which the content has moved, whoever moved it. Gives the normalized position.
    Signal<Vec2> onValueChanged;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    using Axis = float Vec2::*;

    /// The content's anchored positions along an axis at the normalized positions 1 and 0.
    struct Range {
        float low = 0;
        float high = 0;
    };

    bool Scrolls(Axis axis) const { return axis == &Vec2::x ? m_bHorizontal : m_bVertical; }
    Range RangeOf(Axis axis) const;
    Vec2 InViewport(Vec2 screenPoint) const;
    void Place(Axis axis, float position);
    void JumpTo(Axis axis, float normalized);
    void Coast(Axis axis, float seconds);

    Handle<SceneObject> m_pContent;
    bool m_bHorizontal = false;
    bool m_bVertical = true;
    /// During a drag, from the finger to the content's anchored position.
    std::optional<Vec2> m_pGrip;
    Vec2 m_vVelocity;
    Vec2 m_vLastPosition;
};

} // namespace qv
