/*
 * Tracks which withdrawals the player can make and carries an application through to its answer.
 * Steps cost gold and open one after another; types draw on the cash balance. Events about gold,
 * reached goals and successes update two sets of ids, and WithDrawalStateChangeEvent tells
 * listeners that these may have changed. An application goes through DoWithdraw to GameCashState,
 * and the answer comes back to OnStepAnswered or OnTypeAnswered. A type that got no readable
 * answer is remembered and looked up on the server before it is sent again, so that it is not paid
 * twice.
 */
#include "cash/withdraw/WithDrawModule.h"

#include "cash/account/GameCashState.h"
#include "cash/net/GameCashNetwork.h"
#include "cash/net/GameServerError.h"
#include "cash/withdraw/WithDrawalUIModel.h"
#include "cash/withdraw/WithDrawalUIPanel.h"
#include "core/events/Events.h"
#include "core/text/GameEnv.h"
#include "core/time/Scheduler.h"
#include "data/state/GameState.h"
#include "data/tables/GameKeys.h"
#include "events/CashEvents.h"
#include "events/ProgressionEvents.h"
#include "platform/ads/Advertisement.h"
#include "platform/launch/WechatUIPanel.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

constexpr float kCashRefreshSeconds = 0.1f;
/// The code of a withdrawal that got no readable answer.
constexpr int kNoAnswer = -1;
/// The server's list of rows gets no answer for a refusal or a reply that cannot be read.
constexpr float kCheckSeconds = 10;

bool IsStep(int kind) {
    return kind == static_cast<int>(EWithdrawKind::STEP);
}

/// Without an answer, or with an empty one, the account keeps the records that it has.
void FetchRecords() {
    const auto receive = [](bool ok, int /*code*/, const CashCommonState::Withdrawals& records) {
        if (ok && !records.empty())
            GameCashState::Instance().SetWithDrawList(records);
    };
    const GameCashState& cash = GameCashState::Instance();
    GameCashNetwork::Instance()->ListUserWithDraw(receive, cash.UserId(), cash.OpenId(), 0, 0);
}

// The callback may be empty, as it is for failures, where nothing follows the dialog.
void ShowOutcome(std::string_view text, HintCallback onDismissed) {
    CommonHintUtil::ShowDialog(text, GameEnv::GetStringEx(GameKeys::KEY_WITHDRAW_TITLE), DialogType::SURE,
                               std::move(onDismissed));
}

// The text depends on whether the money has been paid already or the application still awaits
// examination. The advertisement follows when the dialog is dismissed, whatever the choice was.
void ShowSuccess(bool autopay) {
    const char* key = autopay ? GameKeys::KEY_WITHDRAW_SUCCESS_AUO : GameKeys::KEY_WITHDRAW_SUCCESS_EXAMINE;
    ShowOutcome(GameEnv::GetStringEx(key),
                [](bool) { Advertisement::Instance()->ShowInterstitialImageAd({}, "提现成功"); });
}

} // namespace

bool WithDrawModule::Initialize() {
    // If the base fails, no handler is registered, so events do not reach a module that is not set
    // up.
    if (!GameModuleBase::Initialize())
        return false;
    Events<DataGoldChangedEvent>::Register({this, &WithDrawModule::OnGoldChanged});
    Events<WithDrawalSucceedEvent>::Register({this, &WithDrawModule::OnWithDrawSucceed});
    Events<WithDrawalReachEvent>::Register({this, &WithDrawModule::OnWithDrawReach});
    return true;
}

void WithDrawModule::Finalise() {
    // Each delegate names the same object and method as in Initialize. An event added there needs
    // its counterpart here, or it would keep pointing at this module.
    Events<DataGoldChangedEvent>::Unregister({this, &WithDrawModule::OnGoldChanged});
    Events<WithDrawalSucceedEvent>::Unregister({this, &WithDrawModule::OnWithDrawSucceed});
    Events<WithDrawalReachEvent>::Unregister({this, &WithDrawModule::OnWithDrawReach});
    GameModuleBase::Finalise();
}

void WithDrawModule::OnEnterGame() {
    // On a new day the counts go back to 0 before the rows are initialised and judged below, so
    // that yesterday's withdrawals do not count against today.
    if (GameState::Instance().IsCrossDayLogin()) {
        m_pTypeWithAbles.clear();
        for (const auto& type : m_pTypeDrawalItems)
            GameCashState::Instance().SetWithdrawedCount(type->GetId(), 0);
    }
    for (const auto& type : m_pTypeDrawalItems) {
        type->Initialize();
        if (type->IsCanWithDraw())
            m_pTypeWithAbles.insert(type->GetId());
    }

    // All steps are initialised before any is judged, because whether a step is open depends on
    // the one before it as well.
    for (const auto& step : m_pStepDrawalItems)
        step->Initialize();
    for (const auto& step : OpenSteps()) {
        if (step->IsCanWithDraw())
            m_pStepWithAbles.insert(step->GetId());
    }
    FetchRecords();
}

