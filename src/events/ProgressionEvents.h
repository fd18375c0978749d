#pragma once

// The player's gold, level and counters, and the tasks that follow them.

#include <string>

namespace qv {

/// The player's gold has changed.
struct DataGoldChangedEvent {
    int OrigValue = 0;
    int NewValue = 0;
};

/// The gold earned over the whole game has changed.
struct DataAccGoldChangedEvent {
    int OrigValue = 0;
    int NewValue = 0;
};

/// The stored experience has changed.
struct DataExpChangedEvent {};

/// The player's level has changed.
struct DataLeveChangedEvent {
    int userLevel = 0;
};

/// The lifetime count of completed levels has risen.
struct CompletedLevelTimesEvent {
    int times = 0;
};

/// Today's count of gold-lottery draws has changed; it may fall.
struct RedpacketLotteryTimesEvent {
    int times = 0;
};

/// The lifetime count of shares has risen.
struct ShareGameTimesEvent {
    int times = 0;
};

/// The button of some dispatch area has changed its state.
struct HookBtnStateChangeEvent {};

/// A daily task has made progress.
struct TaskValueChangedEvent {
    int TaskId = 0;
};

/// A daily task has reached its target.
struct TaskCompletedEvent {
    int TaskId = 0;
    std::string TaskDesc; ///< Its name.
};

/// The reward of a daily task has been collected.
struct TaskDoneEvent {
    int TaskId = 0;
    std::string TaskDesc; ///< Its name.
};

/// Some super-miner task has made progress.
struct SuperMinerTaskProgressChanged {};

/// Some super-miner task has reached its target.
struct SuperMinerTaskCompletedEvent {};

/// The reward of some super-miner task has been received.
struct SuperMinerTaskReceivedEvent {};

/// Every reward of a super-miner day has been collected; once for each day.
struct SuperMinerCompleteDaysEvent {
    int days = 0; ///< The day, 1 to 7.
};

/// The super-miner training points have risen.
struct SuperMinerPointsChangedEvent {
    int point = 0; ///< The new total.
};

/// An achievement has made progress.
struct AchieveValueChangedEvent {
    int AchieveId = 0;
};

/// An achievement has been completed.
struct AchieveCompletedEvent {
    int AchieveId = 0;
};

} // namespace qv
