#pragma once

#include "engine/scene/SceneObject.h"

namespace qv {

/// Keeps an object's nose along a quadratic curve while something else moves it.
class BezierRotateComponent final : public Component {
public:
    /// Starts turning `object` now, for `seconds`. The last direction stays. `length` has no effect.
    void SetTargetInfo(Handle<SceneObject> object, float seconds, Vec3 startpoint, Vec3 mid, Vec3 endpoint,
                       float length);

private:
    void OnFrame() override;

    float totaltime = 0;
    Handle<SceneObject> target;
    float timer = 0;
    bool isruning = false;
    Vec3 m_startPos;
    Vec3 m_midPos;
    Vec3 m_endPos;
};

} // namespace qv
