/*
 * Turns presses on the settings screen into changed audio settings, opened links, a mail or the
 * deletion of the user. The screen keeps no copy of the settings: each switch handler flips the
 * value in `AudioSettingMgr`, then `ShowSwitches` reads all three back to pick the sprites. A
 * music change also starts or stops the music. In a development build, `WireTesterView` adds
 * buttons that mostly send text commands to `Commands`.
 */
#include "ui/screens/SettingsUIPanel.h"

#include "cash/account/GameCashState.h"
#include "cash/net/GameCashNetwork.h"
#include "console/Commands.h"
#include "core/text/Format.h"
#include "core/text/StringUtil.h"
#include "data/audio/AudioManager.h"
#include "data/audio/AudioSettingMgr.h"
#include "data/resources/IconManager.h"
#include "data/sdk/SDKConfig.h"
#include "data/tables/GameConfiguration.h"
#include "engine/prefs/Prefs.h"
#include "platform/ads/Advertisement.h"
#include "platform/launch/SupportLinks.h"
#include "ui/hints/CommonHintUtil.h"

namespace qv {
namespace {

using Handler = std::pair<Handle<Button>, void (SettingsUIPanel::*)()>;

void Wire(SettingsUIPanel& screen, std::initializer_list<Handler> handlers) {
    for (const auto& [button, handler] : handlers) {
        // A control that the layout lacks is skipped, and the rest are still wired.
        if (button)
            button->onClick.Add({&screen, handler});
    }
}

// The sprite goes to the `Image` on the button's own object, so the two must sit together.
void ShowSwitch(const Button& button, std::string_view sprite) {
    IconManager::Instance()->LoadIcon(button.Object().Get<Image>(), sprite);
}

} // namespace

void SettingsUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Wire(*this, {{Manifest.btnCloseButton, &SettingsUIPanel::CloseClick},
                 {Manifest.btnFankui, &SettingsUIPanel::FeedBackClick},
                 {Manifest.btnShengyin, &SettingsUIPanel::AudioClick},
                 {Manifest.btnYinsizhengce, &SettingsUIPanel::PrivacyPolicyClick},
                 {Manifest.btnYinyue, &SettingsUIPanel::MusicClick},
                 {Manifest.btnYonghuxieyi, &SettingsUIPanel::UserProtocolClick},
                 {Manifest.btnZhendong, &SettingsUIPanel::ShakeClick},
                 {Manifest.btnDeleteBtn, &SettingsUIPanel::DeleteUser}});
#if QUORVANE_DEVELOPMENT
    WireTesterView();
#endif
}

void SettingsUIPanel::OnStart() {
    UIAnimView::OnStart();
    Advertisement::Instance()->ShowNativeAd("设置界面");
    ShowSwitches();
    FollowMusicSwitch();
}

void SettingsUIPanel::OnAnimalHideBegin() {
    UIAnimView::OnAnimalHideBegin();
    // Takes down the native ad that `OnStart` put up.
    Advertisement::Instance()->cleanNativeView();
}

void SettingsUIPanel::ShowSwitches() const {
    // Dereferences the three switch buttons, so these must exist in the layout, although `Wire`
    // would do without them.
    ShowSwitch(*Manifest.btnZhendong, AudioSettingMgr::ShakeEnabled() ? "UI/setting_5" : "UI/setting_6");
    ShowSwitch(*Manifest.btnYinyue, AudioSettingMgr::MusicEanbled() ? "UI/setting_3" : "UI/setting_4");
    ShowSwitch(*Manifest.btnShengyin, AudioSettingMgr::SoundEnabled() ? "UI/setting_1" : "UI/setting_2");
}

// `OnStart` comes through here too, so with the setting on, `PlayMusic` is called even if the
// music is already playing.
void SettingsUIPanel::FollowMusicSwitch() {
    if (AudioSettingMgr::MusicEanbled())
        AudioManager::Instance()->PlayMusic();
    else
        AudioManager::Instance()->StopMusic();
}

void SettingsUIPanel::MusicClick() {
    // The flip comes first because both calls below read the setting back. If music was on, it is
    // now off: the button gets "UI/setting_4" and the music stops.
    AudioSettingMgr::SetMusicEanbled(!AudioSettingMgr::MusicEanbled());
    ShowSwitches();
    FollowMusicSwitch();
}

void SettingsUIPanel::AudioClick() {
    AudioSettingMgr::SetSoundEnabled(!AudioSettingMgr::SoundEnabled());
    ShowSwitches();
}

