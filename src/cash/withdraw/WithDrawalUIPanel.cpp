/*
 * Runs the withdrawal screen: a tab of gold steps and a tab of red-packet rows, whose items are
 * cloned from hidden patterns and bound to models of `WithDrawModule`. `OnStart` takes the module
 * and the opening model before it activates a tab, because filling a tab reads the module. A click
 * on a gold item or on the red tab's apply button ends in `OnWithDraw`, which hands the row's id
 * to the module; events then refresh the items already made. The red tab's condition area follows
 * `m_pSelectedRedModel`, which `OnSelectWithDraw` both sets and draws.
 */
#include "cash/withdraw/WithDrawalUIPanel.h"

#include "cash/account/GameCashHelper.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "cash/withdraw/WithDrawModule.h"
#include "cash/withdraw/WithDrawalRecordUIPanel.h"
#include "cash/withdraw/WithDrawalUIModel.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "data/state/GameState.h"
#include "data/tables/GameKeys.h"
#include "events/AnalyticsEvents.h"
#include "events/CashEvents.h"
#include "events/ProgressionEvents.h"
#include "platform/ads/Advertisement.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

/// Of the chosen tab's label, and of the other's.
constexpr char m_writecolor[] = "#fffff7";
constexpr char m_bluecolor[] = "#664f8c";

// The item callbacks and the events carry the kind as a plain int, so the enum values are
// converted here once for comparing.
constexpr int kStep = static_cast<int>(EWithdrawKind::STEP);
constexpr int kType = static_cast<int>(EWithdrawKind::TYPE);
constexpr int kPlatform = static_cast<int>(EWithdrawPlatform::WECHAT);

/// The openings and closings of the whole run.
struct Visits {
    int enterWithdrawTime = 0;
    int exitWithdrawTime = 0;
};

// The format has {0} for the points and {1} for their worth in yuan. Gold passes through the same
// `CashPointToCash` as the cash points do.
std::string ConversionText(std::string_view key, int points) {
    return Format(GameEnv::GetValue(key, "{0} = {1}元"), points, GameCashHelper::CashPointToCash(points));
}

template <class Item>
Handle<Item> NewItem(const SceneObject& pattern, GridLayout& grid) {
    // The pattern was switched off in `OnCreate`, so its clone has to be switched on. `GetOrAdd`
    // takes the item component that the clone already carries, or attaches one.
    const Handle<SceneObject> object = pattern.Clone(&grid.Object());
    object->SetActive(true);
    return object->GetOrAdd<Item>();
}

// Does nothing on an empty map, so the event handlers can call it before a tab has been filled.
void RefreshAll(const auto& items) {
    for (const auto& [id, item] : items)
        item->Refresh();
}

} // namespace

void WithDrawalUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    // Binds the controls to the scene; the lines below use them, so this comes first.
    Manifest.Init(Object());
    Manifest.btnCloseButton->onClick.Add({this, &WithDrawalUIPanel::OnClickCloseBtn});
    Manifest.tglGoldButton->onValueChanged.Add({this, &WithDrawalUIPanel::OnSelectGoldBtn});
    Manifest.tglRedButton->onValueChanged.Add({this, &WithDrawalUIPanel::OnSelectRedBtn});
    Manifest.btnRedGoto->onClick.Add({this, &UIBase::CloseSelf});
    Manifest.btnRedWithdraw->onClick.Add({this, &WithDrawalUIPanel::OnClickTypeWithDraw});
    Manifest.btnRecordButton->onClick.Add({this, &WithDrawalUIPanel::OnClickRecord});
    // The patterns sit in the grids themselves. Hidden, they take no place among their clones.
    Manifest.traWithdrawalGoldItem->SetActive(false);
    Manifest.traWithdrawalRedItem->SetActive(false);
}

void WithDrawalUIPanel::OnStart() {
    UIAnimView::OnStart();
    m_pWithDrawModule = GameApp::GetModule<WithDrawModule>();
    m_pWithDrawModule->RequestMissingRows();
    pModel = GetModel<WithDrawalUIModel>();

    // Without a model the gold tab opens. The toggle is set silently, so its handler does not run
    // and the tab has to be activated by the direct call below.
    const bool isRed = pModel && pModel->IsRedLabel();
    (isRed ? Manifest.tglRedButton : Manifest.tglGoldButton)->SetIsOnWithoutNotify(true);
    OnActivateTab(isRed);
    SetGoldConversionText();
    SetCashPointConversionText();

    CountForInterstitial(Static<Visits>().enterWithdrawTime, GameCashConfigs::Instance().TixianEnterInterShow,
                         "进入提现界面");
    Advertisement::Instance()->ShowBannerAd();
    Events<WithDrawPageShowEvent>::Fire();
}

