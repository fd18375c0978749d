#pragma once

#include "engine/render/ScreenPass.h"
#include "engine/scene/Component.h"

#include <optional>

namespace qv {

/// Fades the whole picture from or to black, and keeps it as the last fade left it. The live one is
/// `Global<BlackScreen>`.
class BlackScreen final : public Component {
public:
    /// For all its name, `duration` is a rate: the fade takes 1 / `duration` seconds.
    void FadeIn(float duration) { Begin(true, duration); }
    void FadeOut(float duration) { Begin(false, duration); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { m_pPass.reset(); }
    void Begin(bool fadeIn, float duration);
    void SetFactor(float factor);

    /// Only while it is enabled.
    std::optional<ScreenPass> m_pPass;
    float m_fDuration = 0.5f;
    bool m_bRun = false;
    bool m_bFadeIn = false;
    float m_fFactor = 1;
};

} // namespace qv
