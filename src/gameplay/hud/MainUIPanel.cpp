/*
 * Fills the HUD when it is created, then keeps it current from events. OnCreate resolves the
 * controls, writes the opening values and hooks up the buttons; after that the gold, cash, depth
 * and experience handlers redraw their own part. Gold, cash and level are read from GameState and
 * GameCashState at the time of drawing, so the texts are just a picture of what those two hold.
 * OnUnRegister takes away the same listeners that OnRegister adds. The page buttons go through
 * OpenPage, which also reports the click.
 */
#include "gameplay/hud/MainUIPanel.h"

#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "cash/withdraw/WithDrawalUIModel.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/host/Singleton.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "core/time/GameTimerModule.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "data/tables/ItemConfigLoader.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/tween/Tween.h"
#include "events/AnalyticsEvents.h"
#include "events/AppEvents.h"
#include "events/CashEvents.h"
#include "events/GuideEvents.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "events/ProgressionEvents.h"
#include "gameplay/hud/DigitScramble.h"
#include "gameplay/level/LevelModule.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/scene/LevelScene.h"
#include "progression/level/PlayerLevelModule.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

// While this screen is open, covering or uncovering the HUD neither pauses nor resumes the
// machine.
constexpr char kGuidePanel[] = "GuideUIPanel";
/// The level whose guide teaches the lock-position prop.
constexpr int kLockPosLevel = 1004;
constexpr float kScrambleSeconds = 1;

// The click is reported right after the panel is asked for, without waiting for it to appear.
void OpenPage(std::string_view screen, std::string location, PanelManager::Model model = nullptr) {
    PanelManager::OpenPanelAsync(screen, {}, std::move(model));
    Events<ClickPageEvent>::Fire({std::move(location)});
}

} // namespace

void MainUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    // Needed before the props are set up below: without it ShowProp reports 0 as the number that a
    // video grants.
    itemConfigLoader = ConfigManager::Get<ItemConfigLoader>();
    m_levelModule = GameApp::GetModule<LevelModule>();
    // Everything below reaches its controls through Manifest, so this has to come before any of
    // it.
    Manifest.Init(Object());
    PanelManager::SetMainPanel(this);
    // Level 1003 passes true, level 1004 and later pass false.
    if (m_levelModule)
        ShowOrHideLockPosCDTime(m_levelModule->MapLevelId() < kLockPosLevel);
    PublishAnchors();
    // SetExpInfo uses these two handles and passes over whichever is null, so they are bound
    // before it is called.
    if (Manifest.imgTouxiang) {
        m_textLevel = Bind<Text>(Manifest.imgTouxiang->Object(), "LevelText");
        m_imgExp = Bind<Image>(Manifest.imgTouxiang->Object(), "Progress");
    }
    BindPageButtons();
    // ShowProp switches the group around each mark, so a mark is seen when this setting is on and
    // the player has none of that prop.
    for (const auto* adMark : {&Manifest.imgImg1, &Manifest.imgImg2, &Manifest.imgImg3})
        (*adMark)->Object().SetActive(GameCashConfigs::Instance().All_AD_Show);

    // Fetched before SetExpInfo, which leaves the bar alone without it. The opening values are
    // written at once; rolling digits are kept for later changes.
    m_playerLevelModule = GameApp::GetModule<PlayerLevelModule>();
    SetExpInfo();
    SetGoldInfo(GameState::Instance().Gold());
    SetCashTextVaule(GameCashState::Instance().CashPoint());

    InitDetonator();
    InitLockPosProp();
    InitMedicineView();
    InitializeItemCDView();

    // Cached for the prop handlers. They test both handles for null before they use them.
    m_pMachineContrller = Global<MachineController>::Value();
    if (m_pMachineContrller)
        m_pMachineSkin = m_pMachineContrller->Skin();
}

void MainUIPanel::OnStart() {
    UIAnimView::OnStart();
    // Publishes the positions a second time, replacing the ones that OnCreate gave with those that
    // hold at start.
    PublishAnchors();
    // The scene's depth is in engine units. With 10 units to a step, a depth of 250 would be shown
    // as 25.
    if (const Handle<LevelScene> scene = LevelSceneManager::Instance()->Scene())
        SetDepthValue(scene->GetDepth() / GameConfiguration::Instance().MAP_ENGINE_UNIT_PER);
}

