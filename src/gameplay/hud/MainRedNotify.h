#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/widgets/Badge.h"

namespace qv {

class HookModule;
class LotteryModule;
class SuperMinerModule;
class TaskModule;
class WithDrawModule;
struct HookBtnStateChangeEvent;
struct WithDrawalStateChangeEvent;

/// The HUD's red dots: one for each feature, shown while that has something to collect.
class MainRedNotify final : public Component {
public:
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
    template <class Event>
    void OnTaskEvent(const Event&) {
        RefreshTask();
    }
    void RefreshLottery();
    template <class Event>
    void OnLotteryEvent(const Event&) {
        RefreshLottery();
    }
    void RefreshWithdrawal();
    void OnWithDrawalStateChange(const WithDrawalStateChangeEvent&) { RefreshWithdrawal(); }
    void RefreshSuperMiner();
    template <class Event>
    void OnSuperMinerEvent(const Event&) {
        RefreshSuperMiner();
    }

    Handle<Badge> Hookbadge;
    Handle<Badge> Taskbadge;
    Handle<Badge> Lotterybadge;
    Handle<Badge> SuperMinerbadge;
    Handle<SceneObject> redpackNotify;
    Handle<SceneObject> goldNotify;

    Handle<HookModule> m_hookModule;
    Handle<TaskModule> m_taskModule;
    Handle<LotteryModule> m_lotteryModule;
    Handle<WithDrawModule> m_withdrawModule;
    Handle<SuperMinerModule> m_superMinerModule;
};

} // namespace qv