void WithDrawalUIPanel::OnClose() {
    UIAnimView::OnClose();
    CountForInterstitial(Static<Visits>().exitWithdrawTime, GameCashConfigs::Instance().TiXianExitInterShow,
                         "退出提现界面");
    Advertisement::Instance()->HideBannerAd();
}

void WithDrawalUIPanel::CountForInterstitial(int& count, int first, std::string_view adLocation) const {
    // The count goes up before the other checks, so an opening that the game made by itself also
    // brings the threshold nearer. With `first` at 3, two calls show nothing; the third and later
    // ones show the ad, provided there is a model and its `isFirst` is false.
    if (++count >= first && pModel && !pModel->isFirst)
        Advertisement::Instance()->ShowInterstitialImageAd({}, adLocation);
}

// What is registered here must be unregistered in `OnUnRegister` with the same handler, or the
// event would go on calling a panel that is closed.
void WithDrawalUIPanel::OnRegister() {
    Events<DataGoldChangedEvent>::Register({this, &WithDrawalUIPanel::OnDataGoldChanged});
    Events<CashPointChangedEvent>::Register({this, &WithDrawalUIPanel::OnDataCashPointChanged});
    Events<WithDrawalSucceedEvent>::Register({this, &WithDrawalUIPanel::OnWithDrawSucceed});
    Events<WithDrawalReachEvent>::Register({this, &WithDrawalUIPanel::OnWithDrawReach});
    Events<WithDrawalStateChangeEvent>::Register({this, &WithDrawalUIPanel::OnWithDrawStateChange});
}

void WithDrawalUIPanel::OnUnRegister() {
    Events<DataGoldChangedEvent>::Unregister({this, &WithDrawalUIPanel::OnDataGoldChanged});
    Events<CashPointChangedEvent>::Unregister({this, &WithDrawalUIPanel::OnDataCashPointChanged});
    Events<WithDrawalSucceedEvent>::Unregister({this, &WithDrawalUIPanel::OnWithDrawSucceed});
    Events<WithDrawalReachEvent>::Unregister({this, &WithDrawalUIPanel::OnWithDrawReach});
    Events<WithDrawalStateChangeEvent>::Unregister({this, &WithDrawalUIPanel::OnWithDrawStateChange});
}

// A toggle also reports being switched off. Only the one that comes on acts, so a change of tab
// activates one tab and not both in turn.
void WithDrawalUIPanel::OnSelectGoldBtn(bool isOn) {
    if (isOn)
        OnActivateTab(false);
}

void WithDrawalUIPanel::OnSelectRedBtn(bool isOn) {
    if (isOn)
        OnActivateTab(true);
}

void WithDrawalUIPanel::OnActivateTab(bool bIsRedTab) {
    Manifest.txtRedtext->SetColor(Color::FromHex(bIsRedTab ? m_writecolor : m_bluecolor).value());
    Manifest.txtGoldtext->SetColor(Color::FromHex(bIsRedTab ? m_bluecolor : m_writecolor).value());
    Manifest.traGolden->SetActive(!bIsRedTab);
    Manifest.traRedBag->SetActive(bIsRedTab);
    // Only the tab that comes up is refreshed here; the other one catches up when it is next
    // activated.
    if (bIsRedTab)
        RefreshRedItems();
    else
        RefreshGoldItems();
}

void WithDrawalUIPanel::SetGoldConversionText() {
    Manifest.txtGoldvalue->SetText(
        ConversionText(GameKeys::KEY_WITHDRAW_GOLD_CONVERSION_TEXT_P2, GameState::Instance().Gold()));
}

void WithDrawalUIPanel::SetCashPointConversionText() {
    Manifest.txtRedvalue->SetText(
        ConversionText(GameKeys::KEY_WITHDRAW_RED_CONVERSION_TEXT_P2, GameCashState::Instance().CashPoint()));
}

void WithDrawalUIPanel::RefreshGoldItems() {
    // An empty map means that the tab was never filled, or that the module had no rows at the
    // time. In both cases the next activation tries again.
    if (!m_pGoldItems.empty())
        return RefreshAll(m_pGoldItems);

    for (const auto& step : m_pWithDrawModule->StepWithdrawalModels()) {
        const auto item =
            NewItem<WithdrawalGoldItemSubPanel>(*Manifest.traWithdrawalGoldItem, *Manifest.gridGoldenItems);
        m_pGoldItems[step->GetId()] = item;
        item->CloseEvent = {this, &UIBase::CloseSelf};
        item->WithDrawEvent = {this, &WithDrawalUIPanel::OnWithDraw};
        item->SetModel(step.get());
    }
}

