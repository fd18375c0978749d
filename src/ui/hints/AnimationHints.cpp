/*
 * Plays the reward hints: one icon on a curve, or a burst that scatters around the start and flies
 * to the end with staggered delays. Both take pooled objects, start tweens on them and go on in
 * the callbacks until Finish answers the caller. In a burst each icon but the last goes back to
 * the pool on arrival, while the last one bounces and ends the hint.
 */
#include "ui/hints/AnimationHints.h"

#include "core/scene/TransformUtil.h"
#include "engine/base/Random.h"
#include "ui/hints/CommonHintAnimHandle.h"
#include "ui/hints/CommonHintPools.h"
#include "ui/hints/CommonHintRoot.h"

namespace qv {
namespace {

constexpr float kScatterRadius = 150;
constexpr float kFlightDepth = 90;

/// Seconds: the wait that all icons share, and what each adds to that of the one before it.
constexpr float kFirstDelay = 0.1f;
constexpr float kIconDelay = 0.04f;
constexpr float kLastIconDelay = 0.02f;

struct Scatter {
    Random random;
};

} // namespace

void AnimationHint::OnReady() {
    m_pObject = TakeObject(CommonHintRoot::CommonHintAnimationsTra());
    if (!m_pObject)
        return;
    ShowIcon(*m_pObject, ".");
    ShowMessage(*m_pObject);
    m_pObject->SetActive(false); // Loading the icon has activated it.
}

void AnimationHint::Show() {
    if (!m_pObject)
        return Finish(true);
    m_pObject->SetActive(true);
    CommonHintAnimHandle::DoShow(m_pObject, Info().showType, {this, &AnimationHint::Fly}, Info().delaytime);
}

void AnimationHint::Fly() {
    // The delay or fade may call back after Finish has dropped the record, and Info() would then
    // dereference null.
    if (!IsLive())
        return;
    const Action arrived{this, [this] { Finish(true); }};
    TransformUtil::FlyMove(m_pObject, Info().endpos, Info().duration, Info().offectx, 0.01f, arrived);
}

void MultiAnimationHint::Show() {
    for (int i = 0; i < Info().animeCount; ++i) {
        if (const Handle<SceneObject> icon = TakeObject(CommonHintRoot::CommonHintAnimationsTra()))
            m_pAnimations.push_back(icon);
    }
    // No icon is out when animeCount is zero or less, or when the template or the root is missing.
    if (m_pAnimations.empty())
        return Finish(true);

    // Three icons get delays of 0.14, 0.18 and 0.20: the first two add 0.04 each to the sum, the
    // last adds 0.02. A single icon waits 0.12.
    float delay = kFirstDelay;
    for (const Handle<SceneObject>& icon : m_pAnimations) {
        if (icon == m_pAnimations.back())
            Launch(icon, 1, delay + kLastIconDelay, {this, [this, icon] { Bounce(icon); }});
        else
            Launch(icon, 0.5f, delay += kIconDelay, {this, [this, icon] { ReturnIcon(icon); }});
    }
}

void MultiAnimationHint::Launch(Handle<SceneObject> icon, float scale, float delay, Action arrived) {
    ShowIcon(*icon, ".");
    ShowMessage(*icon);
    const Vec2 scatter = Static<Scatter>().random.InsideUnitCircle() * kScatterRadius;
    icon->SetPosition(Vec3(Info().startpos.XY() + scatter, kFlightDepth));
    icon->SetLocalScale(scale);
    icon->SetActive(true);
    TransformUtil::FlyImgTween(icon, Info().endpos, delay, 0, 0.1f, std::move(arrived));
}

void MultiAnimationHint::Bounce(Handle<SceneObject> icon) {
    Sequence::Create(icon)
        .Append(Tween::Scale(icon, 1.2f, 0.2f))
        .Append(Tween::Scale(icon, 1.f, 0.1f))
        .OnComplete({this, [this] { Finish(true); }});
}

// The handle is taken by value, because a reference into m_pAnimations would change under
// std::erase.
void MultiAnimationHint::ReturnIcon(Handle<SceneObject> icon) {
    std::erase(m_pAnimations, icon);
    CommonHintTemplatePool::RecycleHintTemplate(m_eType, icon, CommonHintOverType::IMMIDATE_DISABLE);
}

void MultiAnimationHint::Release() {
    while (!m_pAnimations.empty())
        ReturnIcon(m_pAnimations.back());
}

} // namespace qv
