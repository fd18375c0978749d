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

    static Handle<SceneObject> CommonHintTipTra() { return Instance().m_commonhintTips; }
    static Handle<SceneObject> CommonHintAnimationsTra() { return Instance().m_commonhintAnimations; }
    static Handle<SceneObject> CommonHintDialogTra() { return Instance().m_commonhintDialogs; }
    static Handle<SceneObject> CommonHintFloatingTextTra() { return Instance().m_commonhintFloatingtexts; }

    static Vec3 LevelTargetGoldIconPos() { return Instance().m_leveltargetGoldIconPos; }
    static void SetLevelTargetGoldIconPos(Vec3 position) { Instance().m_leveltargetGoldIconPos = position; }
    static Vec3 MainUIPanleGoldIconPos() { return Instance().m_mainuipanelGoldIconPos; }
    static void SetMainUIPanleGoldIconPos(Vec3 position) { Instance().m_mainuipanelGoldIconPos = position; }
    static Vec3 MainUIPanelRedpacketIconPos() { return Instance().m_mainuipanelRedpacketIconPos; }
    static void SetMainUIPanelRedpacketIconPos(Vec3 position) { Instance().m_mainuipanelRedpacketIconPos = position; }
    static Vec3 MainuipanelRedpacketFloatRoot() { return Instance().m_mainuipanelRedpacketFloatRoot; }
    static void SetMainuipanelRedpacketFloatRoot(Vec3 position) {
        Instance().m_mainuipanelRedpacketFloatRoot = position;
    }
    static Vec3 MainuipanelGoldFloatRoot() { return Instance().m_mainuipanelGoldFloatRoot; }
    static void SetMainuipanelGoldFloatRoot(Vec3 position) { Instance().m_mainuipanelGoldFloatRoot = position; }

private:
    Handle<SceneObject> m_commonhintTips;
    Handle<SceneObject> m_commonhintAnimations;
    Handle<SceneObject> m_commonhintDialogs;
    Handle<SceneObject> m_commonhintFloatingtexts;
    Vec3 m_leveltargetGoldIconPos;
    Vec3 m_mainuipanelGoldIconPos;
    Vec3 m_mainuipanelRedpacketIconPos;
    Vec3 m_mainuipanelRedpacketFloatRoot;
    Vec3 m_mainuipanelGoldFloatRoot;
};

} // namespace qv
