// The HUD's three props: showing, buying and using them.

#include "cash/account/AdResultCode.h"
#include "core/events/Events.h"
#include "core/text/Format.h"
#include "data/audio/AudioManager.h"
#include "data/state/GameState.h"
#include "data/tables/ItemConfigLoader.h"
#include "events/GuideEvents.h"
#include "events/MachineEvents.h"
#include "gameplay/hud/MainUIPanel.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/machine/MachineSkin.h"
#include "platform/ads/Advertisement.h"
#include "progression/rewards/RewardItemModule.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/screens/CongraUIModule.h"

namespace qv {
namespace {

constexpr float kMissileBulge = 2;

// Touches GameState alone, so it can run as a late callback without needing the HUD.
void PayForMissile() {
    GameState& state = GameState::Instance();
    state.SetUseMissleTimes(state.UseMissleTimes() + 1);
    state.SetDetonatorNum(state.DetonatorNum() - 1);
}

} // namespace

// The values follow the field order of PropControls: main, use, count, perVideo. The last two have
// the same type, so swapping them would compile and put the stock where the video's number
// belongs.
MainUIPanel::PropControls MainUIPanel::DetonatorControls() const {
    return {Manifest.btnHuojiandan, Manifest.btnUseBtn1, Manifest.txtNum1, Manifest.txtDaodanAddNumTxt};
}

MainUIPanel::PropControls MainUIPanel::MedicineControls() const {
    return {Manifest.btnYaoshui, Manifest.btnUseBtn2, Manifest.txtNum2, Manifest.txtYaoshuiAddNumTxt};
}

MainUIPanel::PropControls MainUIPanel::LockPosControls() const {
    return {Manifest.btnZhinadana, Manifest.btnUseBtn3, Manifest.txtNum3, Manifest.txtZhinaAddNumTxt};
}

// Both buttons get the same handler, because TapProp decides by the count and not by which button
// was hit.
void MainUIPanel::PropControls::OnClick(const Action& handler) const {
    main->onClick.Add(handler);
    use->onClick.Add(handler);
}

// The missile has no count-down to set up, unlike the other two props.
void MainUIPanel::InitDetonator() {
    DetonatorControls().OnClick({this, &MainUIPanel::DetonatorClick});
    SetDetonatorNum();
}

// SetMedicineNum also stores the number that a video grants, so the HUD has it before the first
// tap.
void MainUIPanel::InitMedicineView() {
    MedicineControls().OnClick({this, &MainUIPanel::MedicineClick});
    SetMedicineNum();
    InitMedicineCountdown();
}

void MainUIPanel::InitLockPosProp() {
    LockPosControls().OnClick({this, &MainUIPanel::LockPosPropClick});
    SetLockPosPropNum();
    InitLockPosCountdown();
}

// Each pair below must name the same handler in both halves, or the listener outlives its removal.
void MainUIPanel::MedicineViewRegister() {
    Events<DataMedicineNumChangedEvent>::Register({this, &MainUIPanel::OnMedicineNumChanged});
}
void MainUIPanel::MedicineViewUnRegister() {
    Events<DataMedicineNumChangedEvent>::Unregister({this, &MainUIPanel::OnMedicineNumChanged});
}
void MainUIPanel::DetonatorRegister() {
    Events<DataDetonatorNumChangedEvent>::Register({this, &MainUIPanel::OnDetonatorNumChanged});
}
void MainUIPanel::DetonatorUnRegister() {
    Events<DataDetonatorNumChangedEvent>::Unregister({this, &MainUIPanel::OnDetonatorNumChanged});
}
void MainUIPanel::LockPosPropRegister() {
    Events<DataLockPosPropNumChangedEvent>::Register({this, &MainUIPanel::OnLockPosPropNumChanged});
}
void MainUIPanel::LockPosPropUnRegister() {
    Events<DataLockPosPropNumChangedEvent>::Unregister({this, &MainUIPanel::OnLockPosPropNumChanged});
}

// Redraws one prop from its count. With 3 in stock the use button and the 3 are shown and the
// video group is hidden; with 0 it is the other way round, and an item_num of 2 reads +2.
int MainUIPanel::ShowProp(const PropControls& prop, int itemId, int count) const {
    prop.count->SetText(std::to_string(count));
    prop.use->Object().SetActive(count > 0);
    // The button shows what a tap will do: use one, or offer a video.
    prop.count->Object().Parent()->SetActive(count > 0);
    prop.perVideo->Object().Parent()->SetActive(count <= 0);

    const CfgPtr<ItemConfig> item = itemConfigLoader ? itemConfigLoader->GetCfg(itemId) : nullptr;
    // Without a config entry the video text keeps what it had and the caller stores 0.
    if (!item)
        return 0;
    prop.perVideo->SetText(Format("+{0}", item->item_num));
    // The callers keep this number for the reward, so what is granted after a video is what the
    // button promised.
    return item->item_num;
}

void MainUIPanel::SetDetonatorNum() {
    m_detonator_num = ShowProp(DetonatorControls(), kDetonatorItem, GameState::Instance().DetonatorNum());
}

void MainUIPanel::SetMedicineNum() {
    m_medicine_num = ShowProp(MedicineControls(), kMedicineItem, GameState::Instance().MedicineNum());
}

void MainUIPanel::SetLockPosPropNum() {
    m_lockpos_num = ShowProp(LockPosControls(), kLockPosItem, GameState::Instance().LockPosPropNum());
}

// Shared by the three props. The caller reads the count once, and that one value picks both the
// button to report and the action, so the two cannot disagree.
void MainUIPanel::TapProp(const PropControls& prop, int count, const Action& use, std::string_view adLocation,
                          VideoAnswer answer) {
    // Fired before the action, since using a prop can change the count and with it the button on
    // show. The name sent is that of the use button when there is stock and of the main button at
    // 0.
    Events<GuideButtonClickEvent>::Fire({(count != 0 ? prop.use : prop.main)->Object().Name()});
    if (count != 0)
        use();
    else
        Advertisement::Instance()->ShowRewardAd(std::move(answer), true, true, 1, adLocation);
}

void MainUIPanel::DetonatorClick() {
    TapProp(DetonatorControls(), GameState::Instance().DetonatorNum(), {this, &MainUIPanel::UseDetonator}, "使用导弹",
            {this, &MainUIPanel::DetonatorWatchRVCallBack});
}

void MainUIPanel::MedicineClick() {
    // UseMedicine returns a bool, so a lambda drops the result to fit the action's shape.
    TapProp(MedicineControls(), GameState::Instance().MedicineNum(), {this, [this] { UseMedicine(); }}, "使用药水",
            {this, &MainUIPanel::MedicineWatchRVCallBack});
}

void MainUIPanel::LockPosPropClick() {
    TapProp(LockPosControls(), GameState::Instance().LockPosPropNum(), {this, &MainUIPanel::UseLockPos}, "使用指哪打哪",
            {this, &MainUIPanel::LockposWatchRVCallBack});
}

// Ends a reward video. Any result but success shows a hint and grants nothing. On success the
// reward and the use action go to the reward panel; the prop is not used directly from here.
void MainUIPanel::GrantProp(AdResultCode result, EEffectType kind, int amount, Action use) {
    if (result != AdResultCode::AD_RESULT_SUCCEED)
        return CommonHintUtil::ShowNoRVLoaded();
    const CongraUIModel::Rewards props{
        RewardItemModule::RewardNoPresent(EFunctionId::FUNCTION_ID_LEVEL_MAP, static_cast<int>(kind), amount)};
    CongraUIModule::Instance()->OpenCommonRewardPanel({}, std::make_shared<CongraUIModel>(props, std::move(use), true));
}

void MainUIPanel::DetonatorWatchRVCallBack(AdResultCode result, double, double, double) {
    // The amount is the one stored by the last SetDetonatorNum, read when the video reports back.
    GrantProp(result, EEffectType::ROCKETMISSILE, m_detonator_num, {this, &MainUIPanel::UseDetonator});
}

void MainUIPanel::MedicineWatchRVCallBack(AdResultCode result, double, double, double) {
    GrantProp(result, EEffectType::STRENGTHPOTION, m_medicine_num, {this, [this] { UseMedicine(); }});
}

void MainUIPanel::LockposWatchRVCallBack(AdResultCode result, double, double, double) {
    GrantProp(result, EEffectType::SUPERSTRIKE, m_lockpos_num, {this, &MainUIPanel::UseLockPos});
}

void MainUIPanel::UseDetonator() {
    Events<UseItemEvent>::Fire({EEffectType::ROCKETMISSILE});
    // It is paid for when it lands, so a tap that fires nothing costs nothing.
    if (m_pMachineContrller)
        StartRoutine(m_pMachineContrller->MissleMove(kMissileBulge, [] { PayForMissile(); }));
}

// Gives false, and changes nothing, when there is no medicine. Otherwise it counts the use, takes
// one from the stock, so that 3 becomes 2, and extends the count-down.
bool MainUIPanel::UseMedicine() {
    GameState& state = GameState::Instance();
    if (state.MedicineNum() <= 0)
        return false;
    state.SetUseStrengthTimes(state.UseStrengthTimes() + 1);
    // The animation is decoration: without a skin the medicine still works and is still paid for.
    if (m_pMachineSkin)
        m_pMachineSkin->PlayAnim(MachineSkeletonAnimNames::strong, false, 0);
    AudioManager::Instance()->Play("strong", false);
    Events<UseItemEvent>::Fire({EEffectType::STRENGTHPOTION});
    state.SetMedicineNum(state.MedicineNum() - 1);
    ExtendMedicineCountdown();
    return true;
}

void MainUIPanel::UseLockPos() {
    // The machine is asked before anything is counted or paid, so a refusal leaves the stock and
    // the statistics as they were.
    if (!m_pMachineContrller || !m_pMachineContrller->CanUseLockPosProp())
        return;
    Events<UseItemEvent>::Fire({EEffectType::SUPERSTRIKE});
    GameState& state = GameState::Instance();
    state.SetUseSuperStrikeTimes(state.UseSuperStrikeTimes() + 1);
    state.SetLockPosPropNum(state.LockPosPropNum() - 1);
    ExtendLockPosCountdown();
    m_pMachineContrller->SetLockPosGrap();
}

} // namespace qv
