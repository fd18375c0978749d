/*
 * Checks how rows of normal_config become the constants of GameConfiguration. Load turns a map of
 * ids and texts into table rows, boots the game with them and returns the shared instance, which
 * the tests then compare field by field. Covered are the id behind each constant, absent and
 * unreadable values, and loading without any table.
 */
#include "data/tables/GameConfiguration.h"

#include "support/game/GameTest.h"

namespace qv {
namespace {

class GameConfigurationTest : public GameTest {
protected:
    // The result refers to the single shared instance, so a later load would change what an
    // earlier reference shows.
    const GameConfiguration& Load(const std::map<int, std::string>& constants) {
        std::string rows;
        for (const auto& [id, value] : constants)
            rows += Format(R"(<Row normal_id="{0}" normal_data="{1}"/>)", id, value);
        BootWithTables({{"normal_config", rows}});
        return GameConfiguration::Instance();
    }
};

TEST_F(GameConfigurationTest, EachIdFeedsItsOwnConstant) {
    std::map<int, std::string> constants{{18, "18,81"}, {27, "27,x,30"}};
    // Each id gets its own number as value, so a constant fed by the wrong id shows the wrong
    // number. Since emplace keeps existing entries, 18 and 27 retain their lists.
    for (int id = 1; id <= 30; ++id)
        constants.emplace(id, std::to_string(id));
    const GameConfiguration& c = Load(constants);

    EXPECT_EQ(
        (std::vector{c.MACHINE_FORCE_DEF_VALUE, c.MAP_SCROLL_SPEED, c.HOOK_ROTATE_DEF_SPEED, c.HOOK_GRAVITY_DEF_VALUE,
                     c.MACHINE_STRETCH_DEF_SPEED, c.MACHINE_STRETCH_DEF_LENGTH, c.DOUBLEGOLD_PROBABLITY,
                     c.HOOK_COLLISION_RADIUS, c.HOOK_COLLISION_EXTRA_RADIUS, c.HOOK_SPREAD_ANGLE, c.MISSLE_FLY_TIME}),
        (std::vector<float>{1, 2, 3, 4, 5, 7, 15, 19, 20, 26, 30}));
    EXPECT_EQ((std::vector{c.SINGLE_AD_REWARD_EXP, c.ENTRY_MAP_ID, c.REDPACKET_POPUP_TIME_CD, c.DOUBLEGOLD_STARTLEVEL,
                           c.ROLE_IDLE_PITTY_TIME_MIN, c.ROLE_IDLE_PITTY_TIME_MAX, c.HOOK_AD_ADDSPEED_TIME,
                           c.REDPACKET_POPUP_TIME_WAIT}),
              (std::vector{8, 12, 13, 14, 18, 81, 21, 22}));
    // The texts of ids 9, 10, 11, 16 and 17, joined in that order.
    EXPECT_EQ(c.GOLD_SPRITE_NAME + c.REDPACKET_SPRITE_NAME + c.POWER_SPRITE_NAME + c.LOTTERY_RANDOM_MAXVALUE +
                  c.LOTTERY_RANDOM_MINVALUE,
              "910111617");
    // These are given in units and multiplied by the value of id 6, here 6: id 23 gives 23 * 6 =
    // 138.
    EXPECT_EQ((std::vector{c.MAP_SCROLL_UNIT_SPEED, c.MAP_SCROLL_START_UNIT_SPEED, c.MAP_SCROLL_ACCELERATE_UNIT_DIS,
                           c.HOOK_SPREAD_START_DIS}),
              (std::vector<float>{2 * 6, 23 * 6, 24 * 6, 25 * 6}));
    // The unreadable x in "27,x,30" becomes 50 without spoiling its neighbours.
    EXPECT_EQ((std::vector{c.MAP_ROLL_ACCLERATE_VIBRATE, c.MAP_ROLL_VIBRATE, c.MAP_ROLL_DECCLERATE_VIBRATE}),
              (std::vector<GameConfiguration::Vibration>{{27, 50, 30}, {28}, {29}}));
}

TEST_F(GameConfigurationTest, AMissingIdReadsZeroAndABadValueKeepsTheBuiltInOne) {
    // Id 1 is not a number and id 18 lacks the second of its two; both are logged and keep the
    // built-in 500 and 5. The radius of -5 gives way to 10.
    const GameConfiguration& c = Load({{1, "strong"}, {18, "7"}, {19, "-5"}, {30, "2"}});
    const std::string problems = m_pLog.TakeProblems();
    EXPECT_NE(problems.find("normal_config id 1:"), std::string::npos);
    EXPECT_NE(problems.find("normal_config id 18:"), std::string::npos);
    EXPECT_EQ(c.MACHINE_FORCE_DEF_VALUE, 500);
    EXPECT_EQ(c.ROLE_IDLE_PITTY_TIME_MIN, 5);
    EXPECT_EQ(c.MISSLE_FLY_TIME, 2);

    // An absent id reads as 0, but not everywhere: the unit factor becomes 1 and the vibration
    // falls back to its pattern.
    EXPECT_EQ(c.ENTRY_MAP_ID, 0);
    EXPECT_EQ(c.MAP_ENGINE_UNIT_PER, 1);
    EXPECT_EQ(c.HOOK_COLLISION_RADIUS, 10);
    EXPECT_EQ(c.MAP_ROLL_VIBRATE, (GameConfiguration::Vibration{50, 50}));
}

TEST_F(GameConfigurationTest, WithoutALoaderOnlyTheChannelIsSet) {
    Boot();
    // The source has to be in place before Load, which asks it for the channel name. With no table
    // loaded, the entry map keeps its built-in 1001.
    GameConfiguration::SetChannelSource([] { return "shop"; });
    GameConfiguration::Load();
    const GameConfiguration& c = GameConfiguration::Instance();
    EXPECT_EQ(c.CHANNEL_NAME, "shop");
    EXPECT_EQ(c.CONFIG_CHANNEL_NAME, "toutiao");
    EXPECT_EQ(c.ENTRY_MAP_ID, 1001);
    EXPECT_TRUE(c.WITHDRAW_RULES.ends_with("\n14.对于结算协议的最终解释权归0所有。"));
}

} // namespace
} // namespace qv
