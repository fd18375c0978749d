/*
 * Adds a planned target to the hook, so that a fast throw cannot jump over it between two frames.
 * A throw begins with RaycastForwardBuriedItem, which remembers the hit point, and
 * SetCaughtTargetBuriedItem must follow before the hook moves. OnMove then compares the hook's
 * path with that point, and leaving the screen or reaching the rope's end are the fallbacks. All
 * three end in CatchTarget, which uses the same callback as a physical contact.
 */
#include "gameplay/machine/HookRayController.h"

#include "core/log/Logger.h"
#include "core/scene/VectorUtil.h"
#include "data/tables/GameConfiguration.h"
#include "engine/scene/Scene.h"
#include "gameplay/actors/BuriedItem.h"

namespace qv {

HookRayController::HookRayController()
    : m_radius(GameConfiguration::Instance().HOOK_COLLISION_RADIUS),
      m_extra(GameConfiguration::Instance().HOOK_COLLISION_EXTRA_RADIUS) {}

Handle<BuriedItem> HookRayController::RaycastForwardBuriedItem(float raymaxdis, float& distance) {
    const Vec2 origin = Object().Position().XY();
    // The machine's own body surrounds the start of the cast and must not count as a hit.
    const uint32_t layers = ~Physics::MaskOf(Scene::LayerId("machinecollider"));
    const auto hit = Physics::CircleCast(origin, m_radius, -Object().Parent()->Up(), raymaxdis, layers);
    if (!hit) {
        distance = raymaxdis;
        return nullptr;
    }
    distance = Distance(VectorUtil::WorldToScreenPoint(origin), VectorUtil::WorldToScreenPoint(hit->point));
    m_rayPoint = hit->point;
    // Null when the thing hit is no buried item, though distance has then been set to it all the
    // same.
    return hit->collider->Object().Get<BuriedItem>();
}

void HookRayController::SetCaughtTargetBuriedItem(Handle<BuriedItem> buriedItem) {
    m_pCaughtTargetBuriedItem = std::move(buriedItem);
    m_bCaughted = false;
    m_itemRadius = 0;
    m_lastCheckPoint = Object().Position().XY();
}

void HookRayController::OnMove() {
    const Vec2 now = Object().Position().XY();
    // Updated before the early return, so the stored point stays one move old even when nothing is
    // pending.
    const Vec2 before = std::exchange(m_lastCheckPoint, now);
    if (!HasPendingTarget())
        return;
    const float reach = m_radius + m_itemRadius;
    if (Distance(now, m_rayPoint) <= reach)
        CatchTarget("正在拖动掩埋物:{0}");
    else if (Distance(before, m_rayPoint) <= reach + Distance(before, now))
        CatchTarget("穿透目标了，立即拖动掩埋物:{0}");
}

void HookRayController::OnOutOfScreen() {
    if (HasPendingTarget())
        CatchTarget("drag the buried item on out of screen");
    else
        HookController::OnOutOfScreen();
}

void HookRayController::OnEndPoint() {
    if (HasPendingTarget())
        CatchTarget("drag the buried item on end point");
}

bool HookRayController::HasPendingTarget() const {
    // Any catch stops the hook's work, so a throw catches once, and only on its way out.
    return IsWorking() && m_pCaughtTargetBuriedItem && !m_bCaughted && OnCollisionBuridCallback;
}

void HookRayController::CatchTarget(std::string_view logFormat) {
    Logger::LogDebugFormat(logFormat, m_pCaughtTargetBuriedItem->Object().Name());
    // Set before the callback, so nothing that the callback sets off can catch the target a second
    // time.
    m_bCaughted = true;
    OnCollisionBuridCallback(m_pCaughtTargetBuriedItem);
}

} // namespace qv
