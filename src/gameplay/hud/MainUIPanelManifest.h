/*
 * Maps the HUD's controls to their places in the panel's object tree. MainUIPanel calls Init with
 * its root object before it touches a control, and the paths are written relative to that root. A
 * path must match the tree's names letter for letter, odd spellings included, so renaming an
 * object means changing its path here too.
 */
#pragma once

#include "engine/canvas/Layout.h"
#include "ui/panels/UIManifest.h"

namespace qv {

// UIManifest is a base, so it is constructed before the members and is ready when they are handed
// this.
struct MainUIPanelManifest : UIManifest {
    // MainUIPanel also takes a Button from this object and looks up its children LevelText and
    // Progress by name.
    Control<Image> imgTouxiang{this, "bg/withdraw_Bg/touxiang"};
    Control<Image> imgProgress{this, "bg/withdraw_Bg/touxiang/Progress"};
    Control<Text> txtLevelText{this, "bg/withdraw_Bg/touxiang/LevelText"};
    Control<Image> imgRedicon{this, "bg/withdraw_Bg/redicon"};
    // Lies below the icon in the tree, so it follows the icon when that moves. The gold pair
    // further down is built alike.
    Control<SceneObject> traRedfloat{this, "bg/withdraw_Bg/redicon/redfloat"};
    Control<Text> txtRedvalue{this, "bg/withdraw_Bg/redvalue"};
    Control<Button> btnWithdrawBtn{this, "bg/withdraw_Bg/withdrawBtn"};

    Control<Image> imgIcon{this, "bg/goldBG/icon"};
    Control<SceneObject> traGoldfloat{this, "bg/goldBG/icon/goldfloat"};
    Control<Text> txtGoldtext{this, "bg/goldBG/goldtext"};
    Control<Button> btnRecoveryBtn{this, "bg/goldBG/recoveryBtn"};

    Control<Button> btnTaskBtn{this, "bg/TaskBtn"};
    Control<Image> imgTaskRedpoint{this, "bg/TaskBtn/taskRedpoint"};
    Control<Button> btnHookBtn{this, "bg/HookBtn"};
    Control<Image> imgHookRedpoint{this, "bg/HookBtn/hookRedpoint"};
    Control<Button> btnSuperMinerBtn{this, "bg/SuperMinerBtn"};
    Control<Image> imgSuperMinerRedpoint{this, "bg/SuperMinerBtn/SuperMinerRedpoint"};
    Control<Button> btnDrwaBtn{this, "bg/DrwaBtn"};
    Control<Image> imgDrwaRedpoint{this, "bg/DrwaBtn/DrwaRedpoint"};

    Control<Button> btnTargetView{this, "bg/targetView"};
    Control<SceneObject> traGoBtn{this, "bg/targetView/GoBtn"};
    Control<Button> btnYes{this, "bg/targetView/GoBtn/yes"};
    Control<Button> btnNo{this, "bg/targetView/GoBtn/no"};
    Control<Image> imgDuigou{this, "bg/targetView/duigou"};

    Control<Button> btnHuojiandan{this, "bg/ItemList/huojiandan"};
    // The adv group holds the video mark and the number granted. ShowProp switches the group
    // through the parent of the number's text, so that text has to stay a direct child of adv.
    Control<Image> imgImg1{this, "bg/ItemList/huojiandan/adv/img1"};
    Control<Text> txtDaodanAddNumTxt{this, "bg/ItemList/huojiandan/adv/DaodanAddNumTxt"};
    // The same holds for Number: its parent role hides the count when the player has none.
    Control<Text> txtNum1{this, "bg/ItemList/huojiandan/Number/num1"};
    // A child of the prop's main button. ShowProp turns it on while the count is above 0, and both
    // buttons run the same handler.
    Control<Button> btnUseBtn1{this, "bg/ItemList/huojiandan/UseBtn1"};

    Control<Button> btnYaoshui{this, "bg/ItemList/yaoshui"};
    Control<Image> imgImg2{this, "bg/ItemList/yaoshui/adv/img2"};
    Control<Text> txtYaoshuiAddNumTxt{this, "bg/ItemList/yaoshui/adv/YaoshuiAddNumTxt"};
    Control<Text> txtNum2{this, "bg/ItemList/yaoshui/Number/num2"};
    Control<Button> btnUseBtn2{this, "bg/ItemList/yaoshui/UseBtn2"};
    Control<Image> imgMedicineCD{this, "bg/ItemList/yaoshui/MedicineCD"};
    Control<Text> txtMedicineCDText{this, "bg/ItemList/yaoshui/MedicineCD/MedicineCDText"};

    Control<Button> btnZhinadana{this, "bg/ItemList/zhinadana"};
    Control<Image> imgImg3{this, "bg/ItemList/zhinadana/adv/img3"};
    Control<Text> txtZhinaAddNumTxt{this, "bg/ItemList/zhinadana/adv/ZhinaAddNumTxt"};
    Control<Text> txtNum3{this, "bg/ItemList/zhinadana/Number/num3"};
    Control<Button> btnUseBtn3{this, "bg/ItemList/zhinadana/UseBtn3"};
    Control<Image> imgLockPosCD{this, "bg/ItemList/zhinadana/LockPosCD"};
    Control<Text> txtLockPosCDText{this, "bg/ItemList/zhinadana/LockPosCD/LockPosCDText"};

    Control<Button> btnSettingBtn{this, "bg/settingBtn"};
    // SetDepthValue does nothing when this control is absent.
    Control<Text> txtDepthValue{this, "bg/depthBg/depthValue"};
    Control<GridLayout> gridItemCD{this, "bg/itemCD"};
};

} // namespace qv
