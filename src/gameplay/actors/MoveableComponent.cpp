/*
 * Moves an object from point to point and turns back at either end of the path. StartMove plans a
 * leg from where the object stands to the next point; OnFrame interpolates along it, and on
 * arrival picks the next point and plans again. The animation calls are independent of this and
 * neither start nor stop the walk.
 */
#include "gameplay/actors/MoveableComponent.h"

#include "data/skeletons/SkeletonComponent.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace qv {

void MoveableComponent::OnCreate() {
    m_pSkeletonComponent = Object().GetOrAdd<SkeletonComponent>();
    m_pRunItem = Object().Find("item_run");
    m_pCoughtItem = Object().Find("item_caught");
    ShowCaught(false);
}

void MoveableComponent::SetMovePath(std::vector<Vec2> path) {
    m_movePaths = std::move(path);
    m_nNextPoint = 0;
    m_bForward = true;
    if (m_movePaths.empty())
        StopMove();
}

bool MoveableComponent::StartMove() {
    if (m_movePaths.empty())
        return false;
    m_bIsMoving = true;
    PrepareLeg();
    return true;
}

void MoveableComponent::OnFrame() {
    if (!m_bIsMoving)
        return;
    m_elapsed += Time::DeltaTime();
    if (m_elapsed < m_duration) {
        // A leg of no length has duration 0 and goes straight to the arrival below, so this never
        // divides by zero.
        Object().SetLocalPosition(Lerp(m_origPos, m_targetPos, m_elapsed / m_duration));
        return;
    }
    Object().SetLocalPosition(m_targetPos);
    AdvancePoint();
    PrepareLeg();
}

void MoveableComponent::AdvancePoint() {
    // The direction is settled before the step: with three points the index runs 0, 1, 2, 1, 0.
    m_bForward = m_bForward ? m_nNextPoint < std::ssize(m_movePaths) - 1 : m_nNextPoint <= 0;
    m_nNextPoint += m_bForward ? 1 : -1;
}

void MoveableComponent::PrepareLeg() {
    // On a path of one point AdvancePoint steps to -1 or 1, and this brings it back to 0.
    if (m_nNextPoint < 0 || m_nNextPoint >= std::ssize(m_movePaths))
        m_nNextPoint = 0;
    m_origPos = Object().LocalPosition().XY();
    m_targetPos = m_movePaths[static_cast<size_t>(m_nNextPoint)];
    m_elapsed = 0;
    m_duration = Distance(m_origPos, m_targetPos) / m_fSpeed;

    const Vec2 leg = m_targetPos - m_origPos;
    // A vertical leg gets no tilt, which also avoids a division by zero.
    const float slope = leg.x == 0 ? 0 : std::atan(leg.y / leg.x) * kRadToDeg;
    // A leg of (100, 100) has slope 45. The half turn makes the picture face right and mirrors its
    // tilt, hence the changed sign.
    Object().SetLocalAngles(leg.x > 0 ? Vec3{0, 180, -slope} : Vec3{0, 0, slope});
}

void MoveableComponent::PlayCaughtAnim() {
    Play("caught");
    ShowCaught(true);
}

void MoveableComponent::PlayMoveAnim() {
    Play("run");
    ShowCaught(false);
}

void MoveableComponent::PlayIdeAnim() {
    Play("idle");
}

void MoveableComponent::Play(std::string_view animation) {
    if (m_pSkeletonComponent)
        m_pSkeletonComponent->PlaySkeletonAnim(animation, true);
}

void MoveableComponent::ShowCaught(bool caught) {
    if (m_pRunItem)
        m_pRunItem->SetActive(!caught);
    if (m_pCoughtItem)
        m_pCoughtItem->SetActive(caught);
}

} // namespace qv
