/*
 * Shows one request's rewards as pooled items, with a withdrawal row for gold and for red packets
 * where one applies. `OnStart` fills the screen from the model, and balance or withdrawal events
 * refresh the rows. The first button tapped uses up the opening's single answer, posts the rewards
 * and closes the screen. Closing then runs the request's callback if it is still due, drops the
 * model and tells `CongraUIModule`, which opens the next request.
 */
#include "ui/screens/CongraUIPanel.h"

#include "cash/account/GameCashRewardFormula.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "cash/withdraw/WithDrawModule.h"
#include "cash/withdraw/WithDrawalUIModel.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "data/resources/ResHelper.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/ItemConfigLoader.h"
#include "events/CashEvents.h"
#include "events/ProgressionEvents.h"
#include "platform/ads/Advertisement.h"
#include "progression/rewards/Reward.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/CongraUIModule.h"

namespace qv {
namespace {

// The progress reads balance over price, both in points: a balance of 300 against a price of 1000
// gives "300/1000".
void ShowWithdrawal(Text& title, Text& progress, Text& button, float yuan, int balance) {
    const std::string label = Format("提现{0}", yuan);
    title.SetText(label);
    button.SetText(label);
    progress.SetText(Format("{0}/{1}", balance, GameCashRewardFormula::CashToCashPoint(yuan)));
}

} // namespace

void CongraUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Manifest.btnConfirmButton->onClick.Add({this, &CongraUIPanel::OnClickGetReward});
    Manifest.btnGoldButton->onClick.Add({this, &CongraUIPanel::OnClickWithdrawalGold});
    Manifest.btnRedButton->onClick.Add({this, &CongraUIPanel::OnClickWithdrawalRed});
    Manifest.btnUseButton->onClick.Add({this, &CongraUIPanel::OnClickUseBtn});
    rewardTemplate = ResHelper::LoadAsset<SceneObject>(PanelManager::TemplatePath("CongratulationsItem"));
    withDrawModule = GameApp::GetModule<WithDrawModule>();
    // Comes after `Init` and the template's loading, since the pool is given both the grid and the
    // template.
    mPoolEx.emplace(rewardTemplate, &Manifest.gridRewards->Object(), false, SceneObjectPools::kUnlimited, 0);
}

void CongraUIPanel::OnStart() {
    // The screen is reused, so each opening has to make its buttons work again.
    m_bAnswered = false;
    uiModel = GetModel<CongraUIModel>();
    UIAnimView::OnStart();
    SetRewardItems();
    if (GameCashConfigs::Instance().NormalPanelShowNativeAd)
        Advertisement::Instance()->ShowNativeAd("通用奖励界面");
}

void CongraUIPanel::OnRegister() {
    // Each subscription needs its counterpart in `OnUnRegister`, or reopening the screen would add
    // it a second time.
    Events<DataGoldChangedEvent>::Register({this, &CongraUIPanel::OnGoldChanged});
    Events<CashPointChangedEvent>::Register({this, &CongraUIPanel::OnCashPointChanged});
    Events<WithDrawalStateChangeEvent>::Register({this, &CongraUIPanel::OnWithdrawalStateChanged});
}

void CongraUIPanel::OnUnRegister() {
    Events<DataGoldChangedEvent>::Unregister({this, &CongraUIPanel::OnGoldChanged});
    Events<CashPointChangedEvent>::Unregister({this, &CongraUIPanel::OnCashPointChanged});
    Events<WithDrawalStateChangeEvent>::Unregister({this, &CongraUIPanel::OnWithdrawalStateChanged});
}

void CongraUIPanel::SetRewardItems() {
    // Clears what an earlier opening left, even when there is no new model to show.
    RecycleItems();
    hasRedpacket = hasCoin = false;
    if (!uiModel)
        return;
    const ItemConfigLoader& itemConfigLoader = *ConfigManager::Get<ItemConfigLoader>();
    for (const std::shared_ptr<Reward>& reward : uiModel->RewardList()) {
        const auto kind = static_cast<EEffectType>(reward->RewardId());
        // Gathered over the whole list: one gold reward among several is enough to set `hasCoin`.
        hasCoin |= kind == EEffectType::GOLD;
        hasRedpacket |= kind == EEffectType::REDPACKET;
        const Handle<CongratulationsItem> item = items.emplace_back(mPoolEx->Create());
        // A pooled item may still hold an old place among its siblings; moving each to the end
        // keeps the grid in the order of the list.
        item->Object().SetAsLastSibling();
        item->SetInfo(itemConfigLoader.GetItemIconByEffectType(kind), reward->ValueString());
    }
    Manifest.btnUseButton->Object().SetActive(uiModel->hasItemCanUse);
    SetCoinAndRedpacketWithdraw();
}

