#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace qv {

class SkeletonComponent;

/// Walks its object back and forth along a path, facing the way it goes. The object's picture faces left.
class MoveableComponent final : public Component {
public:
    static void Fields(auto&& field) { field("speed", &MoveableComponent::m_fSpeed); }

    /// Points in the parent's space. An empty path stops it.
    void SetMovePath(std::vector<Vec2> path);
    /// Sets out for the next point, at first the path's first. False without a path.
    bool StartMove();
    void StopMove() { m_bIsMoving = false; }
    /// Units a second, from the next leg on.
    void SetSpeed(float speed) { m_fSpeed = speed; }
    void SetMoveRule(int /*rule*/) {}

    void PlayCaughtAnim();
    void PlayMoveAnim();
    void PlayIdeAnim();

private:
    void OnCreate() override;
    void OnFrame() override;

    void PrepareLeg();
    void AdvancePoint();
    void Play(std::string_view animation);
    void ShowCaught(bool caught);

    std::vector<Vec2> m_movePaths;
    int m_nNextPoint = 0;
    bool m_bForward = true;
    float m_fSpeed = 100;
    Vec2 m_origPos;
    Vec2 m_targetPos;
    float m_duration = 1;
    float m_elapsed = 0;
    bool m_bIsMoving = false;
    Handle<SkeletonComponent> m_pSkeletonComponent;
    Handle<SceneObject> m_pRunItem;
    Handle<SceneObject> m_pCoughtItem;
};

} // namespace qv
