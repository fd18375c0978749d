/*
 * Turns an object each frame to the tangent of a quadratic Bezier curve, using its own clock,
 * which has to run alongside the mover's.
 */
#include "gameplay/machine/BezierRotateComponent.h"

#include "core/scene/Bezier.h"
#include "engine/base/Time.h"

namespace qv {

void BezierRotateComponent::SetTargetInfo(Handle<SceneObject> object, float seconds, Vec3 startpoint, Vec3 mid,
                                          Vec3 endpoint, float /*length*/) {
    target = std::move(object);
    totaltime = seconds;
    m_startPos = startpoint;
    m_midPos = mid;
    m_endPos = endpoint;
    timer = 0;
    isruning = true;
}

void BezierRotateComponent::OnFrame() {
    if (!isruning)
        return;
    timer += Time::DeltaTime();
    isruning = timer < totaltime && target;
    if (!isruning)
        return;
    constexpr float kLookAhead = 0.001f;
    // Looks slightly ahead, so t is never 0, where the tangent vanishes if the middle point equals
    // the start. Halfway through, t is 0.501.
    const float t = std::min(timer / totaltime + kLookAhead, 1.f);
    target->SetUp(Bezier::GetFirstDerivative(m_startPos, m_midPos, m_endPos, t).XY().Normalized());
}

} // namespace qv
