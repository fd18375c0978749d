/*
 * Builds the task models from the table, decides which days are open, and pays out task rewards.
 * Entering the game fills one owning list and two indexes over it, by id and by day, which the
 * queries read. GetReward checks a claim and either pays at once or asks the server first; both
 * ways end in GetRewardByCongraUI, which marks the task received before anything is shown.
 */
#include "progression/superminer/SuperMinerModule.h"

#include "cash/account/GameCashRewardFormula.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "core/events/Events.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/ItemConfigLoader.h"
#include "events/ProgressionEvents.h"
#include "events/types/EEffectType.h"
#include "platform/ads/Advertisement.h"
#include "progression/rewards/RewardItemModule.h"
#include "ui/screens/CongraUIModule.h"

namespace qv {
namespace {

constexpr int kDaysOpenAtFirst = 4;

} // namespace

void SuperMinerModule::OnEnterGame() {
    // Registered before the table check, so it pairs with OnExitGame even when there is no table.
    Events<SuperMinerTaskCompletedEvent>::Register({this, &SuperMinerModule::OnSuperMinerTaskCompleted});
    cfgLoader = ConfigManager::Get<SuperminerCfgLoader>();
    configLoader = ConfigManager::Get<ItemConfigLoader>();
    if (!cfgLoader)
        return;

    superMinerTasks.clear();
    superMinerTasksByDay.clear();
    m_pModels.clear();
    for (const CfgPtr<Superminercfg>& row : cfgLoader->GetList()) {
        // The list owns the models through pointers, so the handles in both indexes stay valid
        // while it grows.
        SuperMinerModel* task = m_pModels.emplace_back(std::make_unique<SuperMinerModel>()).get();
        task->Initalize(row);
        // With a duplicate id the first row wins here, while the day's list still gets both.
        superMinerTasks.try_emplace(row->superminer_id, task);
        superMinerTasksByDay[row->superminer_day].emplace_back(task);
    }
}

void SuperMinerModule::OnExitGame() {
    Events<SuperMinerTaskCompletedEvent>::Unregister({this, &SuperMinerModule::OnSuperMinerTaskCompleted});
}

int SuperMinerModule::GetLoginOpenDay() {
    // For example, 2 login days give 4, 5 give 5, and 9 give 7.
    return std::clamp(GameState::Instance().LoginDays(), kDaysOpenAtFirst, kLastDay);
}

int SuperMinerModule::GetCurOpenDay() const {
    int receivedDays = 0;
    // Counts fully received days from day 1 and stops at the first gap. With days 1 to 3 received
    // and 4 logins, the result is max(4, 3 + 2) = 5. The bound ends the count at 5, so the sum
    // can't pass 7.
    while (receivedDays + kDaysAhead < kLastDay && DayTaskRecived(receivedDays + 1))
        ++receivedDays;
    return std::max(GetLoginOpenDay(), receivedDays + kDaysAhead);
}

const SuperMinerModule::Tasks& SuperMinerModule::GetTaskModelsByDays(int day) const {
    // Static, because the result is returned by reference and must outlive the call.
    static const Tasks kNone;
    const auto tasks = superMinerTasksByDay.find(std::min(day, kLastDay));
    return tasks == superMinerTasksByDay.end() ? kNone : tasks->second;
}

Handle<SuperMinerModel> SuperMinerModule::GetTaskCfgById(int taskId) const {
    const auto task = superMinerTasks.find(taskId);
    return task == superMinerTasks.end() ? nullptr : task->second;
}

bool SuperMinerModule::DayTaskRecived(int day) const {
    // A day without tasks counts as received, since all_of is true for an empty list.
    return std::ranges::all_of(GetTaskModelsByDays(day), &SuperMinerModel::IsReceived);
}

bool SuperMinerModule::DayRewardsCanGet(int day) const {
    return std::ranges::any_of(GetTaskModelsByDays(day), &SuperMinerModel::CanReceive);
}

bool SuperMinerModule::AnyRewardsCanGet() const {
    for (int day = kMilestoneDay, openDay = GetCurOpenDay(); day <= openDay; ++day) {
        if (DayRewardsCanGet(day))
            return true;
    }
    return false;
}

void SuperMinerModule::GetReward(int taskId, Action getCallback) {
    // An empty callback keeps the earlier one. This comes before the checks, so the callback is
    // replaced even when the claim is then ignored.
    if (getCallback)
        getReward = std::move(getCallback);
    const Handle<SuperMinerModel> task = GetTaskCfgById(taskId);
    if (!task || !task->CanReceive() || m_pClaiming.contains(taskId))
        return;
    const CfgPtr<ItemConfig> item = configLoader->GetCfg(task->Superminer_rewardtype());
    if (!item)
        return;

    if (item->item_type == static_cast<int>(EEffectType::REDPACKET) && GameCashConfigs::Instance().All_AD_Show)
        ClaimFromServer(*task, item->item_type);
    else
        GetRewardByCongraUI(*task, item->item_type);
}

void SuperMinerModule::ClaimFromServer(const SuperMinerModel& task, int rewardType) {
    const int taskId = task.Superminer_id();
    const auto answered = [this, taskId, rewardType](bool valid, double /*money*/, double /*ticket*/) {
        // Erased whatever the answer, so a refused claim can be tried again.
        m_pClaiming.erase(taskId);
        if (valid)
            GetRewardByCongraUI(*GetTaskCfgById(taskId), rewardType);
    };
    // Inserted before the request, or an answer that came during the call would find nothing to
    // erase and the id would stay blocked.
    m_pClaiming.insert(taskId);
    GameCashState::Instance().GetServerReward(ServerRewardType::FIX_VALUE, task.Superminer_serverid(), {this, answered},
                                              GameCashRewardFormula::CashPointToCash(task.Superminer_rewardnumber()));
}

void SuperMinerModule::GetRewardByCongraUI(SuperMinerModel& task, int rewardType) {
    // Comes before the callback, so that a screen which refreshes there already sees the task as
    // received.
    task.SetReceived();
    getReward();

    Action handler;
    if (rewardType == static_cast<int>(EEffectType::SUPERMINERPOINT))
        handler = [] { Advertisement::Instance()->ShowInterstitialImageAd({}, "超级矿工训练点数"); };
    const RewardPtr reward =
        RewardItemModule::RewardNoPresent(EFunctionId::FUNCTION_ID_MINER, rewardType, task.Superminer_rewardnumber());
    CongraUIModule::Instance()->OpenCommonRewardPanel(
        {}, std::make_shared<CongraUIModel>(CongraUIModel::Rewards{reward}, handler));
}

void SuperMinerModule::OnSuperMinerTaskCompleted(const SuperMinerTaskCompletedEvent&) {
    GameState& state = GameState::Instance();
    for (int day = 1; day <= kLastDay; ++day) {
        // The saved mark keeps a day from being announced twice.
        if (state.HasDaysUploaded(day) || !DayTaskRecived(day))
            continue;
        Events<SuperMinerCompleteDaysEvent>::Fire({day});
        state.SaveUploadDaysTasksDone(day);
    }
}

} // namespace qv