void CongraUIPanel::SetCoinAndRedpacketWithdraw() {
    Manifest.traGoldpoint->SetActive(withDrawModule->HasStepWithdrawAble());
    Manifest.traRedpoint->SetActive(withDrawModule->HasTypeWithdrawAble());

    const Handle<StepWithDrawalModel> step = withDrawModule->GetFirstStepWithdrawalModel();
    if (step) {
        ShowWithdrawal(*Manifest.txtGoldTitle, *Manifest.txtGoldnum, *Manifest.txtGoldBtnText, step->Withdraw(),
                       GameState::Instance().Gold());
    }
    const Handle<TypeWithDrawalModel> type = withDrawModule->GetFirstTypeWithdrawalModel();
    if (type) {
        ShowWithdrawal(*Manifest.txtRedTitle, *Manifest.txtRednum, *Manifest.txtRedBtnText, type->Withdraw(),
                       GameCashState::Instance().CashPoint());
    }
    // A row needs both a reward of its kind and a withdrawal to offer. Gold alone, with both
    // withdrawals available, shows the gold row and hides the red one.
    Manifest.traGold->SetActive(hasCoin && step);
    Manifest.traRed->SetActive(hasRedpacket && type);
}

void CongraUIPanel::RecycleItems() {
    // The list is emptied as it is read, so another call before new items are made returns nothing
    // twice.
    for (const Handle<CongratulationsItem>& item : std::exchange(items, {}))
        mPoolEx->Destroy(item);
}

// The buttons.

void CongraUIPanel::OnClickGetReward() {
    if (!TakeAnswer())
        return;
    // Done before `PostReward`, which starts the closing that ends in `uiModel` being dropped; the
    // count still reads the packet's location from it.
    if (hasRedpacket)
        CountRedpacket();
    PostReward();
}

void CongraUIPanel::CountRedpacket() {
    GameCashState& cash = GameCashState::Instance();
    // The event carries the count from before this packet: with 4 taken so far, the state becomes
    // 5 and the event says 4.
    const int taken = cash.GetRedpacketNums();
    cash.SetGetRedpacketNums(taken + 1);
    Events<RedPacketClickGetEvent>::Fire({.getTimes = taken,
                                          .redCashClickGetType = uiModel->redpacketLocation,
                                          .redCashPacketId = taken,
                                          .isS2SSuccess = true});
}

void CongraUIPanel::OnClickUseBtn() {
    if (!TakeAnswer())
        return;
    // Guarded because the answer is already used up: a callback that threw would leave the screen
    // open with no working button.
    if (uiModel && uiModel->hasItemCanUse)
        Logger::Guard(uiModel->closeCallback);
    PostReward();
}

void CongraUIPanel::LeaveForWithdrawal(bool redLabel) {
    if (!TakeAnswer())
        return;
    // The rewards are posted and the closing is requested before the withdrawal screen is asked
    // for.
    PostReward();
    PanelManager::OpenPanelAsync("WithDrawalUIPanel", {}, std::make_shared<WithDrawalUIModel>(redLabel, false));
}

void CongraUIPanel::PostReward() {
    // No button works any more, so the screen has to close whatever happens.
    if (const std::shared_ptr<CongraUIModel> model = uiModel)
        Logger::Guard([&] { model->PostRewards(Manifest.btnConfirmButton->Object().Position()); });
    CloseSelf();
}

// Closing.

void CongraUIPanel::OnAnimalHideBegin() {
    UIAnimView::OnAnimalHideBegin();
    Advertisement::Instance()->cleanNativeView();
}

void CongraUIPanel::OnAnimalHideEnd() {
    UIAnimView::OnAnimalHideEnd();
    // Runs here because `OnClose`, which follows, drops the model. A usable prop is passed over,
    // as its callback belongs to `OnClickUseBtn`.
    if (uiModel && !uiModel->hasItemCanUse)
        uiModel->closeCallback.Take()();
}

void CongraUIPanel::OnClose() {
    UIAnimView::OnClose();
    RecycleItems();
    uiModel = nullptr;
    // Stays last: the module may open this same screen for the next request, and clearing the
    // items or the model after that would wipe the new ones.
    CongraUIModule::Instance()->OnCloseCommonRewardPanel();
}

void CongraUIPanel::OnDestroy() {
    // A model still held means that the screen was destroyed while open, since `OnClose` clears
    // it. Taking it out makes a second `OnDestroy` skip the report.
    if (std::exchange(uiModel, nullptr) && CongraUIModule::Existing())
        CongraUIModule::Existing()->OnPanelDestroyed();
    UIAnimView::OnDestroy();
}

} // namespace qv
