/*
 * Keeps the HUD's reminder markers in step with the modules behind them. The markers are reached
 * by name through Fields, while the modules are looked up on the first frame. Each event handler
 * ignores the content of its event and calls the refresh of its feature, so several events can
 * share one refresh.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/widgets/Badge.h"

namespace qv {

// Declarations are enough here, as the class holds modules by handle and takes events by
// reference. The full definitions are needed where the methods are implemented.
class HookModule;
class LotteryModule;
class SuperMinerModule;
class TaskModule;
class WithDrawModule;
struct DataLeveChangedEvent;
struct DataRaffleTicketNumChangeEvent;
struct HookBtnStateChangeEvent;
struct RedpacketLotteryTimesEvent;
struct SuperMinerTaskCompletedEvent;
struct SuperMinerTaskProgressChanged;
struct SuperMinerTaskReceivedEvent;
struct TaskCompletedEvent;
struct TaskDoneEvent;
struct TaskValueChangedEvent;
struct WithDrawalStateChangeEvent;

/// The HUD's red dots: one for each feature, shown while that has something to collect.
class MainRedNotify final : public Component {
public:
    // The class assigns none of these handles itself; they are offered to the outside under the
    // names given here.
    static void Fields(auto&& field) {
        field("Hookbadge", &MainRedNotify::Hookbadge);
        field("Taskbadge", &MainRedNotify::Taskbadge);
        field("Lotterybadge", &MainRedNotify::Lotterybadge);
        field("SuperMinerbadge", &MainRedNotify::SuperMinerbadge);
        field("redpackNotify", &MainRedNotify::redpackNotify);
        field("goldNotify", &MainRedNotify::goldNotify);
    }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void RefreshDispatch();
    void OnHookBtnStateChangeEvent(const HookBtnStateChangeEvent&) { RefreshDispatch(); }
    void RefreshTask();
    void OnTaskDoneEvent(const TaskDoneEvent&) { RefreshTask(); }
    void OnTaskValueChangeEvent(const TaskValueChangedEvent&) { RefreshTask(); }
    /// A task's progress is told before the task counts as completed.
    void OnTaskCompletedEvent(const TaskCompletedEvent&) { RefreshTask(); }
    void RefreshLottery();
    // Three events share this refresh, which works out the whole lottery condition again whichever
    // of them arrives.
    void OnRedpacketLotteryTimesEvent(const RedpacketLotteryTimesEvent&) { RefreshLottery(); }
    void OnDataLeveChangedEvent(const DataLeveChangedEvent&) { RefreshLottery(); }
    void OnDataRaffleTicketNumChangeEvent(const DataRaffleTicketNumChangeEvent&) { RefreshLottery(); }
    void RefreshWithdrawal();
    void OnWithDrawalStateChange(const WithDrawalStateChangeEvent&) { RefreshWithdrawal(); }
    void RefreshSuperMiner();
    void OnSuperMinerTaskProgressChangedEvent(const SuperMinerTaskProgressChanged&) { RefreshSuperMiner(); }
    void OnSuperMinerTaskCompletedEvent(const SuperMinerTaskCompletedEvent&) { RefreshSuperMiner(); }
    void OnSuperMinerTaskReceivedEvent(const SuperMinerTaskReceivedEvent&) { RefreshSuperMiner(); }

    Handle<Badge> Hookbadge;
    Handle<Badge> Taskbadge;
    Handle<Badge> Lotterybadge;
    Handle<Badge> SuperMinerbadge;
    // Unlike the badges above, these two may stay empty: RefreshWithdrawal checks each before use.
    Handle<SceneObject> redpackNotify;
    Handle<SceneObject> goldNotify;

    // Empty until OnFirstFrame. A refresh whose module is missing leaves its marker as it was.
    Handle<HookModule> m_hookModule;
    Handle<TaskModule> m_taskModule;
    Handle<LotteryModule> m_lotteryModule;
    Handle<WithDrawModule> m_withdrawModule;
    Handle<SuperMinerModule> m_superMinerModule;
};

} // namespace qv
