/*
 * Shows and hides an aim marker, with an optional countdown that hides it and an endless blink.
 * Flash combines the two: it shows the marker, starts the countdown and sets the blink going, and
 * OnAutoHide later ends the blink with a short fade.
 */
#include "gameplay/machine/CollimatorController.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace qv {
namespace {

constexpr float kDimAlpha = 0.3f;
constexpr float kFadeOutSeconds = 0.1f;

} // namespace

void CollimatorController::Show() {
    m_pCountdowner.Stop();
    Object().SetActive(true);
}

void CollimatorController::Hide() {
    // Dropping the callback disarms a countdown that is still running, so it cannot act on the
    // marker later.
    m_pCountdowner.OnDone = nullptr;
    Object().SetActive(false);
}

void CollimatorController::SetAutoHide(int nDuration) {
    m_pCountdowner.Start(nDuration, 1);
    m_pCountdowner.OnDone = {this, &CollimatorController::OnAutoHide};
}

void CollimatorController::Flash(int nDuration, int nIntval) {
    Show();
    SetAutoHide(nDuration);
    const Handle<Graphic> marker = Object().Get<Graphic>();
    if (!marker)
        return;
    // The fade-out of an earlier flash would hide this one.
    Tween::KillAll(marker);
    marker->SetAlpha(1);
    // The interval is one way: 200 gives 0.2 seconds down to the dim alpha and 0.2 seconds back
    // up.
    Tween::Fade(marker, kDimAlpha, static_cast<float>(nIntval) / 1000).SetLoops(Tween::kEndless, ELoop::Yoyo);
    m_bFlashTween = true;
}

void CollimatorController::OnAutoHide() {
    const Handle<Graphic> marker = Object().Get<Graphic>();
    if (!m_bFlashTween || !marker)
        return Hide();
    const auto onFaded = [this, marker] {
        Hide();
        // The fade ends at alpha 0, so without this a plain Show would bring back an invisible
        // marker.
        marker->SetAlpha(1);
    };
    Tween::KillAll(marker);
    Tween::Fade(marker, 0, kFadeOutSeconds).OnComplete({this, onFaded});
}

void CollimatorController::OnDestroy() {
    // Cleared before the stop, so that stopping cannot start a hide or a fade on an object that is
    // going away.
    m_pCountdowner.OnDone = nullptr;
    m_pCountdowner.Stop();
}

} // namespace qv
