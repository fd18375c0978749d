/*
 * Drives a scene's timeline with two components: tracks evaluate their curves each frame, and cues
 * wait once and then act.
 */
#include "app/intro/Timeline.h"

#include "data/audio/AudioManager.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scene.h"

namespace qv {

void TimelineTrack::OnFrame() {
    m_fSeconds += Time::DeltaTime();
    Apply();
}

// An empty curve leaves its property untouched. OnCreate calls this at second 0, so the object is
// in its first pose before a frame has passed.
void TimelineTrack::Apply() {
    if (!m_pPosition.IsEmpty())
        Object().SetAnchoredPosition(m_pPosition.Evaluate(m_fSeconds));
    if (!m_pSize.IsEmpty())
        Object().SetSize(m_pSize.Evaluate(m_fSeconds));
    if (!m_pAlpha.IsEmpty())
        Object().GetOrAdd<CanvasGroup>()->SetAlpha(m_pAlpha.Evaluate(m_fSeconds));
}

Routine TimelineCue::Play() {
    co_yield Wait::Seconds(m_fAtSeconds);
    if (m_pActor)
        m_pActor->GetSkeleton().Play(0, m_strAnimation, m_bLoop);
    if (m_pShow)
        m_pShow->SetActive(true);
    if (!m_strSound.empty())
        AudioManager::Instance()->Play(m_strSound);
    if (!m_strSilence.empty())
        AudioManager::Instance()->Stop(m_strSilence);
    // Sent last, after the cue's own effects. The object must have a parent, whose path is the
    // address.
    if (!m_strSignal.empty())
        Scene::SendMessage(Object().Parent()->Path(), m_strSignal, {});
}

} // namespace qv
