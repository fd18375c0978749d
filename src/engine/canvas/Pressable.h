#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace qv {

/// What buttons and toggles share: they sink while pressed, and turn grey and deaf while not interactable. The
/// sinking leaves the object's own scale alone, so tweens may drive that meanwhile.
class Pressable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    static void Fields(auto&& field) {
        field("interactable", &Pressable::m_bInteractable);
        field("sinks", &Pressable::m_bSinks);
        field("greys", &Pressable::m_bGreys);
    }

    /// Emitted for the click of any button or toggle, before that one's own listeners.
    static Signal<Pressable&>& AnyClicked();

    bool Interactable() const { return m_bInteractable; }
    /// One that is not interactable still keeps taps from what lies behind it.
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    virtual void OnClicked() = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void ShowInteractable();
    void SetDepth(float depth);

    bool m_bInteractable = true;
    bool m_bSinks = true;
    bool m_bGreys = true;
    bool m_bPressed = false;
    /// 0 at rest, 1 fully sunk.
    float m_fDepth = 0;
};

} // namespace qv
