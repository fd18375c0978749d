/*
 * Steps a black fade each frame while m_bRun is set, and mirrors the factor into the pass, which
 * exists only while enabled.
 */
#include "ui/fade/BlackScreen.h"

#include "core/host/Singleton.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace qv {

void BlackScreen::OnCreate() {
    Global<BlackScreen>::SetValue(this);
}

void BlackScreen::OnEnable() {
    m_pPass.emplace().SetFactor(m_fFactor);
}

void BlackScreen::OnFrame() {
    if (!m_bRun)
        return;
    // A rate of 0.5 with frames of 0.1 s moves the factor by 0.05, so the fade takes 2 seconds.
    SetFactor(Clamp01(m_fFactor + (m_bFadeIn ? m_fDuration : -m_fDuration) * Time::DeltaTime()));
    m_bRun = m_bFadeIn ? m_fFactor < 1 : m_fFactor > 0;
}

void BlackScreen::Begin(bool fadeIn, float duration) {
    m_fDuration = duration;
    m_bRun = true;
    m_bFadeIn = fadeIn;
    SetFactor(fadeIn ? 0 : 1);
}

void BlackScreen::SetFactor(float factor) {
    m_fFactor = factor;
    if (m_pPass)
        m_pPass->SetFactor(factor);
}

} // namespace qv
