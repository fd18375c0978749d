#pragma once

#include "engine/scene/SceneObject.h"

namespace qv {

/// Scrolls two stacked objects upward (downward with `inverse`) without end, by putting the one that has left behind
/// the other.
class SwapMoveAction final : public Component {
public:
    static void Fields(auto&& field) {
        field("forwardSceneObject", &SwapMoveAction::forwardSceneObject);
        field("backSceneObject", &SwapMoveAction::backSceneObject);
        field("speed", &SwapMoveAction::speed);
        field("inverse", &SwapMoveAction::inverse);
        field("loop", &SwapMoveAction::loop);
        field("runOnAwake", &SwapMoveAction::runOnAwake);
    }

    /// Measures both and puts `back` behind `forward`. Without `back`, a clone of `forward` serves.
    void SetInfo(Handle<SceneObject> forward, Handle<SceneObject> back);
    void SetInfo(Handle<SceneObject> forward, Handle<SceneObject> back, float forwardHeight, float backHeight);

    void StartAction() { m_bRunning = true; }
    void StopAction();
    /// Stops and forgets the way so far, without moving anything or reporting.
    void ResetAction();
    bool IsRunning() const { return m_bRunning; }

    /// Units a second.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    bool Inverse() const { return inverse; }
    void SetInverse(bool value) { inverse = value; }
    /// Without it the first swap is the last.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    /// Runs when it stops.
    const Action& OnFinish() const { return m_cbFinish; }
    void SetOnFinish(Action done) { m_cbFinish = std::move(done); }
    /// Only while it loops. True when it was the forward object that went behind.
    const Delegate<void(bool)>& OnSwap() const { return m_cbSwap; }
    void SetOnSwap(Delegate<void(bool)> swapped) { m_cbSwap = std::move(swapped); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Swap();
    /// The way that `distance` units of travel go.
    Vec3 Travel(float distance) const { return {0, inverse ? -distance : distance}; }

    Handle<SceneObject> forwardSceneObject;
    Handle<SceneObject> backSceneObject;
    float forwardObjectHeight = 0;
    float backObjectHeight = 0;
    float speed = 10;
    bool inverse = false;
    bool loop = false;
    bool runOnAwake = false;

    double m_dOffset = 0;
    double m_dNextOffset = 0;
    /// The back object leads.
    bool m_bInverseForward = false;
    bool m_bRunning = false;
    Action m_cbFinish;
    Delegate<void(bool)> m_cbSwap;
};

} // namespace qv
