#pragma once

#include "gameplay/machine/HookController.h"

namespace qv {

/// A hook that aims. A cast along the rope names the throw's target, and the target is then caught whatever the frame
/// rate: where the cast hit it, or at the latest where the throw ends. Only touching another item first prevents that.
class HookRayController final : public HookController {
public:
    HookRayController();

    /// The first item along the rope within `raymaxdis` units, or none. `distance` gets the screen pixels to whatever
    /// was hit, or else `raymaxdis`.
    Handle<BuriedItem> RaycastForwardBuriedItem(float raymaxdis, float& distance);
    /// Makes the item of the last cast, or none, the target of the throw that starts now.
    void SetCaughtTargetBuriedItem(Handle<BuriedItem> buriedItem);

    /// The claws need no animation of their own: `Spread` and `Grasp` move them.
    void DoUnfoldAnim() {}
    void DoShutAnim() {}

    void OnMove() override;
    void OnOutOfScreen() override;
    void OnEndPoint() override;

private:
    bool HasPendingTarget() const;
    /// `logFormat` may name the item as {0}.
    void CatchTarget(std::string_view logFormat);

    Handle<BuriedItem> m_pCaughtTargetBuriedItem;
    bool m_bCaughted = false;
    float m_radius;
    float m_extra;
    float m_itemRadius = 0;
    /// In the world: where the last cast hit, and where the hook was at its last move.
    Vec2 m_rayPoint;
    Vec2 m_lastCheckPoint;
};

} // namespace qv