std::vector<Handle<StepWithDrawalModel>> WithDrawModule::OpenSteps() const {
    std::vector<Handle<StepWithDrawalModel>> steps;
    for (int position = 0; const auto& step : m_pStepDrawalItems) {
        // The position must advance for every step, done or not, to stay in line with the list. It
        // does so because the left side of the && is evaluated each time; with the operands
        // swapped, a done step would be skipped in the count. With the first step done and the
        // second not, the second is returned and the third is not.
        if (WithdrawStepIsPrevDoneByIndex(position++) && !step->IsDone())
            steps.emplace_back(step.get());
    }
    return steps;
}

bool WithDrawModule::IsCanWithdrawStep(int id) const {
    const Handle<StepWithDrawalModel> step = FindStepWithdrawalModel(id);
    // An unknown id gives an empty handle and therefore false. Having enough for the step is not
    // sufficient: its predecessor must be done too.
    return step && step->IsCanWithDraw() && WithdrawStepPrevIsDone(id);
}

void WithDrawModule::OnGoldChanged(const DataGoldChangedEvent&) {
    for (const auto& step : OpenSteps()) {
        step->CheckWithDraw();
        // A step reports itself only once, but may have lost its badge since to the price of the step before it.
        if (step->IsCanWithDraw() && m_pStepWithAbles.insert(step->GetId()).second)
            Events<WithDrawalStateChangeEvent>::Fire();
    }
}

void WithDrawModule::OnWithDrawReach(const WithDrawalReachEvent& event) {
    const bool isStep = IsStep(event.Kind);
    (isStep ? m_pStepWithAbles : m_pTypeWithAbles).insert(event.ID);

    GameCashState& cash = GameCashState::Instance();
    const int autoShowId = isStep ? m_nStepAutoShowWithDrawId : m_nTypeAutoShowWithDrawId;
    // The panel opens by itself for one chosen row of each kind, and once only: the mark is stored
    // before the panel is requested, so a repeated event finds it.
    if (event.ID == autoShowId && !cash.IsShowedTipWithDrawal(event.ID)) {
        cash.SetShowedWithDrawal(event.ID);
        PanelManager::OpenPanelAsync<WithDrawalUIPanel>({}, std::make_shared<WithDrawalUIModel>(!isStep, true));
    }
    Events<WithDrawalStateChangeEvent>::Fire();
}

void WithDrawModule::OnWithDrawSucceed(const WithDrawalSucceedEvent& event) {
    if (IsStep(event.Kind)) {
        m_pStepWithAbles.erase(event.ID);
        const int next = FindWithdrawStepIndex(event.ID) + 1;
        // The last step has no successor: of three steps, index 2 gives 3, which is out of range.
        // An index of -1 gives 0 and is turned away as well, so that an unknown id does not put
        // the first step into the set.
        if (next > 0 && next < std::ssize(m_pStepDrawalItems)) {
            if (const auto& step = m_pStepDrawalItems[static_cast<size_t>(next)]; step->IsCanWithDraw())
                m_pStepWithAbles.insert(step->GetId());
        }
    } else {
        // The types share one cash balance, so a withdrawal of one can put others out of reach.
        // The whole set is therefore rebuilt, not just the one id removed.
        m_pTypeWithAbles.clear();
        for (const auto& type : m_pTypeDrawalItems) {
            if (!type->IsDone() && type->IsCanWithDraw())
                m_pTypeWithAbles.insert(type->GetId());
        }
        Scheduler::Get().AddOnceTimer(kCashRefreshSeconds, [] { Events<DataCashPointChangeEvent>::Fire(); });
    }
    Events<WithDrawalStateChangeEvent>::Fire();
}

void WithDrawModule::DoWithdrawStep(int id, int platform) {
    // A step that is not available is ignored silently, while DoWithdrawType shows a tip.
    if (!IsCanWithdrawStep(id))
        return;
    const Handle<StepWithDrawalModel> step = FindStepWithdrawalModel(id);
    DoWithdraw(id, step->Withdraw(), platform, EWithdrawKind::STEP, step->MoneyType(),
               {this, &WithDrawModule::OnStepAnswered});
}

void WithDrawModule::DoWithdrawType(int id, int platform) {
    const Handle<TypeWithDrawalModel> type = FindTypeWithdrawalModel(id);
    if (!type || !type->IsCanWithDraw()) {
        CommonHintUtil::ShowTips(GameEnv::GetStringEx(GameKeys::KEY_WITHDRAW_SUBMIT_FAIL));
        return;
    }
    // This must come before sending: an earlier application for this type may have succeeded
    // without the answer arriving, and a second one could pay again.
    if (m_pUnsureTypes.contains(id))
        return CheckUnsureType(id, platform);
    DoWithdraw(id, type->Withdraw(), platform, EWithdrawKind::TYPE, type->MoneyType(),
               {this, &WithDrawModule::OnTypeAnswered});
}

