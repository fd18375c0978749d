/*
 * Checks the conversion between yuan and points, the points paid for a video's revenue, and the
 * tables behind them. The tables are singletons filled from text first; the formula then reads
 * them together with the points earned so far.
 */
#include "cash/account/GameCashRewardFormula.h"

#include "cash/account/CashFormulaData.h"
#include "cash/net/GameCashConfigs.h"
#include "support/game/CashTest.h"

namespace qv {
namespace {

using GameCashRewardFormulaTest = CashTest;
using Formula = GameCashRewardFormula;

// Up to 1 yuan earned the factor is 2, and up to 5 yuan it is 1.5.
constexpr char kCashA[] = R"(<Table><Row cash_a_id="2" cash_a_range="1" cash_a_value="2"/>
                                    <Row cash_a_id="1" cash_a_range="5" cash_a_value="1.5"/></Table>)";

// 0.00015 yuan are 1.5 points and become 2, while 0.00025 are 2.5 and also become 2. Values beyond
// int stop at its limits, and NaN gives 0.
TEST_F(GameCashRewardFormulaTest, YuanRoundInSinglePrecisionHalvesToEvenAndSaturate) {
    const std::pair<double, int> cases[] = {{0.00005, 0},  {0.00015, 2},     {0.00025, 2},     {-0.00025, -2},
                                            {1.23, 12300}, {1e300, INT_MAX}, {-1e20, INT_MIN}, {std::nan(""), 0}};
    for (const auto& [yuan, points] : cases)
        EXPECT_EQ(Formula::CashToCashPoint(yuan), points) << yuan;
    EXPECT_EQ(Formula::CashPointToCash(12345), 1.2345f);
}

TEST_F(GameCashRewardFormulaTest, PointsFollowTheRevenueAndWhatWasEarnedSoFar) {
    ASSERT_TRUE(CashFormulaAData::Instance().Initialize(kCashA));
    const struct {
        int earned;
        double revenue;
        int points;
    } cases[] = {
        {0, 0.05, 250},  // CashX is raised to 0.25.
        {0, 0.1, 648},   // CashX is 0.324.
        {0, 1, 10000},   // CashX is lowered to 0.5.
        {0, 0, 0},       // No revenue.
        {0, 2, 100},     // Too much of it.
        {2000, 1, 1500}, // The first video.
        {10000, 1, 10000}, {30000, 1, 7500}, {100000, 1, 4500},
    };
    // In the plain cases the points are CashX times the factor times the revenue: 30000 points
    // earned are 3 yuan, so 0.5 * 1.5 * 1 yuan gives 7500.
    for (const auto& [earned, revenue, points] : cases) {
        Cash().SetCashAccPoint(earned);
        EXPECT_EQ(Formula::CalcCashPoint(revenue), points) << earned << ' ' << revenue;
    }

    GameCashConfigs::Instance().Cash_X_MinNum = 0.9;
    GameCashConfigs::Instance().ExchangeAFRevnue = 0.5f;
    EXPECT_EQ(Formula::CalcCashPoint(3.f, 0.1), 1500);
}

TEST_F(GameCashRewardFormulaTest, ABadServerTableKeepsTheOldRows) {
    ASSERT_TRUE(CashFormulaAData::Instance().Initialize(kCashA));
    GameCashConfigs::Instance().SetAdvConfig(
        R"({"h5":"<Table><Row cat_advcard_id='3' cat_advcard_num='8'/></Table>"})");
    for (const char* text : {"", "<Other/>", "<Table><Row"}) {
        EXPECT_FALSE(CashFormulaAData::Instance().Initialize(text)) << text;
        EXPECT_FALSE(CatAdvData::Instance().Initialize(text)) << text;
    }
    // The second row's value is not a number, and the whole table is refused with it.
    EXPECT_FALSE(CashFormulaAData::Instance().Initialize(
        R"(<Table><Row cash_a_id="9" cash_a_range="9"/><Row cash_a_value="high"/></Table>)"));

    int id = 0;
    // 3 is past the range of 1 and within that of 5, so the rows of kCashA are still in use.
    EXPECT_EQ(CashFormulaAData::Instance().GetCashA(3, id), 1.5f);
    EXPECT_EQ(id, 1);
    ASSERT_TRUE(CatAdvData::Instance().GetCfg(3));
    EXPECT_EQ(CatAdvData::Instance().GetCfg(3)->cat_advcard_num, 8);
    EXPECT_TRUE(m_pLog.TakeProblem("init game cash a data failed."));
}

TEST_F(GameCashRewardFormulaTest, AUserIsInTheFirstGroupThatReachesTheLastDigit) {
    BootWithTables({{"user_test_config", R"(<Row user_text_id="3" user_text_userid="9"/>
                                            <Row user_text_id="2" user_text_userid="3,4"/>
                                            <Row user_text_id="1" user_text_userid="5,8"/>)"}});
    // The second number acts as the upper bound: 1 and 4 fall to "3,4" and 5 to "5,8". A 9 finds
    // no group, noted as 0, and the sign of -15 does not matter.
    const std::pair<int, int> cases[] = {{10, 3}, {1231, 2}, {1234, 2}, {-15, 1}, {1239, 0}};
    for (const auto& [user, id] : cases) {
        const UserTestConfig* group = UserTestData::Instance().GetCfg(user);
        EXPECT_EQ(group ? group->user_text_id : 0, id) << user;
    }
}

} // namespace
} // namespace qv