// One list serves both adding and removing, so a handler entered here cannot be registered and
// then forgotten. The visitor deduces the event type from the handler's parameter, so each handler
// must take a const reference to its event. The props' count listeners are not in this list; they
// have their own register and unregister pairs.
void MainUIPanel::ForEachHandler(auto visit) {
    visit(&MainUIPanel::OnGoldChanged);
    visit(&MainUIPanel::OnCashPointChangedEvent);
    visit(&MainUIPanel::OnLevelDepthChangedEvent);
    visit(&MainUIPanel::OnExpChangeEvent);
    visit(&MainUIPanel::OnMachineWorkStateChanged);
    visit(&MainUIPanel::OnMainUIOnCoverEvent);
    visit(&MainUIPanel::OnMainUIOnAppearEvent);
    visit(&MainUIPanel::OnItemCDCoolTimeChanged);
    visit(&MainUIPanel::OnOpenUIPanelEvent);
}

void MainUIPanel::OnRegister() {
    UIAnimView::OnRegister();
    ForEachHandler([this]<class T>(void (MainUIPanel::*handler)(const T&)) { Events<T>::Register({this, handler}); });
    MedicineViewRegister();
    DetonatorRegister();
    LockPosPropRegister();
}

void MainUIPanel::OnUnRegister() {
    UIAnimView::OnUnRegister();
    // Each pair of object and handler has to equal the one given to Register, since that is what
    // identifies the listener.
    ForEachHandler([this]<class T>(void (MainUIPanel::*handler)(const T&)) { Events<T>::Unregister({this, handler}); });
    MedicineViewUnRegister();
    DetonatorUnRegister();
    LockPosPropUnRegister();
}

void MainUIPanel::OnDestroy() {
    UIAnimView::OnDestroy();
    ReleaseCountdowns();
}

// The pause and the return are both recorded on the timer module, which makes them a pair; without
// the module neither is.
void MainUIPanel::OnApplicationPause(bool paused) {
    const auto timers = GameApp::GetModule<GameTimerModule>();
    if (!timers)
        return;
    if (paused)
        timers->RecordGamePauseTime();
    else
        timers->RecordGameContinueTime();
}

void MainUIPanel::PublishAnchors() {
    CommonHintRoot::SetMainUIPanelRedpacketIconPos(Manifest.imgRedicon->Object().Position());
    CommonHintRoot::SetMainuipanelRedpacketFloatRoot(Manifest.traRedfloat->Position());
    CommonHintRoot::SetMainUIPanleGoldIconPos(Manifest.imgIcon->Object().Position());
    CommonHintRoot::SetMainuipanelGoldFloatRoot(Manifest.traGoldfloat->Position());
}

void MainUIPanel::BindPageButtons() {
    Manifest.btnHookBtn->onClick.Add({this, &MainUIPanel::HookClick});
    Manifest.btnTaskBtn->onClick.Add({this, &MainUIPanel::TaskClick});
    Manifest.btnDrwaBtn->onClick.Add({this, &MainUIPanel::LotteryClick});
    // The manifest holds the portrait as an image, so its button is looked up on the same object.
    Manifest.imgTouxiang->Object().Get<Button>()->onClick.Add({this, &MainUIPanel::PlayerIconClick});
    Manifest.btnSettingBtn->onClick.Add({this, &MainUIPanel::SettingClick});
    Manifest.btnSuperMinerBtn->onClick.Add({this, &MainUIPanel::OnClickSuperMiner});
    Manifest.btnWithdrawBtn->onClick.Add({this, &MainUIPanel::OnClickWithdrawalRed});
    Manifest.btnRecoveryBtn->onClick.Add({this, &MainUIPanel::OnClickWithdrawalGold});

    // These two settings are read once, when the HUD is created; a later change to them does not
    // show or hide the buttons here.
    Manifest.btnSuperMinerBtn->Object().SetActive(GameCashConfigs::Instance().IsSuperMinerOpened);
    Manifest.btnDrwaBtn->Object().SetActive(GameCashConfigs::Instance().IsLotteryOpened);
}

void MainUIPanel::SetExpInfo() {
    // The bar comes first, since asking for it brings the level up to date.
    if (m_playerLevelModule && m_imgExp)
        m_imgExp->SetFillAmount(m_playerLevelModule->GetLevelPercent(false));
    if (m_textLevel)
        m_textLevel->SetText(Format("{0}级", GameState::Instance().Level()));
}

