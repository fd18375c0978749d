#include "data/state/GameCommonState.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/records/JsonRecords.h"
#include "core/text/StringUtil.h"
#include "core/time/GameTime.h"
#include "data/cipher/EncrptManager.h"
#include "data/cipher/NumberEncripter.h"
#include "data/state/GameServerData.h"
#include "engine/prefs/Prefs.h"
#include "events/AppEvents.h"
#include "events/GuideEvents.h"
#include "events/ProgressionEvents.h"

namespace qv {
namespace {

constexpr int kFirstLevel = 1;
constexpr int kSecondsBetweenSaves = 5;

/// The preferences hold no 64-bit numbers, so one takes two keys: `key` + "1" has the low half, `key` + "2" the high.
int64_t GetLong(std::string_view key) {
    const std::string name(key);
    return int64_t{Prefs::GetInt(name + '2')} << 32 | static_cast<uint32_t>(Prefs::GetInt(name + '1'));
}

void SetLong(std::string_view key, int64_t value) {
    const std::string name(key);
    Prefs::SetInt(name + '1', static_cast<int>(value));
    Prefs::SetInt(name + '2', static_cast<int>(value >> 32));
}

/// The local midnights between two moments.
int CalendarDays(int64_t from, int64_t to) {
    return GameTime::FromSinceEpochSeconds(to).TotalDays() - GameTime::FromSinceEpochSeconds(from).TotalDays();
}

void MoveToDone(int id, SavedIdMap& doing, SavedIdMap& done) {
    if (done.Has(id))
        return;
    if (doing.Erase(id))
        doing.WriteLocally();
    done.Set(id, 0);
}

} // namespace

GameCommonState::GameStore::GameStore()
    : Level(NumberEncripter::Encript(kFirstLevel)), Exp(NumberEncripter::Encript(int64_t{0})),
      Golds(NumberEncripter::Encript(0)) {}

GameCommonState::GameCommonState() {
    m_isNewer.Assume(1);
    m_nDataVersion.Assume(DATA_VERSION_ENC);
}

bool GameCommonState::Initialize() {
    GameServerData& mirror = GameServerData::Instance();
    mirror.AddSyncHandle({this, &GameCommonState::OnSyncUserData});
    mirror.AddSaveHandle({this, &GameCommonState::OnSaveUserData});
    mirror.AddQueryKeyHandle({this, &GameCommonState::OnAddServerQueryKeys});
    GameApp::AddTicker(this);
    return true;
}

void GameCommonState::Finalise() {
    GameApp::RemoveTicker(this);
    FixSaveTime();
    GameServerData& mirror = GameServerData::Instance();
    mirror.RemoveSyncHandle({this, &GameCommonState::OnSyncUserData});
    mirror.RemoveSaveHandle({this, &GameCommonState::OnSaveUserData});
    mirror.RemoveQueryKeyHandle({this, &GameCommonState::OnAddServerQueryKeys});
}

bool GameCommonState::Load() {
    m_nDataVersion.Load();
    LoadEncData();
    LoadTimes();
    for (SavedValue* value : MirroredValues())
        value->Load();
    m_pDoneAchievements.Load();
    m_pDoingAchievements.Load();
    if (!IsNewPlayer())
        SetIsGuideCompleted(true);
    return true;
}

void GameCommonState::LoadTimes() {
    m_nExitTime = GetLong(KEY_EXIT_TIME);
    m_nLoginTime = GameTime::ServerSinceEpochSeconds();
    if (m_nExitTime > 0)
        m_nOfflineTime = m_nLoginTime - m_nExitTime;

    m_nLastRunTime = Prefs::GetInt(KEY_RUN_TIME);
    m_nPlayTime = Prefs::GetInt(KEY_PLAY_TIME);
    if (m_nLastRunTime > 0) {
        m_nPlayTime = SaturateCast(int64_t{m_nPlayTime} + m_nLastRunTime);
        Prefs::SetInt(KEY_RUN_TIME, 0);
        Prefs::SetInt(KEY_PLAY_TIME, m_nPlayTime);
    }
}

void GameCommonState::Ready() {
    HandleVersionChanged();
    // A damaged exit time may lie beyond the calendar. It must not end the launch before it is overwritten.
    Logger::Guard([this] { DoCheckCrossLogin(); });
    m_bIsReady = true;
    SaveExitTime();
}

void GameCommonState::HandleVersionChanged() {
    m_nDataVersion.Raise(DATA_VERSION);
}

void GameCommonState::OnTick(float delta) {
    m_nDelta += delta;
    if (const int seconds = SaturateCast(m_nDelta); seconds > 0) {
        m_nDelta -= static_cast<float>(seconds);
        m_nRunTime += seconds;
        if (m_nRunTime % kSecondsBetweenSaves == 0)
            FixSaveTime();
    }
    if (m_bEncDity)
        SaveEncData();
}

std::array<SavedValue*, 6> GameCommonState::MirroredValues() {
    return {&m_nRegTime, &m_nLoginDays, &m_nLoginTimes, &m_pDoneTasks, &m_pDoingTasks, &m_isNewer};
}

void GameCommonState::OnSyncUserData(const UserData* data) {
    if (data)
        Logger::Guard([&] { Merge(*data); });
}

void GameCommonState::Merge(const UserData& data) {
    for (SavedInt* value : {&m_nRegTime, &m_nLoginDays, &m_nLoginTimes}) {
        if (const std::string* text = value->FindIn(data))
            value->Assume(StringUtil::ToInt(*text));
    }
    m_pDoingTasks.MergeFrom(data);
    m_pDoneTasks.MergeFrom(data);

    // The server can end the player's newness, and never bring it back.
    if (const std::string* text = m_isNewer.FindIn(data); text && !text->empty()) {
        if (int flag = 0; !StringUtil::TryToInt(*text, flag) || flag != 1)
            m_isNewer.Assume(0);
    }
}

void GameCommonState::OnSaveUserData(UserData& data) {
    for (const SavedValue* value : MirroredValues())
        data[std::string(value->Key())] = value->Text();
}

void GameCommonState::OnAddServerQueryKeys(UserDataKeys& keys) {
    for (const SavedValue* value : MirroredValues())
        keys.emplace_back(value->Key());
}

template <class T>
bool GameCommonState::ChangeStore(T& masked, T value) {
    if (value == NumberEncripter::Decrypt(masked))
        return false;
    masked = NumberEncripter::Encript(value);
    m_bEncDity = true;
    return true;
}

int GameCommonState::Level() const {
    return NumberEncripter::Decrypt(m_store.Level);
}

void GameCommonState::SetLevel(int level) {
    if (ChangeStore(m_store.Level, level))
        Events<DataLeveChangedEvent>::Fire({level});
}

int64_t GameCommonState::Exp() const {
    return NumberEncripter::Decrypt(m_store.Exp);
}

void GameCommonState::SetExp(int64_t exp) {
    if (ChangeStore(m_store.Exp, exp))
        Events<DataExpChangedEvent>::Fire();
}

int GameCommonState::Golds() const {
    return NumberEncripter::Decrypt(m_store.Golds);
}

void GameCommonState::SetGolds(int golds) {
    if (ChangeStore(m_store.Golds, golds))
        Events<DataGoldChangedEvent>::Fire();
}

void GameCommonState::LoadEncData() {
    const std::string blob = Prefs::GetString(KEY_ENCRIPTY_DATA);
    if (blob.empty())
        return;
    Logger::Guard([&] {
        const std::string json = EncrptManager::Instance().DecryptBase64(EncrptManager::kStoreKeyId, blob);
        m_store = JsonRecords::Parse<GameStore>(json);
    });
    if (m_store.Level == 0)
        m_store.Level = NumberEncripter::Encript(kFirstLevel);
}

void GameCommonState::SaveEncData() {
    Logger::Guard([this] {
        const std::string json = JsonRecords::Write(m_store);
        Prefs::SetString(KEY_ENCRIPTY_DATA, EncrptManager::Instance().EncryptBase64(EncrptManager::kStoreKeyId, json));
        Prefs::Save();
        m_bEncDity = false;
    });
}

void GameCommonState::SetIsGuideCompleted(bool completed) {
    if (completed == m_bIsCompletedGuide)
        return;
    m_bIsCompletedGuide = completed;
    if (completed)
        Events<GuideCompletedEvent>::Fire();
}

void GameCommonState::SetTaskDone(int taskId) {
    MoveToDone(taskId, m_pDoingTasks, m_pDoneTasks);
}

void GameCommonState::SetAchievementDone(int id) {
    MoveToDone(id, m_pDoingAchievements, m_pDoneAchievements);
}

int GameCommonState::PlayTime() const {
    return SaturateCast(int64_t{m_nPlayTime} + m_nRunTime);
}

void GameCommonState::FixSaveTime() {
    SaveExitTime();
    Prefs::SetInt(KEY_RUN_TIME, m_nRunTime);
    Prefs::Save();
}

void GameCommonState::SaveExitTime() const {
    // A launch that is quit on the loading screen must leave the day change for the next one to find.
    if (m_bIsReady)
        SetLong(KEY_EXIT_TIME, GameTime::ServerSinceEpochSeconds());
}

void GameCommonState::DoCheckCrossLogin() {
    m_bIsCrossDayLogin = false;
    m_nLoginTime = GameTime::ServerSinceEpochSeconds();
    if (m_nExitTime <= 0)
        return;
    const int days = CalendarDays(m_nExitTime, m_nLoginTime);
    if (days <= 0)
        return;
    Logger::LogDebugFormat("跨天:{0}", days);
    OnCrossDayLogin(days);
    SetLoginDays(SaturateCast(int64_t{LoginDays()} + 1));
}

void GameCommonState::OnCrossDayLogin(int days) {
    m_nCrossDays = days;
    m_bIsCrossDayLogin = true;
    m_pDoingTasks.Clear();
    m_pDoneTasks.Clear();
    Events<CrossDayLoginEvent>::Fire({days});
}

void GameCommonState::SetRegTime(int time) {
    if (RegTime() == 0)
        m_nRegTime.Store(time);
}

int GameCommonState::RegisterDays() const {
    return CalendarDays(RegTime(), m_nLoginTime);
}

int GameCommonState::CrossOrganicHours() const {
    return static_cast<int>(GameTime::ServerSinceEpochSeconds() - RegTime()) / 3600;
}

DateTime GameCommonState::LastLoginTime() const {
    return GameTime::FromSinceEpochSeconds(m_nLoginTime);
}

} // namespace qv
