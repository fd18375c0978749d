#pragma once

#include "engine/render/DrawList.h"

namespace qv {

/// Fades its object and all under it, or takes them out of play. Groups within groups combine.
class CanvasGroup final : public DrawModifier {
public:
    static void Fields(auto&& field) {
        field("alpha", &CanvasGroup::m_fAlpha);
        field("interactable", &CanvasGroup::m_bInteractable);
        field("blocksRaycasts", &CanvasGroup::m_bBlocksRaycasts);
    }

    float Alpha() const { return m_fAlpha; }
    void SetAlpha(float alpha) { m_fAlpha = alpha; }
    /// When false, taps stop here and do nothing.
    bool Interactable() const { return m_bInteractable; }
    void SetInteractable(bool interactable) { m_bInteractable = interactable; }
    /// When false, taps go through to what lies behind.
    bool BlocksRaycasts() const { return m_bBlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_bBlocksRaycasts = blocks; }

    void Modify(DrawState& state) const override {
        state.alpha *= Clamp01(m_fAlpha);
        state.interactable &= m_bInteractable;
        state.blocksRaycasts &= m_bBlocksRaycasts;
    }

private:
    float m_fAlpha = 1;
    bool m_bInteractable = true;
    bool m_bBlocksRaycasts = true;
};

} // namespace qv
