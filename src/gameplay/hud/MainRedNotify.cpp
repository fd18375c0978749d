/*
 * Lights or hides the HUD's markers by what five modules report. The first frame looks up the
 * modules, refreshes the markers and then registers for events; from there each handler calls its
 * feature's refresh again. A refresh asks the module for its present state and takes nothing from
 * the event, so it does not matter which event led to it. OnDestroy undoes the registrations.
 */
#include "gameplay/hud/MainRedNotify.h"

#include "cash/withdraw/WithDrawModule.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "events/CashEvents.h"
#include "events/ProgressionEvents.h"
#include "progression/dispatch/HookModule.h"
#include "progression/lottery/LotteryModule.h"
#include "progression/superminer/SuperMinerModule.h"
#include "progression/tasks/TaskModule.h"

namespace qv {

void MainRedNotify::OnFirstFrame() {
    // Looked up before the refreshes, which skip a feature whose module handle is empty.
    m_hookModule = GameApp::GetModule<HookModule>();
    m_taskModule = GameApp::GetModule<TaskModule>();
    m_lotteryModule = GameApp::GetModule<LotteryModule>();
    m_withdrawModule = GameApp::GetModule<WithDrawModule>();
    m_superMinerModule = GameApp::GetModule<SuperMinerModule>();
    // Events only tell of later changes. Without this pass the markers would keep the state they
    // were loaded with until the first event.
    RefreshDispatch();
    RefreshLottery();
    RefreshTask();
    RefreshWithdrawal();
    RefreshSuperMiner();
    // Each registration has its counterpart in OnDestroy, so a new event needs a line in both
    // places.
    Events<HookBtnStateChangeEvent>::Register({this, &MainRedNotify::OnHookBtnStateChangeEvent});
    Events<TaskDoneEvent>::Register({this, &MainRedNotify::OnTaskDoneEvent});
    Events<TaskValueChangedEvent>::Register({this, &MainRedNotify::OnTaskValueChangeEvent});
    Events<TaskCompletedEvent>::Register({this, &MainRedNotify::OnTaskCompletedEvent});
    Events<RedpacketLotteryTimesEvent>::Register({this, &MainRedNotify::OnRedpacketLotteryTimesEvent});
    Events<DataLeveChangedEvent>::Register({this, &MainRedNotify::OnDataLeveChangedEvent});
    Events<DataRaffleTicketNumChangeEvent>::Register({this, &MainRedNotify::OnDataRaffleTicketNumChangeEvent});
    Events<WithDrawalStateChangeEvent>::Register({this, &MainRedNotify::OnWithDrawalStateChange});
    Events<SuperMinerTaskProgressChanged>::Register({this, &MainRedNotify::OnSuperMinerTaskProgressChangedEvent});
    Events<SuperMinerTaskCompletedEvent>::Register({this, &MainRedNotify::OnSuperMinerTaskCompletedEvent});
    Events<SuperMinerTaskReceivedEvent>::Register({this, &MainRedNotify::OnSuperMinerTaskReceivedEvent});
}

void MainRedNotify::OnDestroy() {
    // Names the same object and method as the registration did, so that events stop reaching this
    // component when it goes.
    Events<HookBtnStateChangeEvent>::Unregister({this, &MainRedNotify::OnHookBtnStateChangeEvent});
    Events<TaskDoneEvent>::Unregister({this, &MainRedNotify::OnTaskDoneEvent});
    Events<TaskValueChangedEvent>::Unregister({this, &MainRedNotify::OnTaskValueChangeEvent});
    Events<TaskCompletedEvent>::Unregister({this, &MainRedNotify::OnTaskCompletedEvent});
    Events<RedpacketLotteryTimesEvent>::Unregister({this, &MainRedNotify::OnRedpacketLotteryTimesEvent});
    Events<DataLeveChangedEvent>::Unregister({this, &MainRedNotify::OnDataLeveChangedEvent});
    Events<DataRaffleTicketNumChangeEvent>::Unregister({this, &MainRedNotify::OnDataRaffleTicketNumChangeEvent});
    Events<WithDrawalStateChangeEvent>::Unregister({this, &MainRedNotify::OnWithDrawalStateChange});
    Events<SuperMinerTaskProgressChanged>::Unregister({this, &MainRedNotify::OnSuperMinerTaskProgressChangedEvent});
    Events<SuperMinerTaskCompletedEvent>::Unregister({this, &MainRedNotify::OnSuperMinerTaskCompletedEvent});
    Events<SuperMinerTaskReceivedEvent>::Unregister({this, &MainRedNotify::OnSuperMinerTaskReceivedEvent});
}

void MainRedNotify::RefreshDispatch() {
    // Only the module is checked, so the badge has to be assigned wherever the module exists.
    if (m_hookModule)
        Hookbadge->Object().SetActive(m_hookModule->CanAcceptReward());
}

void MainRedNotify::RefreshLottery() {
    // Either kind of draw lights it: without a cash draw, unused gold draws are enough. It goes
    // dark when both are out.
    if (m_lotteryModule)
        Lotterybadge->Object().SetActive(m_lotteryModule->CanDrawCash() || !m_lotteryModule->GoldLotteryUseCompleted());
}

void MainRedNotify::RefreshTask() {
    if (m_taskModule)
        Taskbadge->Object().SetActive(m_taskModule->GetRewardAbleCount() > 0);
}

void MainRedNotify::RefreshWithdrawal() {
    if (!m_withdrawModule)
        return;
    // The two markers are independent and each may be absent; a missing one does not keep the
    // other from being set.
    if (redpackNotify)
        redpackNotify->SetActive(m_withdrawModule->HasTypeWithdrawAble());
    if (goldNotify)
        goldNotify->SetActive(m_withdrawModule->HasStepWithdrawAble());
}

void MainRedNotify::RefreshSuperMiner() {
    if (m_superMinerModule)
        SuperMinerbadge->Object().SetActive(m_superMinerModule->AnyRewardsCanGet());
}

} // namespace qv
