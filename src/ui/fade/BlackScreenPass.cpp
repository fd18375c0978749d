/*
 * Runs a timed fade: the feature calls Execute once a frame if its material fits, and Execute
 * steps the factor while m_bRun is set.
 */
#include "ui/fade/BlackScreenPass.h"

#include "core/host/Singleton.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace qv {

BlackScreenPass::BlackScreenPass(float factor) : m_fFactor(factor) {
    Global<BlackScreenPass>::SetValue(this);
}

void BlackScreenPass::Stop() {
    m_bRun = false;
    m_pPass.SetFactor(1);
}

void BlackScreenPass::Execute() {
    if (!m_bRun)
        return;
    // With a duration of 2 and a frame of 0.1 s the step is 0.05; a duration of zero or less
    // finishes in one step.
    const float step = m_fDuration > 0 ? Time::DeltaTime() / m_fDuration : 1;
    m_fFactor = Clamp01(m_fFactor + (m_bFadeIn ? step : -step));
    m_pPass.SetFactor(m_fFactor);
    // A fade-out stays running at 0, so the black is applied again each frame until Stop.
    m_bRun = !m_bFadeIn || m_fFactor < 1;
}

void BlackScreenPass::Begin(bool fadeIn, float duration) {
    m_fDuration = duration;
    m_bRun = true;
    m_bFadeIn = fadeIn;
    m_fFactor = fadeIn ? 0 : 1;
}

void BlackScreenPassFeature::AddRenderPasses() {
    if (mat == kFadeMaterial)
        m_ScriptablePass->Execute();
    else
        Log::Warning("miss material");
}

} // namespace qv
