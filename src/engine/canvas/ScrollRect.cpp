/*
 * Drags and the wheel place the content at once, while OnLateFrame measures its speed as long as a
 * grip is held and otherwise lets each scrolling axis coast. RangeOf works out the limits afresh
 * at each use, so a change of size needs no notice. OnLateFrame then compares the position with
 * m_vLastPosition and emits at most one change a frame; a listener that moves the content is heard
 * in the next.
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/base/Time.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace qv {
namespace {

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

// Rates of exponential decay, per second.
constexpr float kGlideFriction = 2.5f;
constexpr float kOvershootFriction = 35;
constexpr float kSpringRate = 14;
constexpr float kVelocityMemory = 25;

constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
constexpr float kMaxOverstretch = 320;
constexpr float kUnitsPerNotch = 140;

/// How far the content follows a finger that has pulled it `distance` past its end.
float Overstretch(float distance) {
    // Starts at half the finger's pull and nears 320 however far it goes: a pull of 320 gives 320
    // / 3, about 107.
    return distance / (2 + std::abs(distance) / kMaxOverstretch);
}

} // namespace

Vec2 ScrollRect::NormalizedPosition() const {
    // Without content, or without room to move, it reads as left and top.
    Vec2 normalized{0, 1};
    for (const Axis axis : kAxes) {
        if (const Range range = m_pContent ? RangeOf(axis) : Range{}; range.high > range.low)
            normalized.*axis = (range.high - m_pContent->AnchoredPosition().*axis) / (range.high - range.low);
    }
    return normalized;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    // Measured from where the press began, so the content catches up the way the finger made
    // before the drag started.
    m_pGrip = m_pContent->AnchoredPosition() - InViewport(data.pressPosition);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    // OnDisable may have dropped the grip in the middle of a drag.
    if (!m_pGrip)
        return;
    // Derived from the grip, not from the last position, or the overstretch would compound from
    // event to event.
    const Vec2 wanted = InViewport(data.position) + *m_pGrip;
    for (const Axis axis : kAxes) {
        const Range range = RangeOf(axis);
        const float allowed = std::clamp(wanted.*axis, range.low, range.high);
        if (Scrolls(axis))
            Place(axis, allowed + Overstretch(wanted.*axis - allowed));
    }
}

void ScrollRect::OnWheel(float notches) {
    const Axis axis = m_bVertical ? &Vec2::y : &Vec2::x;
    if (!Scrolls(axis))
        return;
    const Range range = RangeOf(axis);
    // A positive notch lowers y, towards the top, but raises x, towards the left end.
    const float step = (m_bVertical ? -notches : notches) * kUnitsPerNotch;
    StopMovement();
    Place(axis, std::clamp(m_pContent->AnchoredPosition().*axis + step, range.low, range.high));
}

void ScrollRect::OnCreate() {
    PointerDispatcher::MakeTappable(Object());
    if (m_pContent)
        m_vLastPosition = m_pContent->AnchoredPosition();
}

void ScrollRect::OnLateFrame() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!m_pContent || seconds <= 0)
        return;
    if (m_pGrip) {
        const Vec2 velocity = (m_pContent->AnchoredPosition() - m_vLastPosition) / seconds;
        // At 60 frames a second the old velocity keeps exp(-25 / 60), about 66%, so a finger that
        // rests before letting go throws the content less.
        m_vVelocity = Lerp(velocity, m_vVelocity, std::exp(-kVelocityMemory * seconds));
    } else {
        for (const Axis axis : kAxes) {
            if (Scrolls(axis))
                Coast(axis, seconds);
        }
    }
    if (std::exchange(m_vLastPosition, m_pContent->AnchoredPosition()) != m_pContent->AnchoredPosition())
        onValueChanged.Emit(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    m_pGrip.reset();
    StopMovement();
}

ScrollRect::Range ScrollRect::RangeOf(Axis axis) const {
    const Rect view = m_pContent->Parent()->LocalRect();
    const Vec2 anchor = m_pContent->LocalPosition().XY() - m_pContent->AnchoredPosition();
    const float pivot = m_pContent->Pivot().*axis;
    // Smaller content counts as long as the view, which makes low and high equal. With a view from
    // 0 to 400, content of 1000, pivot 1 and anchor 400, high is 600 and low 0.
    const float length = std::max(m_pContent->Size().*axis, view.Size().*axis);
    const float high = view.Min().*axis + length * pivot - anchor.*axis;
    return {high - (length - view.Size().*axis), high};
}

Vec2 ScrollRect::InViewport(Vec2 screenPoint) const {
    return m_pContent->Parent()->InverseTransformPoint(Camera::MainView().ScreenToWorld(screenPoint));
}

void ScrollRect::Place(Axis axis, float position) {
    Vec2 anchored = m_pContent->AnchoredPosition();
    anchored.*axis = position;
    m_pContent->SetAnchoredPosition(anchored);
}

void ScrollRect::JumpTo(Axis axis, float normalized) {
    if (!m_pContent)
        return;
    Scene::UpdateLayout(); // Rows that were just added must count.
    const Range range = RangeOf(axis);
    m_vVelocity.*axis = 0;
    Place(axis, Lerp(range.high, range.low, normalized));
}

void ScrollRect::Coast(Axis axis, float seconds) {
    const Range range = RangeOf(axis);
    float& velocity = m_vVelocity.*axis;
    if (std::abs(velocity) < kRestSpeed)
        velocity = 0;
    const float position = m_pContent->AnchoredPosition().*axis + velocity * seconds;
    const float allowed = std::clamp(position, range.low, range.high);
    const float overshoot = (position - allowed) * std::exp(-kSpringRate * seconds);

    // Within the range, 1000 units a second glide on for about 400; past an end the speed dies
    // much faster and the spring wins.
    velocity *= std::exp(-(overshoot == 0 ? kGlideFriction : kOvershootFriction) * seconds);
    // The range is worked out from the position, so its rounding must not nudge content that is at rest.
    const float next = allowed + (std::abs(overshoot) < kRestDistance ? 0 : overshoot);
    if (std::abs(next - m_pContent->AnchoredPosition().*axis) > 0.01f)
        Place(axis, next);
}

} // namespace qv