void SettingsUIPanel::ShakeClick() {
    AudioSettingMgr::SetShakeEnabled(!AudioSettingMgr::ShakeEnabled());
    ShowSwitches();
}

void SettingsUIPanel::UserProtocolClick() {
    SupportLinks::OpenUserAgreement();
}

void SettingsUIPanel::PrivacyPolicyClick() {
    SupportLinks::OpenPrivacyPolicy();
}

void SettingsUIPanel::FeedBackClick() {
    // The press does nothing unless there is an SDK configuration and its `uerservice` is set.
    if (const std::shared_ptr<SDKConfig> config = Global<SDKConfig>::Value(); config && config->uerservice)
        SupportLinks::OpenFeedbackMail();
}

// The running game keeps what it has in memory; the next launch finds a new player.
void SettingsUIPanel::DeleteUser() {
    // Captures nothing of the screen, so it does not depend on the screen still being open when
    // the answer comes.
    const auto onAnswer = [](bool confirmed) {
        if (!confirmed)
            return;
        Prefs::DeleteAll();
        GameCashNetwork::Instance()->ResetUserInfo({}, GameCashState::Instance().UserId(), std::nullopt);
    };
    CommonHintUtil::ShowDialog("删除用户后所有用户数据将永久删除，确定删除用户吗?", "删除用户",
                               DialogType::SURE_AND_CANCEL, onAnswer);
}

#if QUORVANE_DEVELOPMENT

void SettingsUIPanel::WireTesterView() {
    SettingsTesterManifest& tester = Manifest.tester;
    // The tester view is a manifest of its own and needs its own `Init`, from the same object as
    // the main one.
    tester.Init(Object());
    // Without the opening button or the view, no tester button is wired at all. Past this check,
    // `Wire` skips just the single buttons that are absent.
    if (!tester.btnGM || !tester.traGMview)
        return;
    tester.btnGM->onClick.Add({this, [this] { Manifest.tester.traGMview->SetActive(true); }});
    Wire(*this, {{tester.btnGmForword, &SettingsUIPanel::OnGMForwardLevel},
                 {tester.btnGmDelUser, &SettingsUIPanel::OnGMDelUser},
                 {tester.btnGmAddGold1W, &SettingsUIPanel::OnGMAddGold1W},
                 {tester.btnGmAddGold10W, &SettingsUIPanel::OnGMAddGold10W},
                 {tester.btnGmGoto16, &SettingsUIPanel::OnGMGotoLevel16},
                 {tester.btnGmGoto31, &SettingsUIPanel::OnGMGotoLevel31},
                 {tester.btnGmGoto51, &SettingsUIPanel::OnGMGotoLevel51},
                 {tester.btnGmGoto76, &SettingsUIPanel::OnGMGotoLevel76},
                 {tester.btnGmGoTo, &SettingsUIPanel::OnGMGotoInput},
                 {tester.btnGmclose, &SettingsUIPanel::OnGMViewClose}});
}

void SettingsUIPanel::OnGMForwardLevel() {
    Commands::Execute("@forward");
}
void SettingsUIPanel::OnGMDelUser() {
    Commands::Execute("@delete");
}
void SettingsUIPanel::OnGMAddGold1W() {
    Commands::Execute("@add gold 10000");
}
void SettingsUIPanel::OnGMAddGold10W() {
    Commands::Execute("@add gold 100000");
}

void SettingsUIPanel::OnGMGotoLevel16() {
    GMGoto(16);
}
void SettingsUIPanel::OnGMGotoLevel31() {
    GMGoto(31);
}
void SettingsUIPanel::OnGMGotoLevel51() {
    GMGoto(51);
}
void SettingsUIPanel::OnGMGotoLevel76() {
    GMGoto(76);
}

void SettingsUIPanel::OnGMGotoInput() {
    const std::string& typed = Manifest.tester.inputGmInputLevel->Value();
    // An empty field sends no command.
    if (typed.empty())
        return;
    int level = 0;
    StringUtil::TryToInt(typed, level);
    GMGoto(level);
}

void SettingsUIPanel::OnGMViewClose() {
    Manifest.tester.traGMview->SetActive(false);
}

void SettingsUIPanel::GMGoto(int nLevel) {
    // The level is added to the id of the entry map: if that were 100, level 16 would send "@goto
    // 116". The sum is made in 64 bits, so a large typed number cannot overflow an int.
    Commands::Execute(Format("@goto {0}", int64_t{GameConfiguration::Instance().ENTRY_MAP_ID} + nLevel));
}

#endif

} // namespace qv
