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
    m_hookModule = GameApp::GetModule<HookModule>();
    m_taskModule = GameApp::GetModule<TaskModule>();
    m_lotteryModule = GameApp::GetModule<LotteryModule>();
    m_withdrawModule = GameApp::GetModule<WithDrawModule>();
    m_superMinerModule = GameApp::GetModule<SuperMinerModule>();
    RefreshDispatch();
    RefreshLottery();
    RefreshTask();
    RefreshWithdrawal();
    RefreshSuperMiner();
    Events<HookBtnStateChangeEvent>::Register({this, &MainRedNotify::OnHookBtnStateChangeEvent});
    Events<TaskDoneEvent>::Register({this, &MainRedNotify::OnTaskEvent<TaskDoneEvent>});
    Events<TaskValueChangedEvent>::Register({this, &MainRedNotify::OnTaskEvent<TaskValueChangedEvent>});
    Events<TaskCompletedEvent>::Register({this, &MainRedNotify::OnTaskEvent<TaskCompletedEvent>});
    Events<RedpacketLotteryTimesEvent>::Register({this, &MainRedNotify::OnLotteryEvent<RedpacketLotteryTimesEvent>});
    Events<DataLeveChangedEvent>::Register({this, &MainRedNotify::OnLotteryEvent<DataLeveChangedEvent>});
    Events<DataRaffleTicketNumChangeEvent>::Register(
        {this, &MainRedNotify::OnLotteryEvent<DataRaffleTicketNumChangeEvent>});
    Events<WithDrawalStateChangeEvent>::Register({this, &MainRedNotify::OnWithDrawalStateChange});
    Events<SuperMinerTaskProgressChanged>::Register(
        {this, &MainRedNotify::OnSuperMinerEvent<SuperMinerTaskProgressChanged>});
    Events<SuperMinerTaskCompletedEvent>::Register(
        {this, &MainRedNotify::OnSuperMinerEvent<SuperMinerTaskCompletedEvent>});
    Events<SuperMinerTaskReceivedEvent>::Register(
        {this, &MainRedNotify::OnSuperMinerEvent<SuperMinerTaskReceivedEvent>});
}

void MainRedNotify::OnDestroy() {
    Events<HookBtnStateChangeEvent>::Unregister({this, &MainRedNotify::OnHookBtnStateChangeEvent});
    Events<TaskDoneEvent>::Unregister({this, &MainRedNotify::OnTaskEvent<TaskDoneEvent>});
    Events<TaskValueChangedEvent>::Unregister({this, &MainRedNotify::OnTaskEvent<TaskValueChangedEvent>});
    Events<TaskCompletedEvent>::Unregister({this, &MainRedNotify::OnTaskEvent<TaskCompletedEvent>});
    Events<RedpacketLotteryTimesEvent>::Unregister({this, &MainRedNotify::OnLotteryEvent<RedpacketLotteryTimesEvent>});
    Events<DataLeveChangedEvent>::Unregister({this, &MainRedNotify::OnLotteryEvent<DataLeveChangedEvent>});
    Events<DataRaffleTicketNumChangeEvent>::Unregister(
        {this, &MainRedNotify::OnLotteryEvent<DataRaffleTicketNumChangeEvent>});
    Events<WithDrawalStateChangeEvent>::Unregister({this, &MainRedNotify::OnWithDrawalStateChange});
    Events<SuperMinerTaskProgressChanged>::Unregister(
        {this, &MainRedNotify::OnSuperMinerEvent<SuperMinerTaskProgressChanged>});
    Events<SuperMinerTaskCompletedEvent>::Unregister(
        {this, &MainRedNotify::OnSuperMinerEvent<SuperMinerTaskCompletedEvent>});
    Events<SuperMinerTaskReceivedEvent>::Unregister(
        {this, &MainRedNotify::OnSuperMinerEvent<SuperMinerTaskReceivedEvent>});
}

void MainRedNotify::RefreshDispatch() {
    if (m_hookModule)
        Hookbadge->Object().SetActive(m_hookModule->CanAcceptReward());
}

void MainRedNotify::RefreshLottery() {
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
