#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace qv {

// Motions that a template gives an object. Each ends with its component. Times are seconds.

/// Shrinks to `minScale`, then pulses between the two scales; `duration` is one way.
class BubbleAction final : public Component {
public:
    static void Fields(auto&& field) {
        field("minScale", &BubbleAction::minScale);
        field("maxScale", &BubbleAction::maxScale);
        field("duration", &BubbleAction::duration);
    }

private:
    void OnFirstFrame() override;
    void Pulse();

    float minScale = 0.5f;
    float maxScale = 1.2f;
    float duration = 1.5f;
};

/// Rises by `offsetValue` and sinks back; `duration` is one way.
class FloatingAction final : public Component {
public:
    static void Fields(auto&& field) {
        field("offsetValue", &FloatingAction::offsetValue);
        field("duration", &FloatingAction::duration);
    }

private:
    void OnFirstFrame() override;

    float offsetValue = 5;
    float duration = 1.5f;
};

/// Swings through `shakeValue` degrees around its own angles; `shakeTime` is one way.
class ShakeAction final : public Component {
public:
    static void Fields(auto&& field) {
        field("shakeValue", &ShakeAction::shakeValue);
        field("shakeTime", &ShakeAction::shakeTime);
    }

private:
    void OnFirstFrame() override;

    Vec3 shakeValue{0, 0, 30};
    float shakeTime = 0.4f;
};

/// Bobs between its own local y and the local y `-offecty`; `time` is one way.
class UIAnimMoveAction final : public Component {
public:
    static void Fields(auto&& field) {
        field("offecty", &UIAnimMoveAction::m_offecty);
        field("time", &UIAnimMoveAction::m_time);
    }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// The own object, taken at creation.
    Handle<SceneObject> m_target;
    float m_offecty = 10;
    float m_time = 0.3f;
};

/// Bounces to the scale `endvalue` and back when it is released or, without `isup`, pressed.
class ClickScaleAction final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Fields(auto&& field) {
        field("endvalue", &ClickScaleAction::endvalue);
        field("duration", &ClickScaleAction::duration);
        field("isup", &ClickScaleAction::isup);
    }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;

private:
    void Bounce();

    float endvalue = 1.1f;
    float duration = 0.1f;
    bool isup = true;
    Tween m_pBounce;
};

} // namespace qv
