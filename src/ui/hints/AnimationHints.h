#pragma once

#include "ui/hints/CommonHint.h"

#include <vector>

namespace qv {

/// One icon that flies along a curve.
class AnimationHint final : public CommonHint {
public:
    AnimationHint() : CommonHint(CommonHintType::ANIMATION) {}

    void Show() override;

private:
    void OnReady() override;
    void Fly();
};

/// A burst of icons that fly to a counter one after another. It ends when the last has arrived and bounced.
class MultiAnimationHint final : public CommonHint {
public:
    MultiAnimationHint() : CommonHint(CommonHintType::MULTIANIMATION) {}

    void Show() override;

private:
    void Release() override;

    void Launch(Handle<SceneObject> icon, float scale, float delay, Action arrived);
    void ReturnIcon(Handle<SceneObject> icon);
    void Bounce(Handle<SceneObject> icon);

    /// The icons that are out.
    std::vector<Handle<SceneObject>> m_pAnimations;
};

} // namespace qv