void WithDrawModule::CheckUnsureType(int id, int platform) {
    // One check runs at a time, and further taps are ignored while it does. As the list may never
    // be answered, the timer below frees the flag after ten seconds; otherwise one lost answer
    // would block all later checks.
    if (std::exchange(m_bCheckingType, true))
        return;
    // The number ties a timer and an answer to their own check. If check 1 is answered after 2
    // seconds and check 2 starts at 5, the timer of check 1 still fires at 10, sees 1 against 2
    // and leaves the flag alone.
    const int check = ++m_nTypeChecks;
    Scheduler::Get().AddOnceTimer(kCheckSeconds, {this, [this, check] {
                                                      if (check == m_nTypeChecks)
                                                          m_bCheckingType = false;
                                                  }});
    const auto receive = [this, id, platform, check](bool ok, int, const std::vector<WithDrawAvailable>& rows) {
        // An answer counts only for the latest check, and only while it is still waiting. One that
        // arrives after the time-out finds the flag cleared and is dropped, even if no newer check
        // has begun.
        if (check != m_nTypeChecks || !std::exchange(m_bCheckingType, false))
            return;
        // The type stays among the unsure ones, so the next attempt asks the server again.
        if (!ok)
            return ShowOutcome(GameServerError::GetErrorString(kNoAnswer, ""), {});
        // The id must go before DoWithdrawType is called below, which would otherwise come
        // straight back to this check.
        m_pUnsureTypes.erase(id);
        const auto row = std::ranges::find(rows, id, &WithDrawAvailable::wd_type);
        // More withdrawals on the server than in the local count mean that the unanswered one went
        // through. With 2 known here, a server count of 3 books it; a count of 2, or no row at
        // all, sends the application again.
        if (row != rows.end() && row->total_count > GameCashState::Instance().GetWithdrawedTotalCount(id))
            return BookUnansweredType(id);
        DoWithdrawType(id, platform);
    };
    const GameCashState& cash = GameCashState::Instance();
    GameCashNetwork::Instance()->ListUserAvailableWithDraw({this, receive}, cash.UserId(), cash.OpenId(),
                                                           static_cast<int>(EWithdrawKind::TYPE));
}

/// As its answer would have: the balance falls by the price, which the next account from the server confirms.
void WithDrawModule::BookUnansweredType(int id) {
    const Handle<TypeWithDrawalModel> type = FindTypeWithdrawalModel(id);
    GameCashState& cash = GameCashState::Instance();
    cash.SetWithdrawSuccessTimes(cash.WithdrawSuccessTimes() + 1);
    cash.SubCashPoint(type->TargetValue());
    OnTypeAnswered(id, true);
    FetchRecords();
    // There was no answer to say whether the money has been paid, so the row's own setting chooses
    // the text.
    ShowSuccess(type->AutoPay());
}

void WithDrawModule::DoWithdraw(int drawid, float drawal, int platform, EWithdrawKind kind, int moneyType,
                                Delegate<void(int id, bool ok)> cb) {
    // Without a WeChat login nothing is sent and `cb` is not called; the player has to apply again
    // after logging in.
    if (!GameCashState::Instance().IsWechatLogin()) {
        PanelManager::OpenPanelAsync<WechatUIPanel>();
        return;
    }
    const auto receive = [=, this](bool ok, int id, float /*amount*/, int code, const std::string& message,
                                   bool autopay) {
        // The step was already booked, so leaving here keeps the success count from rising twice
        // and the gold from being taken again in OnStepAnswered.
        if (ok && kind == EWithdrawKind::STEP && WithdrawStepIsDone(id))
            return; // The server has confirmed a repeated application.
        // With this code the server may or may not have carried out the application. Other codes
        // are clear refusals, after which the type can simply be sent again.
        if (!ok && code == kNoAnswer && kind == EWithdrawKind::TYPE)
            m_pUnsureTypes.insert(id);
        if (ok) {
            GameCashState& cash = GameCashState::Instance();
            cash.SetWithdrawSuccessTimes(cash.WithdrawSuccessTimes() + 1);
            if (autopay)
                Events<WithDrawalPaySucceedEvent>::Fire({moneyType, id, drawal});
        }
        // The books are brought up to date before the dialog appears, so the player sees the
        // message on top of the new state.
        cb(id, ok);
        if (ok)
            ShowSuccess(autopay);
        else
            ShowOutcome(GameServerError::GetErrorString(code, message), {});
    };
    GameCashState::Instance().WithDrawal({this, receive}, drawid, drawal, platform, static_cast<int>(kind), moneyType);
}

void WithDrawModule::OnStepAnswered(int id, bool ok) {
    const Handle<StepWithDrawalModel> step = FindStepWithdrawalModel(id);
    if (!ok || !step)
        return;
    // The step is marked first because OpenSteps leaves out done steps: a gold change that is
    // handled while DecGold runs then judges the following step and not this one.
    step->SetDone();
    GameState::Instance().DecGold(step->Cost());

    // Those who heard of the success judged the later steps with gold that has now been spent.
    std::erase_if(m_pStepWithAbles, [this](int badged) { return !IsCanWithdrawStep(badged); });
    Events<WithDrawalStateChangeEvent>::Fire();
}

void WithDrawModule::OnTypeAnswered(int id, bool ok) {
    // A failure changes nothing, so the row stays as it was and the player can try again.
    if (const Handle<TypeWithDrawalModel> type = FindTypeWithdrawalModel(id); ok && type)
        type->SetDone();
}

} // namespace qv
