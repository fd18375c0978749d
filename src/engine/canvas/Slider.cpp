/*
 * Every change of the value or a bound passes through SetValue, which clamps, lays out the fill
 * and only then tells the listeners. Presses and drags arrive there too, by way of OnDrag.
 */
#include "engine/canvas/Slider.h"

#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace qv {

void Slider::SetValue(float value) {
    // Unlike std::clamp, this order allows a minimum above the maximum, as when bounds are set one
    // by one; the minimum wins.
    value = std::isnan(value) ? m_fMinValue : std::max(m_fMinValue, std::min(value, m_fMaxValue));
    const bool changed = std::exchange(m_fValue, value) != value;
    OnLayout();
    if (changed)
        onValueChanged.Emit(value);
}

float Slider::NormalizedValue() const {
    return m_fMaxValue > m_fMinValue ? Clamp01((m_fValue - m_fMinValue) / (m_fMaxValue - m_fMinValue)) : 0;
}

void Slider::SetMinValue(float value) {
    m_fMinValue = value;
    SetValue(m_fValue);
}

void Slider::SetMaxValue(float value) {
    m_fMaxValue = value;
    SetValue(m_fValue);
}

void Slider::OnDrag(const PointerEventData& data) {
    const SceneObject& track = m_pFill ? *m_pFill->Parent() : Object();
    const Rect rect = track.LocalRect();
    const float x = track.InverseTransformPoint(Camera::MainView().ScreenToWorld(data.position)).x;
    SetValue(Lerp(m_fMinValue, m_fMaxValue, (x - rect.x) / rect.width));
}

void Slider::OnCreate() {
    if (m_bInteractable)
        PointerDispatcher::MakeTappable(Object());
}

void Slider::OnLayout() {
    if (!m_pFill)
        return;
    const float share = NormalizedValue();
    m_pFill->SetAnchors({0, 0}, {share, 1});
    // A negative inset widens the fill: with a track of 400 and m_fMinFill 40, a share of 0.25
    // gives 100 + 30.
    m_pFill->SetInsets({.right = share > 0 ? -m_fMinFill * (1 - share) : 0});
}

} // namespace qv