// Each activation of the red tab goes back to the first row made, whichever row was chosen before.
// If the module has no rows, there is no first item and the condition area stays as it was.
void WithDrawalUIPanel::RefreshRedItems() {
    if (!m_pRedItems.empty()) {
        RefreshAll(m_pRedItems);
    } else {
        for (const auto& type : m_pWithDrawModule->TypeWithdrawalModels()) {
            const auto item =
                NewItem<WithdrawalRedItemSubPanel>(*Manifest.traWithdrawalRedItem, *Manifest.gridRedItems);
            m_pRedItems[type->GetId()] = item;
            item->SelectEvent = {this, &WithDrawalUIPanel::OnSelectWithDraw};
            item->SetModel(type.get());
            if (!m_pFirstRedItem)
                m_pFirstRedItem = item;
        }
    }
    if (!m_pFirstRedItem)
        return;
    if (const Handle<Toggle> toggle = m_pFirstRedItem->Object().Get<Toggle>())
        toggle->SetIsOn(true);
    // Selects directly as well, for an item without a toggle or one whose toggle was on already.
    // If the toggle did report, the same row is merely drawn twice.
    OnSelectWithDraw(m_pFirstRedItem->GetModel());
}

// Serves as selection and as redraw: the event handlers pass the current selection back in. Null
// clears the selection but leaves the texts standing, and a click to apply then does nothing.
void WithDrawalUIPanel::OnSelectWithDraw(Handle<TypeWithDrawalModel> model) {
    m_pSelectedRedModel = model;
    if (!model)
        return;

    const int target = model->TargetValue();
    // Capped so that the bar and the text stop at the target: a value of 130 against a target of
    // 100 reads 100/100.
    const int progress = std::min(model->CurrentValue(), target);
    Manifest.txtConditionText->SetText(Format(GameEnv::GetStringEx(GameKeys::KEY_WITHDRAW_TYPE_COND_TEXT_P1), target));
    Manifest.sliderTypeCondProgress->SetMaxValue(static_cast<float>(target));
    Manifest.sliderTypeCondProgress->SetValue(static_cast<float>(progress));
    Manifest.txtTypeCondProgressText->SetText(Format("{0}/{1}", progress, target));

    // The three conditions exclude one another, so one of the three shows at a time. Done outranks
    // the other two, whatever `IsCanWithDraw` says.
    Manifest.imgRedDone->Object().SetActive(model->IsDone());
    Manifest.btnRedWithdraw->Object().SetActive(!model->IsDone() && model->IsCanWithDraw());
    Manifest.btnRedGoto->Object().SetActive(!model->IsDone() && !model->IsCanWithDraw());
}

void WithDrawalUIPanel::OnClickRecord() {
    PanelManager::OpenPanelAsync<WithDrawalRecordUIPanel>();
}

void WithDrawalUIPanel::OnClickTypeWithDraw() {
    // A copy of the handle, so that the row reported below is the row applied for, even if an
    // event changes the selection in between. The condition is asked again because it may have
    // changed since the button was drawn.
    const Handle<TypeWithDrawalModel> model = m_pSelectedRedModel;
    if (!model || !model->IsCanWithDraw())
        return;
    OnWithDraw(model->GetId(), kType);
    Events<WithDrawPageShowClickApplyEvent>::Fire({2, model->GetId(), model->Withdraw()});
}

// Any kind other than `kStep` is applied for as a type.
void WithDrawalUIPanel::OnWithDraw(int id, int type) {
    if (type == kStep)
        m_pWithDrawModule->DoWithdrawStep(id, kPlatform);
    else
        m_pWithDrawModule->DoWithdrawType(id, kPlatform);
}

// The gold items follow the change of state that ends every report.
void WithDrawalUIPanel::OnWithDrawReach(const WithDrawalReachEvent& event) {
    if (event.Kind == kStep)
        return;
    // The row has no item as long as the red tab has not been filled, hence the lookup.
    if (const auto item = m_pRedItems.find(event.ID); item != m_pRedItems.end())
        item->second->Refresh();
    OnSelectWithDraw(m_pSelectedRedModel);
}

void WithDrawalUIPanel::OnWithDrawSucceed(const WithDrawalSucceedEvent& event) {
    // The red rows draw on the same cash points, so one success can change the mark of the others
    // too.
    if (event.Kind != kStep)
        RefreshAll(m_pRedItems);
    OnSelectWithDraw(m_pSelectedRedModel);
}

// Unlike the success, this is told again once a step's gold has been taken.
void WithDrawalUIPanel::OnWithDrawStateChange(const WithDrawalStateChangeEvent&) {
    // Refreshes the whole ladder and not one step, because a step that is done opens the one after
    // it.
    RefreshAll(m_pGoldItems);
}

} // namespace qv