void MainUIPanel::SetGoldInfo(int gold) {
    Manifest.txtGoldtext->SetText(std::to_string(gold));
}

void MainUIPanel::SetCashTextVaule(int points) {
    Manifest.txtRedvalue->SetText(std::to_string(points));
}

// The format comes from the game's settings. With "{0}m" a depth of 12 reads 12m; with an empty
// format it reads plain 12.
void MainUIPanel::SetDepthValue(int depth) {
    if (!Manifest.txtDepthValue)
        return;
    const std::string format = GameEnv::GetValue(GameKeys::KEY_LEVEL_DEPTH_FORMAT_TEXT_PARAM_1);
    Manifest.txtDepthValue->SetText(format.empty() ? std::to_string(depth) : Format(format, depth));
}

void MainUIPanel::HookClick() {
    OpenPage("HookUIPanel", "派遣界面");
}

void MainUIPanel::TaskClick() {
    OpenPage("TaskUIPanel", "每日任务");
}

void MainUIPanel::LotteryClick() {
    OpenPage("DrwaUIPanel", "抽奖界面");
}

void MainUIPanel::PlayerIconClick() {
    OpenPage("MainLevelUIPanel", "等级界面");
}

void MainUIPanel::SettingClick() {
    OpenPage("SettingsUIPanel", "设置界面");
}

void MainUIPanel::OnClickSuperMiner() {
    OpenPage("SuperminerUIPanel", "超级矿工界面");
}

void MainUIPanel::OnClickWithdrawalRed() {
    // Cash and gold share one screen. The model's first argument tells them apart: true for cash
    // here, false for gold below.
    OpenPage("WithDrawalUIPanel", "红包提现界面", std::make_shared<WithDrawalUIModel>(true, false));
}

void MainUIPanel::OnClickWithdrawalGold() {
    OpenPage("WithDrawalUIPanel", "金币提现界面", std::make_shared<WithDrawalUIModel>(false, false));
}

// The event serves as a signal alone; the amount is read from GameState, so several changes in a
// row all roll towards the newest total.
void MainUIPanel::OnGoldChanged(const DataGoldChangedEvent&) {
    ScrambleDigitsTo(Manifest.txtGoldtext, GameState::Instance().Gold(), kScrambleSeconds);
}

void MainUIPanel::OnCashPointChangedEvent(const DataCashPointChangeEvent&) {
    const int points = GameCashState::Instance().CashPoint();
    // A roll towards an earlier balance may be passing through this very number.
    Tween::KillAll(Manifest.txtRedvalue);
    // Say a roll from 100 to 200 shows 150 just as the balance becomes 150. With the roll already
    // stopped, returning here leaves the right number; were it still running, the text would go on
    // to 200.
    if (Manifest.txtRedvalue->GetText() == std::to_string(points))
        return;
    Logger::LogDebugFormat("cashpoint changed..{0}", points);
    ScrambleDigitsTo(Manifest.txtRedvalue, points, kScrambleSeconds);
}

// The event's depth is stored and shown as it comes, without the division that OnStart applies to
// the scene's depth.
void MainUIPanel::OnLevelDepthChangedEvent(const LevelDepthChangedEvent& event) {
    GameState::Instance().SetMapDepth(event.Depth);
    SetDepthValue(event.Depth);
}

// Mirrors OnMainUIOnAppearEvent below. Both make the same test for the guide, so that the machine
// keeps working while the guide is on screen; change them together.
void MainUIPanel::OnMainUIOnCoverEvent(const MainUIOnCoverEvent&) {
    if (!PanelManager::IsOpen(kGuidePanel))
        GameState::Instance().PauseMachine();
}

void MainUIPanel::OnMainUIOnAppearEvent(const MainUIOnAppearEvent&) {
    if (!PanelManager::IsOpen(kGuidePanel))
        GameState::Instance().ResumeMachine();
}

void MainUIPanel::OnOpenUIPanelEvent(const OpenUIPanelEvent& event) {
    // On the first levels the machine has switched input off until the guide is there to lead.
    if (event.panelName == kGuidePanel)
        PointerDispatcher::SetEnabled(true);
}

} // namespace qv
