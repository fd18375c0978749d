#pragma once

#include "core/host/Singleton.h"
#include "engine/base/Math.h"

namespace qv {

class SceneObject;

/// The objects of the scene under which the hints lie, and the places in the world that rewards fly to or float from.
/// The main HUD and the level target view set those places; they are zero until then.
class CommonHintRoot : public Singleton<CommonHintRoot> {
public:
    /// On entering a scene: finds the roots under "Canvas/commonhint".
    static void Initalize();

    static Handle<SceneObject> CommonHintTipTra() { return Instance().m_pTips; }
    static Handle<SceneObject> CommonHintAnimationsTra() { return Instance().m_pAnimations; }
    static Handle<SceneObject> CommonHintDialogTra() { return Instance().m_pDialogs; }
    static Handle<SceneObject> CommonHintFloatingTextTra() { return Instance().m_pFloatingTexts; }

    static Vec3 LevelTargetGoldIconPos() { return Instance().m_vLevelTargetGoldIcon; }
    static void SetLevelTargetGoldIconPos(Vec3 position) { Instance().m_vLevelTargetGoldIcon = position; }
    static Vec3 MainUIPanleGoldIconPos() { return Instance().m_vGoldIcon; }
    static void SetMainUIPanleGoldIconPos(Vec3 position) { Instance().m_vGoldIcon = position; }
    static Vec3 MainUIPanelRedpacketIconPos() { return Instance().m_vRedpacketIcon; }
    static void SetMainUIPanelRedpacketIconPos(Vec3 position) { Instance().m_vRedpacketIcon = position; }
    static Vec3 MainuipanelRedpacketFloatRoot() { return Instance().m_vRedpacketFloatRoot; }
    static void SetMainuipanelRedpacketFloatRoot(Vec3 position) { Instance().m_vRedpacketFloatRoot = position; }
    static Vec3 MainuipanelGoldFloatRoot() { return Instance().m_vGoldFloatRoot; }
    static void SetMainuipanelGoldFloatRoot(Vec3 position) { Instance().m_vGoldFloatRoot = position; }

private:
    Handle<SceneObject> m_pTips;
    Handle<SceneObject> m_pAnimations;
    Handle<SceneObject> m_pDialogs;
    Handle<SceneObject> m_pFloatingTexts;
    Vec3 m_vLevelTargetGoldIcon;
    Vec3 m_vGoldIcon;
    Vec3 m_vRedpacketIcon;
    Vec3 m_vRedpacketFloatRoot;
    Vec3 m_vGoldFloatRoot;
};

} // namespace qv
