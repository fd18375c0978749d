#pragma once

#include "core/host/ITicker.h"
#include "core/time/DateTime.h"
#include "data/state/SavedValues.h"

#include <array>

namespace qv {

/// The part of the player's state that surrounds the play: level and experience, daily tasks and achievements, logins
/// and play time, and the day-change check. A launch calls `Initialize` and `Load`, has the server's copy merged, and
/// then calls `Ready`. Moments are epoch seconds on the server's clock; durations are seconds.
class GameCommonState : public ITicker {
public:
    /// The version of data that names none, and the current one.
    static constexpr int DATA_VERSION_ENC = 1;
    static constexpr int DATA_VERSION = 1;

    static constexpr std::string_view KEY_VERSION = "version";
    static constexpr std::string_view KEY_EXIT_TIME = "exitTime";
    static constexpr std::string_view KEY_NEWPLAYER = "isNewer";
    static constexpr std::string_view KEY_DONE_TASKS = "doneTasks";
    static constexpr std::string_view KEY_DOING_TASKS = "doingTasks";
    static constexpr std::string_view KEY_DONE_ACHIEVEMENTS = "doneAchievements";
    static constexpr std::string_view KEY_DOING_ACHIEVEMENTS = "doingAchievements";
    static constexpr std::string_view KEY_RUN_TIME = "runTime";
    static constexpr std::string_view KEY_PLAY_TIME = "playTime";
    static constexpr std::string_view KEY_REG_TIME = "regTime";
    static constexpr std::string_view KEY_LOGIN_TIMES = "loginTimes";
    static constexpr std::string_view KEY_LOGIN_DAY = "loginDay";
    static constexpr std::string_view KEY_ENCRIPTY_DATA = "enc";

    /// Joins the server mirror and the host's tickers.
    virtual bool Initialize();
    virtual void Finalise();
    /// Reads the preferences. A damaged value is logged and keeps its default.
    virtual bool Load();
    /// Checks for a new day. The exit time is kept up to date only from here on.
    virtual void Ready();
    virtual void HandleVersionChanged();
    void OnTick(float delta) override;

    /// A malformed value is logged and ends this class's merge.
    virtual void OnSyncUserData(const UserData* data);
    virtual void OnSaveUserData(UserData& data);
    virtual void OnAddServerQueryKeys(UserDataKeys& keys);

    // These three fire their events at once, and are saved, encrypted, at the next tick.

    int Level() const;
    void SetLevel(int level);
    int64_t Exp() const;
    void SetExp(int64_t exp);
    /// Not the balance, which is `GameState::Gold`.
    int Golds() const;
    void SetGolds(int golds);

    bool IsNewPlayer() const { return m_isNewer.Get() == 1; }
    void SetIsNewPlayer(bool isNew) { m_isNewer.Set(isNew); }
    /// Not saved: `Load` sets it for every player who is not new.
    bool IsGuideCompleted() const { return m_bIsCompletedGuide; }
    void SetIsGuideCompleted(bool completed);

    // Daily tasks are mirrored and start afresh each day; achievements are neither.

    void SetTaskDone(int taskId);
    bool TaskIsDone(int taskId) const { return m_pDoneTasks.Has(taskId); }
    void SetTaskProgress(int taskId, int value) { m_pDoingTasks.Set(taskId, value); }
    int GetTaskProgress(int taskId) const { return m_pDoingTasks.Get(taskId); }
    void SetAchievementDone(int id);
    bool AchievementIsDone(int id) const { return m_pDoneAchievements.Has(id); }
    void SetAchievementProgress(int id, int value) { m_pDoingAchievements.Set(id, value); }
    int GetAchievementProgress(int id) const { return m_pDoingAchievements.Get(id); }

    /// From the last exit to this launch; 0 at the first launch.
    int64_t OfflineTime() const { return m_nOfflineTime; }
    int RunTime() const { return m_nRunTime; }
    int LastRunTime() const { return m_nLastRunTime; }
    /// Of all launches, this one included.
    int PlayTime() const;
    /// Saves the exit time and the run time, as happens every five seconds.
    void FixSaveTime();

    /// Empties the daily tasks and counts a login day when the local date is later than that of the last exit. A
    /// launch that runs past midnight keeps its day.
    void DoCheckCrossLogin();
    bool IsCrossDayLogin() const { return m_bIsCrossDayLogin; }
    void SetIsCrossDayLogin(bool crossed) { m_bIsCrossDayLogin = crossed; }
    int CrossDays() const { return m_nCrossDays; }

    int RegTime() const { return m_nRegTime.Get(); }
    /// Takes effect only while there is none.
    void SetRegTime(int time);
    /// Calendar days from the registration to this launch.
    int RegisterDays() const;
    /// Whole hours, and whole spans of 24 hours, from the registration to now.
    int CrossOrganicHours() const;
    int CrossOrganicDays() const { return CrossOrganicHours() / 24; }

    int LoginDays() const { return m_nLoginDays.Get(); }
    void SetLoginDays(int days) { m_nLoginDays.Set(days); }
    int LoginTimes() const { return m_nLoginTimes.Get(); }
    /// Only grows.
    void SetLoginTimes(int times) { m_nLoginTimes.Raise(times); }
    /// This launch's login, in local time.
    DateTime LastLoginTime() const;

protected:
    GameCommonState();

private:
    /// Every value is masked.
    struct GameStore {
        GameStore();

        int Level;
        int64_t Exp;
        int Golds;

        static void Fields(auto&& field) {
            field("Level", &GameStore::Level);
            field("Exp", &GameStore::Exp);
            field("Golds", &GameStore::Golds);
        }
    };

    std::array<SavedValue*, 6> MirroredValues();
    void Merge(const UserData& data);

    template <class T>
    bool ChangeStore(T& masked, T value);
    void LoadEncData();
    void SaveEncData();

    void LoadTimes();
    void SaveExitTime() const;
    void OnCrossDayLogin(int days);

    SavedInt m_nRegTime{KEY_REG_TIME, EMirror::Mirrored};
    SavedInt m_nLoginDays{KEY_LOGIN_DAY, EMirror::Mirrored};
    SavedInt m_nLoginTimes{KEY_LOGIN_TIMES, EMirror::Mirrored};
    SavedInt m_isNewer{KEY_NEWPLAYER, EMirror::Mirrored};
    SavedIdMap m_pDoneTasks{KEY_DONE_TASKS, EMirror::Mirrored};
    SavedIdMap m_pDoingTasks{KEY_DOING_TASKS, EMirror::Mirrored};
    SavedIdMap m_pDoneAchievements{KEY_DONE_ACHIEVEMENTS};
    SavedIdMap m_pDoingAchievements{KEY_DOING_ACHIEVEMENTS};
    SavedInt m_nDataVersion{KEY_VERSION};

    GameStore m_store;
    bool m_bEncDity = false;

    int64_t m_nExitTime = 0;
    int64_t m_nLoginTime = 0;
    int64_t m_nOfflineTime = 0;
    int m_nPlayTime = 0;
    int m_nLastRunTime = 0;
    int m_nRunTime = 0;
    /// The fraction of a second that is carried to the next tick.
    float m_nDelta = 0;
    int m_nCrossDays = 0;
    bool m_bIsCrossDayLogin = false;
    bool m_bIsCompletedGuide = false;
    bool m_bIsReady = false;
};

} // namespace qv
