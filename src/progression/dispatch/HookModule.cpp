/*
 * Keeps the areas' models in step with the saved state, the config tables and the server's clock.
 * Entering the game fetches the tables and builds a model for each area from its saved level and
 * count. An area's state is then worked out from its saved start time, so timers need no saving:
 * they are set up again from what is left. Views change the models through this class, and the
 * models report back to the views.
 */
#include "progression/dispatch/HookModule.h"

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "data/tables/ItemConfigLoader.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/scene/LevelScene.h"

namespace qv {
namespace {

// A saved level below 1 reads as 1, so a new player starts with the first row.
int SavedLevel(int area) {
    return std::max(GameState::Instance().GetHookLevel(area), 1);
}

} // namespace

void HookModule::Finalise() {
    GameModuleBase::Finalise();
    Events<EnterGameEvent>::Unregister({this, &HookModule::OnEnterGameEvent});
}

// Unregistering first keeps a second entry into the game from leaving the handler registered
// twice.
void HookModule::OnEnterGame() {
    // Registered during the fire, it runs in this same entry, after every module has entered.
    Events<EnterGameEvent>::Unregister({this, &HookModule::OnEnterGameEvent});
    Events<EnterGameEvent>::Register({this, &HookModule::OnEnterGameEvent});

    m_pHookCfgLoader = ConfigManager::Get<HookConfigLoader>();
    m_pItemConfigLoader = ConfigManager::Get<ItemConfigLoader>();
    InitHookModel();
}

void HookModule::OnEnterGameEvent(const EnterGameEvent&) {
    if (!GameState::Instance().IsCrossDayLogin())
        return;
    // The reset has to precede the rebuild, which copies the saved counts into new models.
    GameState::Instance().CrossDayResetHookCount();
    InitHookModel();
}

void HookModule::InitHookModel() {
    GameState& state = GameState::Instance();
    state.ReadHookInfos();
    m_pHookModels.clear();
    for (const int area : m_pHookCfgLoader->GetAllHookArea()) {
        const int level = SavedLevel(area);
        const CfgPtr<HookConfig> row = RequireRow(area, level);
        const int count = state.GetHookCount(area);

        // The model joins the list and gets its row before `GetHookTimeOffect` below, which finds
        // it through `GetHookModel` by the area in that row.
        HookModel& model = *m_pHookModels.emplace_back(std::make_shared<HookModel>());
        model.Initaize(row);
        model.UpdateHookLevel(level);
        // A saved -1 stands for no count and takes the row's daily number; a saved 0 stays 0, with
        // no dispatches left.
        model.UpdateHookCount(count == -1 ? row->hook_frequency : count);
        // On a rebuild, an earlier timer for the area stays and this request is dropped. That
        // timer looks the model up only when it fires, so it reaches the new one.
        if (const int64_t left = GetHookTimeOffect(area, level); left > 0)
            FinishAfter(area, left);
    }
}

std::shared_ptr<HookModel> HookModule::GetHookModel(int hookarea) const {
    const auto found = std::ranges::find(m_pHookModels, hookarea, &HookModel::HKArea);
    return found == m_pHookModels.end() ? nullptr : *found;
}

// A start of 0 means that nothing was dispatched. With a `hook_time` of 30 the duration is 1800
// seconds: started at 10000 and asked at 10600, it has 1200 left and is ADDSPEED; from 11800 on it
// has 0 left and is ACCEPT.
int64_t HookModule::GetHookTimeOffect(int area, int hooklevel) {
    const int64_t start = GameState::Instance().GetHookDispatchStartTime(area);
    const int64_t duration = int64_t{RequireRow(area, hooklevel)->hook_time} * 60;
    const int64_t left = start == 0 ? 0 : std::max<int64_t>(start + duration - GameTime::ServerSinceEpochSeconds(), 0);

    using enum HookBtnState;
    if (const auto model = GetHookModel(area))
        model->UpdateBtnState(start == 0 ? DISPATCH : left > 0 ? ADDSPEED : ACCEPT);
    return left;
}

CfgPtr<HookConfig> HookModule::AcceptReward(int hookarea) const {
    return RequireRow(hookarea, GameState::Instance().GetDispatchLevel(hookarea));
}

void HookModule::CutDispatchStartTime(int area, int cuttime) {
    GameState::Instance().CutHookDispatchStartTime(area, cuttime);
}

int HookModule::GetCurDepth() const {
    return LevelSceneManager::Instance()->Scene()->GetDepth() / GameConfiguration::Instance().MAP_ENGINE_UNIT_PER;
}

std::vector<HookLevelUpInfo> HookModule::CheckLevelUpInfos(int curdepth) const {
    std::vector<HookLevelUpInfo> infos;
    for (const int area : m_pHookCfgLoader->GetAllHookArea()) {
        HookLevelUpInfo info{.area = area, .origionlevel = SavedLevel(area)};
        if (CanUpgradeLevel(area, curdepth, info.origionlevel, info.newlevel))
            infos.push_back(info);
    }
    return infos;
}

// Writes `level` even when the answer is false, so a caller must test the result before using it.
bool HookModule::CanUpgradeLevel(int area, int depth, int curlevel, int& level) const {
    level = m_pHookCfgLoader->GetHookLevelByDepth(area, depth);
    return level > curlevel;
}

std::string HookModule::GetRewardIcon(int rewardid) const {
    const CfgPtr<ItemConfig> item = m_pItemConfigLoader->GetCfg(rewardid);
    return item ? item->item_icon : std::string();
}

EPropsType HookModule::GetRewardType(int rewardid) const {
    // The item's own id becomes the type, which lets `HookView::AcceptClick` cast it back to an
    // id.
    if (const CfgPtr<ItemConfig> item = m_pItemConfigLoader->GetCfg(rewardid))
        return static_cast<EPropsType>(item->item_id);
    Logger::LogDebugFormat("当前奖励id有问题{0}", rewardid);
    return EPropsType::GOLD;
}

void HookModule::UpdateHookLevel(int area, int level) {
    const auto model = GetHookModel(area);
    if (!model || model->HKLevel() >= level)
        return;
    // The row goes in before the level, because setting the level calls the listener, which
    // redraws from the row at once.
    model->UpdateHookConfig(RequireRow(area, level));
    model->UpdateHookLevel(level);
    GameState::Instance().SaveHookLevel(area, level);
}

void HookModule::AddTimer(int hookarea, unsigned time, Action timeover) {
    if (TimerHandle& timer = m_pTimers[hookarea]; !timer)
        timer = Scheduler::Get().AddOnceTimer(static_cast<float>(time), {this, [timeover] { timeover(); }});
}

void HookModule::FinishAfter(int hookarea, int64_t seconds) {
    AddTimer(hookarea, static_cast<unsigned>(seconds),
             {this, [this, hookarea] { UpdateHookBtnState(hookarea, HookBtnState::ACCEPT); }});
}

void HookModule::RemoveTimer(int hookarea) {
    // Emptying the slot lets the next `AddTimer` for this area through.
    Scheduler::Get().RemoveTimer(std::exchange(m_pTimers[hookarea], nullptr));
}

void HookModule::AddHookTimer(int hookarea, unsigned time, Delegate<void(unsigned)> timeout, Action timerover) {
    // The count lives in the lambda: for 3 seconds `timeout` gets 2, 1 and 0, and `timerover`
    // follows the 0. Starting from at least 1 keeps the unsigned count from wrapping below zero.
    const auto tick = [left = std::max(time, 1u), timeout, timerover]() mutable {
        timeout(--left);
        if (left == 0)
            timerover();
    };
    if (TimerHandle& timer = m_pHookTimers[hookarea]; !timer)
        timer = Scheduler::Get().AddCountTimer(1, {this, tick}, time);
}

void HookModule::RemoveHookTimer(int hookarea) {
    Scheduler::Get().RemoveTimer(std::exchange(m_pHookTimers[hookarea], nullptr));
}

// Goes by the states stored in the models, not by the clock.
bool HookModule::AnyAreaIs(HookBtnState state) const {
    return std::ranges::find(m_pHookModels, state, &HookModel::HKBtnstate) != m_pHookModels.end();
}

// The reference stays good only while the module's list holds the model; `InitHookModel` clears
// that list.
HookModel& HookModule::RequireModel(int area) const {
    if (const auto model = GetHookModel(area))
        return *model;
    throw std::out_of_range(Format("hook_config has no area {0}", area));
}

CfgPtr<HookConfig> HookModule::RequireRow(int area, int level) const {
    if (CfgPtr<HookConfig> row = GetLevelConfig(area, level))
        return row;
    throw std::out_of_range(Format("hook_config has no level {0} of area {1}", level, area));
}

} // namespace qv
