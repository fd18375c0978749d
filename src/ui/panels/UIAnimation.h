#pragma once

#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace qv {

/// How an object of a screen or a hint comes and goes. Each play calls its `done` once.
class UIAnimation : public Component {
public:
    virtual void PlayShow(Action done) = 0;
    virtual void PlayHide(Action done) = 0;

    /// Stops the play under way where it is, and calls its `done` now.
    void Interrupt();

protected:
    /// Interrupts the last play, and calls `done` when `tween` completes; at once when there is no tween.
    void Run(const Tween& tween, Action done);

private:
    Tween m_pTween;
    Action m_pDone;
};

/// Grows from nothing, and shrinks back to it.
class UIAnimNormalAction final : public UIAnimation {
public:
    static void Fields(auto&& field) { field("AnimByFirstChild", &UIAnimNormalAction::m_bAnimByFirstChild); }

    /// Scales the first child in place of the object. It counts only until the first play.
    bool AnimByFirstChild() const { return m_bAnimByFirstChild; }
    void SetAnimByFirstChild(bool byFirstChild) { m_bAnimByFirstChild = byFirstChild; }

    void PlayShow(Action done) override;
    void PlayHide(Action done) override;

private:
    void Play(float from, float to, Action done);

    bool m_bAnimByFirstChild = false;
    Handle<SceneObject> m_pTransObject;
};

/// Bounces in while it fades in, and swells and collapses while it fades out. It adds the `CanvasGroup` that it needs.
class UIAnimShakeAction final : public UIAnimation {
public:
    void PlayShow(Action done) override;
    void PlayHide(Action done) override;

private:
    void OnCreate() override;

    Handle<CanvasGroup> m_pCanvasGroup;
};

/// Fades an image, by default its object's own, in to the alpha that its template gave it, and out again.
class UIAnimFadeAction final : public UIAnimation {
public:
    static void Fields(auto&& field) { field("maskBackgroud", &UIAnimFadeAction::m_pMaskBackgroud); }

    void PlayShow(Action done) override;
    void PlayHide(Action done) override;

private:
    void OnCreate() override;

    Handle<Image> m_pMaskBackgroud;
    float m_orginAlpha = 1;
};

} // namespace qv
