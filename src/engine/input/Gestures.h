#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

namespace qv {

class SceneObject;

/// Plays a finger through `Input`, for tests and scripts. Points are screen pixels.
class Gestures {
public:
    /// `step` runs one frame.
    explicit Gestures(Action step) : m_pStep(std::move(step)) {}

    static Vec2 CenterOf(const SceneObject& object);

    // Each of these takes one frame.
    void Press(Vec2 point) const;
    void MoveTo(Vec2 point) const;
    void Release(Vec2 point) const;

    void Tap(Vec2 point) const;
    /// Rests before it lets go, so that nothing glides on.
    void Drag(Vec2 from, Vec2 to) const;
    /// Lets go at full speed.
    void Fling(Vec2 from, Vec2 to) const;

private:
    void Swipe(Vec2 from, Vec2 to, int restFrames) const;

    Action m_pStep;
};

} // namespace qv
