#pragma once

#include "engine/scene/SceneObject.h"

namespace qv {

class BuriedItem;
class Camera;
class Canvas;
class CollimatorController;
class HookRayController;
class LevelModule;
class MachinePowerController;
class MachineSkeletonController;
class MachineSkin;
class RopeController;
class TrackEntry;
struct LevelDepthMoveEndEvent;
struct LevelDepthMoveStartEvent;

enum class EMachineState {
    E_MACHINE_STATE_LOADING,
    E_MACHINE_STATE_IDLE,
    E_MACHINE_STATE_WORK_DWON, ///< The hook is going out.
    E_MACHINE_STATE_WORK_UP    ///< The rope is pulling back.
};

/// The drilling machine, and the loop of one throw: it takes the tap, aims, prices the throw in energy, sends the hook
/// out, pulls it back and hands the catch to its level map. The one in play is `Global<MachineController>::Value()`.
class MachineController final : public Component {
public:
    /// A tap on the play field, with all its guards.
    void DoCatch() { OnTouchPanel(); }

    /// Switches the lock-position prop on: the rope waits straight down, and a tap aims it at the finger. Always true.
    bool SetLockPosGrap();
    void ResetLockPropGrap();
    bool IsLockPosPropGrap() const { return m_bLockPos; }
    bool CanUseLockPosProp() const { return m_eState == EMachineState::E_MACHINE_STATE_IDLE; }

    /// Shoots a missile at the item being pulled in; the caller starts the routine. `mul` is how far the flight bulges
    /// sideways. `callback` runs after the blast, and never for a missile that was refused or came too late.
    Routine MissleMove(float mul, Action callback);

    EMachineState State() const { return m_eState; }
    /// Aiming, throwing or pulling.
    bool IsWorking() const;
    bool IsReady() const { return m_eState != EMachineState::E_MACHINE_STATE_LOADING; }
    /// While set, taps are ignored.
    bool IsPauseGrab() const { return m_bPauseGrab; }
    void SetIsPauseGrab(bool pause) { m_bPauseGrab = pause; }

    /// Where floating texts start, in the world.
    Vec3 GetFloatingStartPos() const;

    /// Binds the parts below the machine and sets the rope swinging. A skin that was bound before is destroyed.
    void LoadRoleSkin();
    const Handle<MachineSkin>& Skin() const { return roleController; }
    const Handle<HookRayController>& Hook() const { return hookController; }
    const Handle<MachineSkeletonController>& SpinController() const { return machineSkeletonController; }
    const Handle<RopeController>& Rope() const { return ropeController; }

private:
    /// One missile, from its launch to its blast. Points are in the world.
    struct MissileShot {
        Handle<SceneObject> missle;
        Vec3 startpos;
        Vec3 endpos;
        float mul = 0;
        int pull = 0; ///< The `m_nPullsEnded` of the pull that it was fired at.
        Action callback;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void OnTouchPanel();
    void TurnTowards(Vec2 screenPoint);
    void TurnBackAndWait();
    void PreparCatch();
    float DistanceToScreenEdge() const;
    void AskForRepair(Handle<BuriedItem> target);
    void DoCatch(Handle<BuriedItem> target);
    void DoGrab(float screendis);
    void DoShirk();

    void OnHookCaughtBuried(Handle<BuriedItem> item);
    void OnHookOutOfScreen() { DoShirk(); }
    void OnStrechComplected() { DoShirk(); }
    void OnShirkComplected();
    void OnGrapCompleted();
    void ReactTo(const Handle<BuriedItem>& item);
    void OnCollectBuridItem(const Handle<BuriedItem>& item);
    void OnBlowUphBuridItem(const Handle<BuriedItem>& item);

    void OnLevelDepthMoveStartEvent(const LevelDepthMoveStartEvent&);
    void OnLevelDepthMoveEndEvent(const LevelDepthMoveEndEvent&);

    // The missile; see MachineMissile.cpp.
    static Routine RunMissile(Handle<MachineController> machine, MissileShot shot);
    /// False when it is refused.
    bool LaunchMissile(MissileShot& shot);
    void FlyMissile(MissileShot shot);
    void OnMissileArrived(const MissileShot& shot);
    void BlastHeldItem();
    void SkeletonCallback(TrackEntry& entry);
    void SkeletonAnimEventCallback(TrackEntry& entry, const std::string& event);
    void OnShootingPoint();

    Handle<BuriedItem> HeldItem() const;

    Handle<MachineSkin> roleController;
    Handle<RopeController> ropeController;
    Handle<HookRayController> hookController;
    Handle<CollimatorController> collimatorControler;
    Handle<MachineSkeletonController> machineSkeletonController;
    Handle<MachinePowerController> powerController;
    bool missleRun = false;
    bool m_bLockPos = false;
    /// The rope is turning towards the finger.
    bool m_bLockPosIng = false;
    /// The launch animation has reached the point at which the missile leaves.
    bool m_bshoot = false;
    Handle<Camera> uiCamera;
    Handle<Canvas> canvas;
    EMachineState m_eState = EMachineState::E_MACHINE_STATE_LOADING;
    Handle<SceneObject> floatingtexttra;
    Handle<SceneObject> missle_left;
    Handle<SceneObject> missle_right;
    Handle<LevelModule> m_pLevelModule;
    bool m_bPauseGrab = false;
    int m_nPullsEnded = 0;
};

} // namespace qv
