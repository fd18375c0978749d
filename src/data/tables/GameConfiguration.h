#pragma once

#include "core/host/Singleton.h"
#include "data/tables/SysConfiguration.h"
#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

class NormalCfgLoader;

/// The ids of the table "normal_config".
enum class EGameConfigType {
    MACHINE_FORCE = 1,
    MAP_ROLL_SPEED,
    HOOK_ROTATE_SPEED,
    HOOK_GRAVITY_VALUE,
    HOOK_DOWN_SPEED,
    MAP_ENGINE_UNIT_PER,
    ROPE_LENGTH,
    SINGLE_AD_REWARD_EXP,
    GOLD_SPRITE_NAME,
    REDPACKET_SPRITE_NAME,
    POWER_SPRITE_NAME,
    ENTRY_LEVEL_MAP_ID,
    REDPACKET_POPUP_TIME,
    DOUBLE_GOLD_LEVEL,
    DOUBLE_GOLD_POP_PROBABLITY,
    LOTTERY_RANDOM_MAXVALUE,
    LOTTERY_RANDOM_MINVALUE,
    IDLE_PITTY_AUDIO_PLAY,
    HOOK_COLLISION_RADIUS,
    HOOK_COLLISION_EXTRA_RADIUS,
    HOOK_AD_ADD_SPEED_TIME,
    REDPACKET_POPUP_TIME_WAIT,
    MAP_ROLL_START_SPEED,
    MAP_ROLL_ACCELERATE_DIS,
    HOOK_SPREAD_START_DIS,
    HOOK_SPREAD_ANGLE,
    MAP_ROLL_ACCLERATE_VIBRATE,
    MAP_ROLL_VIBRATE,
    MAP_ROLL_DECCLERATE_VIBRATE,
    MISSLE_FLY_TIEM,
};

/// The game's tunable constants, read as `GameConfiguration::Instance().ENTRY_MAP_ID`. They start at the built-in
/// values below, and `Load` overwrites many from the table "normal_config". The design size and the aspects are
/// those of `ScreenAspects`.
class GameConfiguration : public Singleton<GameConfiguration>, public ScreenAspects {
public:
    /// Milliseconds.
    using Vibration = std::vector<int64_t>;

    GameConfiguration();

    /// Runs once the tables are read; without an argument it takes the loader from `ConfigManager`. An id without a
    /// row reads 0 or empty text. A value that does not convert is logged, and its constant stays as it was.
    static void Load(const NormalCfgLoader* loader = nullptr);
    /// Tells `Load` whom to ask for the distribution channel. Without a source the channel is left as it is.
    static void SetChannelSource(Delegate<std::string()> source);

    static float MetreToUnit(float metres);
    static float UnitToMetre(float units);
    /// "100,50,30". A piece that is not an integer counts as `VIBRATETIME`; an empty text gives the default.
    static Vibration ParseVibrates(std::string_view text, const Vibration& def);

    // The depth scroll, in metres and seconds; the UNIT forms hold the same in design units.
    int MAP_ENGINE_UNIT_PER = 300; ///< Design units to a metre; at least 1.
    int ENTRY_MAP_ID = 1001;
    float MAP_SCROLL_SPEED = 2;
    float MAP_SCROLL_UNIT_SPEED = 600;
    float MAP_SCROLL_START_SPEED = 2;
    float MAP_SCROLL_START_UNIT_SPEED = 600;
    float MAP_SCROLL_ACCELERATE_DIS = 10;
    float MAP_SCROLL_ACCELERATE_UNIT_DIS = 3000;
    float BURIED_OFFSET = 0; ///< Shifts placed items for the screen's height; the start-up sequence sets it.
    int64_t VIBRATETIME = 50;
    Vibration MAP_ROLL_ACCLERATE_VIBRATE{50, 50};
    Vibration MAP_ROLL_VIBRATE{50, 50};
    Vibration MAP_ROLL_DECCLERATE_VIBRATE{50, 50};

    // The machine and its hook. Lengths are design units, angles degrees.
    Vec2 DESIGN_HOOK_POINT{0, -800};
    float MACHINE_STRETCH_DEF_SPEED = 300;
    float MACHINE_STRETCH_DEF_LENGTH = 1000;
    float MACHINE_FORCE_DEF_VALUE = 500;
    float MACHINE_MAX_HP = 10000;
    float HOOK_GRAVITY_DEF_VALUE = 1;
    float HOOK_ROTATE_DEF_SPEED = 50;
    float HOOK_COLLISION_RADIUS = 10;
    float HOOK_COLLISION_EXTRA_RADIUS = 10;
    float HOOK_SPREAD_START_DIS = 0.1f; ///< The rope's length at which the claws open.
    float HOOK_SPREAD_ANGLE = 30;
    float MISSLE_FLY_TIME = 0;        ///< Seconds.
    float GAME_TIME_SCALE = 0.0001f;  ///< The machine's time factor while a missile flies.
    int ROLE_IDLE_PITTY_TIME_MIN = 5; ///< Seconds before the idle voice plays.
    int ROLE_IDLE_PITTY_TIME_MAX = 10;

    // Rewards.
    int NEWERUSER_REDPACKET_NUM = 2000;
    int REDPACKET_POPUP_TIME_CD = 40;  ///< Seconds between timed pop-ups on one screen.
    int REDPACKET_POPUP_TIME_WAIT = 6; ///< Seconds without a touch before one.
    int DOUBLEGOLD_STARTLEVEL = 1005;
    float DOUBLEGOLD_PROBABLITY = 0.7f;
    int SINGLE_AD_REWARD_EXP = 0;
    int HOOK_AD_ADDSPEED_TIME = 0; ///< Minutes that a video takes off a running dispatch.
    std::string LOTTERY_RANDOM_MAXVALUE = "lottery_random_maxvalue"; ///< Once loaded, a range: "low,high".
    std::string LOTTERY_RANDOM_MINVALUE = "lottery_random_minvalue";
    std::string GOLD_SPRITE_NAME;
    std::string POWER_SPRITE_NAME;
    std::string REDPACKET_SPRITE_NAME;

    // What the cash configuration starts from.
    int FIXED_SCORE = 1500;
    int ADINTERSHOW_EVERYCLOSE_NUMBER = 3;
    float NEW_USER_DRAWAL_AMOUNT = 0.3f;
    int PIGGY_CASH_PERCENT = 40;
    int PIGGY_CASH_MAX = 1000;
    int PIGGY_CASH_TOTAL = 20000;
    int PIGGY_GET_CASH_MAX = 2000;
    bool WITHDRAW_ADV_SHOW = false;
    bool SEVEN_DAY_TASK_OPEN = true;
    std::string WITHDRAW_RULES;

    std::string CHANNEL_NAME;
    std::string CONFIG_CHANNEL_NAME = "toutiao";

private:
    void ReadTable(const NormalCfgLoader& table);

    Delegate<std::string()> m_pChannelSource;
};

} // namespace qv
