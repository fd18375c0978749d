#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace qv {

/// A value between two bounds, shown by stretching the `fill` object from the left across its parent. It is a progress
/// bar, which the pointer passes by, unless it is made `interactable`.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    static void Fields(auto&& field) {
        field("fill", &Slider::m_pFill);
        field("minFill", &Slider::m_fMinFill);
        field("min", &Slider::m_fMinValue);
        field("max", &Slider::m_fMaxValue);
        field("value", &Slider::m_fValue);
        field("interactable", &Slider::m_bInteractable);
    }

    float Value() const { return m_fValue; }
    /// Clamped to the bounds.
    void SetValue(float value);
    /// 0 to 1; 0 when the bounds leave no room.
    float NormalizedValue() const;
    float MinValue() const { return m_fMinValue; }
    void SetMinValue(float value);
    float MaxValue() const { return m_fMaxValue; }
    void SetMaxValue(float value);

    bool TakesPointer() const override { return m_bInteractable; }
    void OnPointerDown(const PointerEventData& data) override { OnDrag(data); }
    void OnDrag(const PointerEventData& data) override;

    Signal<float> onValueChanged;

protected:
    void OnCreate() override;
    void OnLayout() override;

private:
    Handle<SceneObject> m_pFill;
    /// The width of the fill just above the minimum: enough for its round ends.
    float m_fMinFill = 0;
    float m_fMinValue = 0;
    float m_fMaxValue = 1;
    float m_fValue = 0;
    bool m_bInteractable = false;
};

} // namespace qv
