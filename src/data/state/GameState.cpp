/*
 * Keeps the player's gold, progress, props and machine values in fields that save themselves, and
 * the idle dispatches as one JSON text. Many setters go through Change, Raise or Latch, which
 * decide whether a new number counts; the first two also fire the event. Merge sends the server's
 * gold and counters through these setters, so they follow the same rules and reach the same
 * listeners. ReadHookInfos has to run before a dispatch is saved, because each save replaces the
 * whole text with the records in memory.
 */
#include "data/state/GameState.h"

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/records/JsonRecords.h"
#include "core/text/StringUtil.h"
#include "data/cipher/NumberEncripter.h"
#include "data/tables/GameConfiguration.h"
#include "engine/prefs/Prefs.h"
#include "events/AdEvents.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "events/ProgressionEvents.h"

namespace qv {
namespace {

constexpr std::string_view kMediaSourceKey = "MediaSource";
constexpr std::string_view kAdsetKey = "AfAdset";
constexpr std::string_view kAdsetIdKey = "AfAdsetID";

/// Stores a number that differs, and fires `Event` with the old one and the new.
template <class Event>
void Change(auto& value, int number) {
    // Read before Set replaces it, since the event needs the old number.
    const int before = value.Get();
    if (value.Set(number))
        Events<Event>::Fire({before, number});
}

/// Stores a count that is greater, and fires `Event` with it.
template <class Event>
void Raise(auto& counter, int count) {
    // An older count from the server is dropped here: with 7 held, a 5 changes nothing and fires
    // nothing.
    if (count > counter.Get() && counter.Set(count))
        Events<Event>::Fire({count});
}

void Latch(SavedInt& flag, bool value) {
    // Once the flag is 1, a later false is ignored.
    if (flag.Get() != 1)
        flag.Store(value);
}

void SaveText(std::string_view key, std::string_view text) {
    Prefs::SetString(key, text);
    Prefs::Save();
}

/// False when the key held it already.
bool SaveFloat(std::string_view key, float value) {
    SavedFloat saved(key);
    // Set compares with the value it holds, so the stored one has to be loaded first for the
    // answer to be right.
    saved.Load();
    return saved.Set(value);
}

} // namespace

GameState::GameState() {
    TakeConfiguredDefaults();
}

// Has to run before the saved values are loaded; afterwards, Assume would overwrite a loaded level
// or stretch value with its default.
void GameState::TakeConfiguredDefaults() {
    const GameConfiguration& configuration = GameConfiguration::Instance();
    m_nMapLevel.Assume(configuration.ENTRY_MAP_ID);
    m_fMachineStretchSpeed.Assume(configuration.MACHINE_STRETCH_DEF_SPEED);
    m_fMachineStretchLength.Assume(configuration.MACHINE_STRETCH_DEF_LENGTH);
    m_fMachineMaxHP = configuration.MACHINE_MAX_HP;
    m_fMachineForce = configuration.MACHINE_FORCE_DEF_VALUE;
    m_fHookGravity = configuration.HOOK_GRAVITY_DEF_VALUE;
}

bool GameState::Load() {
    // Once more, in case something reached for the state before the tables were read.
    TakeConfiguredDefaults();
    GameCommonState::Load();
    for (SavedValue* value : MirroredValues())
        value->Load();
    for (SavedInt* value : {&m_nAgreePolicy, &m_nMachinePower, &m_nMachineFixtime})
        value->Load();
    for (SavedFloat* value : {&m_nMachineHp, &m_fMachineStretchSpeed, &m_fMachineStretchLength})
        value->Load();
    return LoadProps();
}

bool GameState::LoadProps() {
    // The props are not mirrored, so the loop over MirroredValues does not reach them.
    for (SavedInt* value : {&m_nDetonatorNum, &m_nMedicineNum, &m_nLockPosPropNum})
        value->Load();
    return true;
}

// Loading, snapshots and query keys all follow this list, but Merge names its values one by one,
// so a new entry needs a line there too. The depth has none and is not taken from the server. The
// array size must match the entries: with fewer than 15, the rest would be null pointers, which
// the loops dereference.
std::array<SavedValue*, 15> GameState::MirroredValues() {
    return {&m_nNewerRedpacket,
            &m_nMapLevel,
            &m_nCurLevelDepth,
            &m_nAccGold,
            &m_nGold,
            &m_nSuperMinerPoints,
            &m_nSuperMinerDoingTasks,
            &m_nSuperMinerDoneTasks,
            &m_nSuperMinerUploadDoneTaskDays,
            &m_nUseStrengthTimes,
            &m_nUseMissleTimes,
            &m_nUseSuperStrikeTimes,
            &m_nRedPacketLotteryTimes,
            &m_nTotalCompletedLevels,
            &m_nShareGameTimes};
}

void GameState::OnSyncUserData(const UserData* data) {
    GameCommonState::OnSyncUserData(data);
    // The guard keeps an error in the merge from ending the hub's pass over the remaining
    // handlers. Values merged before the error stay.
    if (data)
        Logger::Guard([&] { Merge(*data); });
}

void GameState::Merge(const UserData& data) {
    // A key that the data lacks leaves its value alone. Going through the setter fires the event
    // and keeps the rule that a counter only grows.
    const auto merge = [&](const SavedInt& value, auto setter) {
        if (const std::string* text = value.FindIn(data))
            (this->*setter)(StringUtil::ToInt(*text));
    };
    // These numbers travel masked, so they are decrypted before the setter sees them.
    const auto mergeMasked = [&](const SavedMaskedInt& value, auto setter) {
        if (const std::string* text = value.FindIn(data))
            (this->*setter)(NumberEncripter::Decrypt(StringUtil::ToInt(*text)));
    };

    if (const std::string* text = m_nNewerRedpacket.FindIn(data))
        m_nNewerRedpacket.Assume(StringUtil::ToInt(*text));
    if (const std::string* text = m_nMapLevel.FindIn(data)) {
        // A text that does not parse as a number is skipped, and the level stays.
        if (int level = 0; StringUtil::TryToInt(*text, level))
            m_nMapLevel.Raise(level);
    }
    mergeMasked(m_nAccGold, &GameState::SetAccGold);
    // The balance is replaced even by a lower one, unlike the points below, which can only rise.
    mergeMasked(m_nGold, &GameState::SetGold);
    mergeMasked(m_nSuperMinerPoints, &GameState::SetSuperMinerPoints);
    m_nSuperMinerDoingTasks.MergeFrom(data);
    m_nSuperMinerDoneTasks.MergeFrom(data);
    m_nSuperMinerUploadDoneTaskDays.MergeFrom(data);
    merge(m_nUseStrengthTimes, &GameState::SetUseStrengthTimes);
    merge(m_nUseMissleTimes, &GameState::SetUseMissleTimes);
    merge(m_nUseSuperStrikeTimes, &GameState::SetUseSuperStrikeTimes);
    merge(m_nRedPacketLotteryTimes, &GameState::SetRedPacketLotteryTimes);
    merge(m_nTotalCompletedLevels, &GameState::SetTotalCompletedLevels);
    merge(m_nShareGameTimes, &GameState::SetShareGameTimes);
}

void GameState::OnSaveUserData(UserData& data) {
    GameCommonState::OnSaveUserData(data);
    // Writes the same keys that Merge looks up. An entry already under such a key is replaced.
    for (const SavedValue* value : MirroredValues())
        data[std::string(value->Key())] = value->Text();
}

void GameState::OnAddServerQueryKeys(UserDataKeys& keys) {
    GameCommonState::OnAddServerQueryKeys(keys);
    for (const SavedValue* value : MirroredValues())
        keys.emplace_back(value->Key());
}

int GameState::SetGold(int gold) {
    Change<DataGoldChangedEvent>(m_nGold, gold);
    return gold;
}

void GameState::SetAccGold(int gold) {
    Change<DataAccGoldChangedEvent>(m_nAccGold, gold);
}

int GameState::AddGold(int amount) {
    // The sum is made in 64 bits and then cut to the range of int: 2147483000 plus 1000 gives
    // 2147483647 instead of overflowing. The balance changes first, so a listener called by its
    // event still reads the old total.
    SetGold(SaturateCast(int64_t{Gold()} + amount));
    SetAccGold(SaturateCast(int64_t{AccGold()} + amount));
    return amount;
}

int GameState::DecGold(int amount) {
    // With 30 held and 50 asked for, this takes 30 and leaves 0. The gold ever earned is
    // untouched.
    const int taken = std::min(amount, Gold());
    SetGold(SaturateCast(int64_t{Gold()} - taken));
    return taken;
}

void GameState::SetMapDepth(int depth) {
    if (depth <= MapDepth())
        return;
    // Assume changes the value in memory without saving it, as the depth counts for this launch
    // alone.
    m_nCurLevelDepth.Assume(depth);
    Events<MoveDownDepthEvent>::Fire({depth});
}

void GameState::SetDetonatorNum(int count) {
    // Bounded before the comparison, so that going from 0 to -1 is no change and fires nothing.
    Change<DataDetonatorNumChangedEvent>(m_nDetonatorNum, std::max(count, 0));
}

void GameState::SetMedicineNum(int count) {
    Change<DataMedicineNumChangedEvent>(m_nMedicineNum, std::max(count, 0));
}

void GameState::SetLockPosPropNum(int count) {
    Change<DataLockPosPropNumChangedEvent>(m_nLockPosPropNum, std::max(count, 0));
}

void GameState::SetUseStrengthTimes(int times) {
    Raise<UseStrengthTimesEvent>(m_nUseStrengthTimes, times);
}

void GameState::SetUseMissleTimes(int times) {
    Raise<UseMissleTimesEvent>(m_nUseMissleTimes, times);
}

void GameState::SetUseSuperStrikeTimes(int times) {
    Raise<UseSuperStrikeEvent>(m_nUseSuperStrikeTimes, times);
}

int GameState::UseItemTimes() const {
    // Widening the first count makes both additions run in 64 bits; the result is then cut to the
    // range of int.
    return SaturateCast(int64_t{UseMissleTimes()} + UseSuperStrikeTimes() + UseStrengthTimes());
}

void GameState::SetTotalCompletedLevels(int count) {
    Raise<CompletedLevelTimesEvent>(m_nTotalCompletedLevels, count);
}

void GameState::SetShareGameTimes(int times) {
    Raise<ShareGameTimesEvent>(m_nShareGameTimes, times);
}

void GameState::SetRedPacketLotteryTimes(int times) {
    // Not Raise, because the day's count must be able to go back down.
    if (m_nRedPacketLotteryTimes.Set(times))
        Events<RedpacketLotteryTimesEvent>::Fire({times});
}

void GameState::SetSuperMinerPoints(int points) {
    Raise<SuperMinerPointsChangedEvent>(m_nSuperMinerPoints, points);
}

void GameState::SetSuperMinerTaskDone(int taskId) {
    // Only the presence of the id matters, so the 0 carries no meaning. The task is recorded as
    // done before its progress is erased, and leftover progress is cleared even if it was done
    // already.
    if (!IsSuperMinerTaskDone(taskId))
        m_nSuperMinerDoneTasks.Set(taskId, 0);
    m_nSuperMinerDoingTasks.Erase(taskId);
    m_nSuperMinerDoingTasks.Store();
}

int GameState::SetMachinePower(int power) {
    // With a maximum of 10, a 12 becomes 10 and a -3 becomes 0. Lowering the maximum does not cut
    // the power held until the next call of this method.
    const int bounded = power < 0 ? 0 : std::min(power, m_nMachineMaxPower);
    Change<DataMachinePowerChangedEvent>(m_nMachinePower, bounded);
    return bounded;
}

int GameState::AddMachinePower(int amount) {
    return SetMachinePower(SaturateCast(int64_t{MachinePower()} + amount));
}

int GameState::DecMachinePower(int amount) {
    return SetMachinePower(SaturateCast(int64_t{MachinePower()} - amount));
}

float GameState::SetMachineHP(float energy) {
    const float before = MachineHP();
    if (energy != before) {
        // The saved value is not capped.
        m_nMachineHp.Store(std::max(0.f, energy));
        // With a capacity of 100, going from 50 to 120 saves 120, holds 100 and fires 50 and 100.
        m_nMachineHp.Assume(std::min(MachineHP(), m_fMachineMaxHP));
        Events<DataMachineHPChangedEvent>::Fire({before, MachineHP()});
    }
    return MachineHP();
}

void GameState::SetMachineIsWork(bool works) {
    m_bMachineIsWork = works;
    Events<DataMachineWorkStateChangedEvent>::Fire({works});
}

void GameState::SetAgreePolicy(bool agreed) {
    Latch(m_nAgreePolicy, agreed);
}

void GameState::SetNewerRedpacket(bool taken) {
    Latch(m_nNewerRedpacket, taken);
}

void GameState::SetOrganicStatus(bool organic) {
    // Fired at each call, and before the flag is stored, so a listener called here still reads the
    // old status. The flag is inverted: 1 stands for an install that is not organic.
    Events<AFStatusChangeEvent>::Fire({organic});
    Latch(m_nAfStatus, !organic);
}

std::string GameState::MediaSource() const {
    return Prefs::GetString(kMediaSourceKey);
}

void GameState::SetMediaSource(std::string_view source) {
    SaveText(kMediaSourceKey, source);
}

std::string GameState::Adset() const {
    return Prefs::GetString(kAdsetKey);
}

void GameState::SetAdset(std::string_view adset) {
    SaveText(kAdsetKey, adset);
}

std::string GameState::Adset_ID() const {
    return Prefs::GetString(kAdsetIdKey);
}

void GameState::SetAdset_ID(std::string_view id) {
    SaveText(kAdsetIdKey, id);
}

float GameState::LotteryXvalue() const {
    return Prefs::GetFloat(GameKeys::KEY_LOTTERY_XVALUE);
}

void GameState::SetLotteryXvalue(float value) {
    if (SaveFloat(GameKeys::KEY_LOTTERY_XVALUE, value))
        m_lottery_random_xValue = value;
}

float GameState::LotteryYvalue() const {
    return Prefs::GetFloat(GameKeys::KEY_LOTTERY_YVALUE);
}

void GameState::SetLotteryYvalue(float value) {
    if (SaveFloat(GameKeys::KEY_LOTTERY_YVALUE, value))
        m_lottery_random_yValue = value;
}

void GameState::ReadHookInfos() {
    const std::string json = Prefs::GetString(GameKeys::KEY_HOOK_ARER_STATE);
    if (json.empty())
        return;
    // Cleared first, so that a text that fails to parse leaves no records instead of the old ones.
    // An empty text leaves them as they are.
    m_pHookInfos.clear();
    Logger::Guard([&] { m_pHookInfos = JsonRecords::Parse<decltype(m_pHookInfos)>(json); });
}

void GameState::SaveHookLevel(int area, int level) {
    FindOrAddHookInfo(area).hooklevel = level;
    WriteHookInfos();
}

void GameState::SaveHookCount(int area, int count) {
    FindOrAddHookInfo(area).hookcount = count;
    WriteHookInfos();
}

void GameState::SaveHookDispatchStartTime(int area, int64_t startTime, int level) {
    // Start and level go out in one write, so the stored record never pairs a new start with an
    // old level.
    OnHookInfo& info = FindOrAddHookInfo(area);
    info.dispatchstarttime = startTime;
    info.dispatchlevel = level;
    WriteHookInfos();
}

void GameState::CutHookDispatchStartTime(int area, int seconds) {
    if (OnHookInfo* info = FindHookInfo(area)) {
        // A start of 1000 cut by 60 becomes 940. The subtraction runs in double, and the cast
        // bounds the result to 64 bits.
        info->dispatchstarttime = SaturateCast<int64_t>(static_cast<double>(info->dispatchstarttime) - seconds);
        WriteHookInfos();
    }
}

void GameState::ResetHookDispatchStartTime(int area) {
    if (OnHookInfo* info = FindHookInfo(area)) {
        // 0 means that no dispatch is running; the area's level and count stay.
        info->dispatchstarttime = 0;
        WriteHookInfos();
    } else {
        Logger::LogDebugFormat("重置区域不存在:{0}", area);
    }
}

void GameState::CrossDayResetHookCount() {
    for (auto& [area, info] : m_pHookInfos) {
        // Differs from a count of 0, so callers can tell an area without a count for the day from
        // one that has used it up or set it to 0.
        info.hookcount = OnHookInfo::kNoCount;
        WriteHookInfos();
    }
}

GameState::OnHookInfo GameState::HookInfo(int area) const {
    const auto found = m_pHookInfos.find(std::to_string(area));
    // Answers a copy and adds nothing to the map, so asking about an unknown area never changes
    // what is saved.
    return found == m_pHookInfos.end() ? OnHookInfo() : found->second;
}

GameState::OnHookInfo* GameState::FindHookInfo(int area) {
    const auto found = m_pHookInfos.find(std::to_string(area));
    return found == m_pHookInfos.end() ? nullptr : &found->second;
}

GameState::OnHookInfo& GameState::FindOrAddHookInfo(int area) {
    // An existing record is kept as it is. The reference stays valid when other areas are added,
    // since a std::map does not move its entries.
    return m_pHookInfos.try_emplace(std::to_string(area), OnHookInfo{.hookarea = area}).first->second;
}

void GameState::WriteHookInfos() const {
    const std::string json = JsonRecords::Write(m_pHookInfos);
    Logger::LogDebugFormat("保留挂机信息:{0}", json);
    SaveText(GameKeys::KEY_HOOK_ARER_STATE, json);
}

} // namespace qv
