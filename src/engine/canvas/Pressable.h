#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/DrawList.h"

namespace qv {

/// What buttons and toggles share: they sink while pressed, and turn grey and deaf while not interactable. Both
/// change only how the object is drawn, so its scale and colours stay free for tweens.
class Pressable : public DrawModifier,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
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
    void SetInteractable(bool interactable) { m_bInteractable = interactable; }
    /// Switch these off for one that does not look like a button.
    void SetSinks(bool sinks) { m_bSinks = sinks; }
    void SetGreys(bool greys) { m_bGreys = greys; }

    void Modify(DrawState& state) const override;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    virtual void OnClicked() = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    bool m_bInteractable = true;
    bool m_bSinks = true;
    bool m_bGreys = true;
    bool m_bPressed = false;
    /// 0 at rest, 1 fully sunk.
    float m_fDepth = 0;
};

} // namespace qv
