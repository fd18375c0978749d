#pragma once

#include <string>

namespace qv {

/// What a target can listen to. The 10xx codes carry a running total or a current value; the 20xx codes carry one
/// occurrence each, but for the descent, which carries its metres.
enum class EConditionType {
    NONE = 0,
    PLAER_LEVEL_UP = 1,
    PLAYER_CASHPOINT = 2,

    COMPLETE_SUPERMINER_POINTS = 1001,
    USE_MISSILE_TIMES,
    USE_STRENGTH_TIMES,
    USE_SUPER_STRIKE_TIMES,
    WITHDRAW_TIMES,
    REDPACKET_LOTTERY_TIMES, ///< Of the day.
    LEVEL_COMPLETED_TIMES,
    WATCH_AD_RV_SHOWS,
    SHARE_GAME_TIMES,
    MOVE_DOWN_DEPTH,
    USE_ITEM_TIMES, ///< A total too, so a target of it wants `SET`, whatever `GetValueType` says.

    DAILY_COMPLETE_DAILY_TASKS = 2001,
    DAILY_USE_MISSILE_TIMES,
    DAILY_USE_STRENGTH_TIMES,
    DAILY_USE_SUPER_STRIKE_TIMES,
    DAILY_WITHDRAW_TIMES,
    DAILY_REDPACKET_LOTTERY_TIMES,
    DAILY_LEVEL_COMPLETED_TIMES,
    DAILY_WATCH_AD_RV_SHOWS,
    DAILY_SHARE_GAME_TIMES,
    DAILY_MOVE_DOWN_DEPTH,
};

/// What a trigger's value does to a target's progress.
enum class EConditionValueType {
    ACCUM,  ///< It is added.
    SET,    ///< It is taken.
    MAX_SET ///< It is taken when it is greater.
};

enum class EConditionCountType { Sigle, Mul };

/// What follows from a condition's code.
class ConditionHelper {
public:
    /// `SET` for `NONE`, 1001 to 1010 and 2001 to 2010; `ACCUM` for any other code.
    static EConditionValueType GetValueType(EConditionType type);
    /// Descriptions are written out in the tables, so there is nothing to fill in.
    static std::string FormatDescription(EConditionType /*type*/, std::string fmt, int /*targetId*/,
                                         int /*targetValue*/) {
        return fmt;
    }
};

} // namespace qv
