/*
 * Runs the tweens that bring an object in and take it away. Each `PlayShow` or `PlayHide` hands a
 * tween and its callback to `Run`, which ends the previous play before it stores the new pair. A
 * stored play ends when its tween completes or through `Interrupt`, and both take the callback out
 * of `m_pDone`, so that it runs once.
 */
#include "ui/panels/UIAnimation.h"

#include "core/log/Logger.h"
#include "engine/canvas/CanvasGroup.h"

namespace qv {
namespace {

constexpr float kVanishedScale = 0.0001f;
constexpr float kGrowSeconds = 0.5f;

constexpr float kShakeRestScale = 0.6f;
constexpr float kShakeFadeSeconds = 0.3f;

constexpr float kFadeSeconds = 0.1f;

} // namespace

void UIAnimation::Interrupt() {
    m_pTween.Kill();
    Logger::Guard(m_pDone.Take());
}

void UIAnimation::Run(const Tween& tween, Action done) {
    Interrupt();
    // Such a tween would never complete, and whoever waits for `done` would wait for good.
    if (!tween.IsActive())
        return done();
    m_pDone = std::move(done);
    m_pTween = tween.OnComplete({this, [this] { m_pDone.Take()(); }});
}

void UIAnimNormalAction::PlayShow(Action done) {
    Play(kVanishedScale, 1, std::move(done));
}

void UIAnimNormalAction::PlayHide(Action done) {
    Play(1, kVanishedScale, std::move(done));
}

void UIAnimNormalAction::Play(float from, float to, Action done) {
    if (!m_pTransObject)
        m_pTransObject = m_bAnimByFirstChild && Object().ChildCount() > 0 ? Object().Child(0) : &Object();
    // The scale jumps to `from` wherever the last play stopped: a hide that cuts a show short at
    // 0.4 starts from 1.
    m_pTransObject->SetLocalScale(from);
    Run(Tween::Scale(m_pTransObject, to, kGrowSeconds), std::move(done));
}

void UIAnimShakeAction::OnCreate() {
    m_pCanvasGroup = Object().GetOrAdd<CanvasGroup>();
    m_pCanvasGroup->SetAlpha(0);
    Object().SetLocalScale(kShakeRestScale);
}

void UIAnimShakeAction::PlayShow(Action done) {
    Run(Sequence::Create(this)
            .Append(Tween::Scale(&Object(), 1.f, 0.2f))
            .Append(Tween::Scale(&Object(), 0.95f, 0.1f))
            .Append(Tween::Scale(&Object(), 1.f, 0.2f))
            .Insert(0, Tween::Fade(m_pCanvasGroup, 1, kShakeFadeSeconds)),
        std::move(done));
}

void UIAnimShakeAction::PlayHide(Action done) {
    Run(Sequence::Create(this)
            .Append(Tween::Scale(&Object(), 1.2f, 0.1f))
            .Append(Tween::Scale(&Object(), kShakeRestScale, 0.4f))
            .Insert(0, Tween::Fade(m_pCanvasGroup, 0, kShakeFadeSeconds)),
        std::move(done));
}

void UIAnimFadeAction::OnCreate() {
    if (!m_pMaskBackgroud)
        m_pMaskBackgroud = Object().Get<Image>();
    if (!m_pMaskBackgroud)
        return;
    // Read before the image is made clear; the other way round, 0 would be saved and a show would
    // fade in to nothing.
    m_orginAlpha = m_pMaskBackgroud->Alpha();
    m_pMaskBackgroud->SetAlpha(0);
}

void UIAnimFadeAction::PlayShow(Action done) {
    Run(Tween::Fade(m_pMaskBackgroud, m_orginAlpha, kFadeSeconds), std::move(done));
}

void UIAnimFadeAction::PlayHide(Action done) {
    Run(Tween::Fade(m_pMaskBackgroud, 0, kFadeSeconds), std::move(done));
}

} // namespace qv
