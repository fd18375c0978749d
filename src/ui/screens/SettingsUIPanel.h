/*
 * Ties the settings panel to its layout. The manifests name each control by its path below the
 * panel's object, and the click handlers are attached to the buttons when the panel is created.
 * The handlers are private, since the panel's own wiring is what uses them. The tester controls,
 * their handlers and the field that holds them exist only under `QUORVANE_DEVELOPMENT`, so code
 * that mentions them needs the same condition.
 */
#pragma once

#include "engine/canvas/InputField.h"
#include "settings/BuildSettings.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

namespace qv {

#if QUORVANE_DEVELOPMENT
/// The tester view, which only a development build has.
struct SettingsTesterManifest : UIManifest {
    Control<Button> btnGM{this, "SettingsView/GM"};
    // The controls below lie under this object, so showing or hiding it carries them along.
    // `btnGM` lies outside it and can be pressed while the view is hidden.
    Control<SceneObject> traGMview{this, "SettingsView/GMview"};
    Control<Button> btnGmForword{this, "SettingsView/GMview/bg/gmForword"};
    Control<Button> btnGmDelUser{this, "SettingsView/GMview/bg/gmDelUser"};
    Control<Button> btnGmAddGold1W{this, "SettingsView/GMview/bg/gmAddGold1W"};
    Control<Button> btnGmAddGold10W{this, "SettingsView/GMview/bg/gmAddGold10W"};
    Control<Button> btnGmGoto16{this, "SettingsView/GMview/bg/gmGoto16"};
    Control<Button> btnGmGoto31{this, "SettingsView/GMview/bg/gmGoto31"};
    Control<Button> btnGmGoto51{this, "SettingsView/GMview/bg/gmGoto51"};
    Control<Button> btnGmGoto76{this, "SettingsView/GMview/bg/gmGoto76"};
    Control<Button> btnGmGoTo{this, "SettingsView/GMview/bg/Text (1)/gmGoTo"};
    Control<InputField> inputGmInputLevel{this, "SettingsView/GMview/bg/Text (1)/gmInputLevel"};
    Control<Button> btnGmclose{this, "SettingsView/GMview/gmclose"};
};
#endif

struct SettingsUIPanelManifest : UIManifest {
    Control<Text> txtText{this, "SettingsView/Bg/Title/Text"};
    Control<Button> btnCloseButton{this, "SettingsView/Bg/CloseButton"};
    Control<Button> btnYonghuxieyi{this, "SettingsView/Bg/yonghuxieyi"};
    Control<Button> btnYinsizhengce{this, "SettingsView/Bg/yinsizhengce"};
    Control<Button> btnFankui{this, "SettingsView/Bg/fankui"};
    // This button and the next two are the switches for sound, vibration and music, in that order.
    // Besides taking the press, they show the current state by their sprite.
    Control<Button> btnShengyin{this, "SettingsView/Bg/shengyin"};
    Control<Button> btnZhendong{this, "SettingsView/Bg/zhendong"};
    Control<Button> btnYinyue{this, "SettingsView/Bg/yinyue"};
    Control<Button> btnDeleteBtn{this, "SettingsView/Bg/deleteBtn"};
#if QUORVANE_DEVELOPMENT
    // Bound apart from the controls above, by `WireTesterView`.
    SettingsTesterManifest tester;
#endif
};

/// The switches for music, sound and vibration, the links to the makers, and the deletion of the user.
class SettingsUIPanel final : public UIAnimView {
public:
    SettingsUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAnimalHideBegin() override;

    void CloseClick() { CloseSelf(); }
    void MusicClick();
    void AudioClick();
    void ShakeClick();
    void UserProtocolClick();
    void PrivacyPolicyClick();
    void FeedBackClick();
    void DeleteUser();

    // Const because it changes no field: what it shows is read from `AudioSettingMgr`.
    void ShowSwitches() const;
    static void FollowMusicSwitch();

#if QUORVANE_DEVELOPMENT
    void WireTesterView();
    void OnGMForwardLevel();
    void OnGMDelUser();
    void OnGMAddGold1W();
    void OnGMAddGold10W();
    void OnGMGotoLevel16();
    void OnGMGotoLevel31();
    void OnGMGotoLevel51();
    void OnGMGotoLevel76();
    void OnGMGotoInput();
    void OnGMViewClose();
    /// Counted from the first level.
    static void GMGoto(int nLevel);
#endif
};

} // namespace qv
