#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace qv {

class BuriedItem;
class Camera;
class KinematicBody;

/// The hook at the rope's end. It opens and shuts its claws, carries what it has caught, and reports touching a buried
/// item and leaving the screen.
class HookController : public Component, public IContactListener {
public:
    /// The hook catches only between these two. Stopping also shuts the claws.
    void StartWork();
    void StopWork();

    void Grasp();
    /// Opens the claws to `angle` degrees between them, over `duration` seconds. Ignored while they are opening.
    void Spread(float angle, float duration);
    bool IsSpreading() const { return m_bSpread; }

    /// Shuts on the item, which may refuse to be held.
    void CaughtBuridItem(Handle<BuriedItem> pBuried);
    void ReleaseBuridItem() { m_pHoldBuriedItem = nullptr; }
    const Handle<BuriedItem>& HoldBuriedItem() const { return m_pHoldBuriedItem; }

    /// Moves the hook along the rope, and its catch with it.
    void SetLocalPosition(Vec2 pos);
    /// Degrees, in the world.
    void SetRotation(float angle);

    virtual void OnMove() {}
    virtual void OnRotation() {}
    virtual void OnOutOfScreen() { OnOutOfScreenCallback(); }
    /// The rope is all the way in, or all the way out.
    virtual void OnOriginPoint() {}
    virtual void OnEndPoint() {}

    void OnContactEnter(Collider& other) override;

    Handle<Camera> UICamera;
    Delegate<void(Handle<BuriedItem>)> OnCollisionBuridCallback;
    Action OnOutOfScreenCallback;
    /// Of the current throw: how far the rope may stretch, and the energy that its pull costs.
    float StretchLength = 0;
    float RequirePower = 0;

protected:
    void OnCreate() override;
    void OnFrame() override;

    bool IsWorking() const { return m_bWork; }

private:
    bool IsOnScreen() const;
    void CarryHeldItem();
    void SetClawAngles(float left, float right);

    bool m_bWork = false;
    Handle<KinematicBody> m_rigidBody;
    Handle<SceneObject> m_pHookPoint;
    Handle<SceneObject> m_plefttra;
    Handle<SceneObject> m_prighttra;
    /// The claws' angles when shut.
    float m_quaLeft = 0;
    float m_quaRight = 0;
    bool m_bSpread = false;
    /// Of one claw.
    float m_fSpreadAngle = 0;
    float m_fSpreadDuration = 0.1f;
    float m_fSpreadElapsed = 0;
    Handle<BuriedItem> m_pHoldBuriedItem;
};

} // namespace qv
