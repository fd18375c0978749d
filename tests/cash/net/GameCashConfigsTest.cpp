/*
 * Feeds JSON text to the parsers of GameCashConfigs, then reads back its public fields, the log
 * and the objects that some values are passed on to. Most tests call a parser directly, while the
 * upgrade notice comes through a faked server reply and answers by callback. The configuration is
 * one shared instance, and several tests expect a field to keep its old value, so they depend on
 * known starting values.
 */
#include "cash/net/GameCashConfigs.h"

#include "cash/account/CashFormulaData.h"
#include "core/records/JsonRecords.h"
#include "support/game/CashTest.h"

namespace qv {
namespace {

class GameCashConfigsTest : public CashTest {
protected:
    /// The answers to a request for the upgrade notice that brings this value.
    std::vector<bool> Upgrade(std::string_view value) {
        std::vector<bool> answers;
        // Write makes the value a JSON string, so the notice arrives as JSON inside JSON, and a
        // broken notice still leaves the reply around it readable.
        AnswerData("/user/config", R"({"value":)" + JsonRecords::Write(value) + '}');
        // The callback refers to the local vector, so Settle has to finish the request before the
        // return. A list also shows a missing or a second answer, which a single bool would hide.
        m_pConfigs.RequestUpgradeInfo([&](bool ok) { answers.push_back(ok); });
        Settle();
        return answers;
    }

    // One test leaves DayMergeCashpointMaxNum at 5000 and the next expects 1000, so the instance
    // must be back at its starting values before each test.
    GameCashConfigs& m_pConfigs = GameCashConfigs::Instance();
};

TEST_F(GameCashConfigsTest, ASwitchIsOnOnlyForTrueAndItsExactText) {
    const std::pair<std::string, bool> cases[] = {{"true", true},       {"false", false}, {R"("true")", true},
                                                  {R"("True")", false}, {"1", false},     {"null", false}};
    for (const auto& [value, on] : cases) {
        // Starting from the opposite value exposes a parser that leaves the switch alone: null,
        // for instance, has to turn it off.
        m_pConfigs.All_AD_Show = !on;
        EXPECT_TRUE(m_pConfigs.SetAdShow(R"({"adv_show":)" + value + '}'));
        EXPECT_EQ(m_pConfigs.All_AD_Show, on) << value;
    }
    m_pLog.TakeProblems();
}

TEST_F(GameCashConfigsTest, AMissingOrMisshapenMemberWarnsAndKeepsItsValue) {
    EXPECT_TRUE(m_pConfigs.SetAdShow(
        R"({"tixian_exit_inter_show":"9","daily_rv_show_limit":5,"merge_cash_max":"0.5","rewardslider_ecpm":0.25})"));
    EXPECT_EQ(m_pConfigs.TiXianExitInterShow, 3);
    EXPECT_EQ(m_pConfigs.AdInterShowEveryCloseNumber, 3);
    EXPECT_EQ(m_pConfigs.Daily_rv_show_limit, 5);
    // The text "0.5" is scaled by 10000.
    EXPECT_EQ(m_pConfigs.DayMergeCashpointMaxNum, 5000);
    EXPECT_EQ(m_pConfigs.SliderRewardEcpmValue, 0.25f);

    const std::string warnings = m_pLog.TakeProblems();
    EXPECT_NE(warnings.find("tixian_exit_inter_show not in json data"), warnings.npos);
    EXPECT_NE(warnings.find("first_rv_ecpm_confignot in json data"), warnings.npos);
    // This member is absent from the object too, but its absence must not be reported.
    EXPECT_EQ(warnings.find("open_red_pack_native_show"), warnings.npos);
}

TEST_F(GameCashConfigsTest, AValueThatIsNoObjectFailsAndABadConversionRaises) {
    for (const auto parser :
         {&GameCashConfigs::SetAdShow, &GameCashConfigs::SetFuncControl, &GameCashConfigs::SetVersionUpgrade,
          &GameCashConfigs::SetWithDrawControlConfig, &GameCashConfigs::SetAdvConfig, &GameCashConfigs::SetRedCashSign,
          &GameCashConfigs::SetNewUserExclusive}) {
        for (const char* text : {"", "[]", "{"})
            EXPECT_FALSE(std::invoke(parser, m_pConfigs, text)) << text;
    }
    EXPECT_ANY_THROW(m_pConfigs.SetAdShow(R"({"merge_cash_max":"much"})"));
    EXPECT_ANY_THROW(m_pConfigs.SetAdShow(R"({"banner_show":false,"first_rv_ecpm_config":80.5,"merge_cash_max":1})"));
    // A raise does not undo what was stored before it: the false has reached this field, while the
    // merge maximum stays at 1000.
    EXPECT_FALSE(m_pConfigs.Banner_AD_Show);
    EXPECT_EQ(m_pConfigs.DayMergeCashpointMaxNum, 1000);
    EXPECT_TRUE(m_pLog.TakeProblem("ad show config error, data:null"));
}

TEST_F(GameCashConfigsTest, OnlyOneOpensAFeatureAndTheHookSpeedsGoToTheGame) {
    EXPECT_TRUE(m_pConfigs.SetFuncControl(
        R"({"draw_func_control":2,"7days_func_control":1,"hook_down_speed":7,"hook_rotate_speed":33})"));
    // 2 is not zero and still leaves the feature closed, so the parser has to compare with one.
    EXPECT_FALSE(m_pConfigs.IsLotteryOpened);
    EXPECT_TRUE(m_pConfigs.IsSuperMinerOpened);
    EXPECT_EQ(GameConfiguration::Instance().MACHINE_STRETCH_DEF_SPEED, 7);
    EXPECT_EQ(GameConfiguration::Instance().HOOK_ROTATE_DEF_SPEED, 33);
}

TEST_F(GameCashConfigsTest, TheUpgradeNoticeKeepsWhatALaterOneLacksAndFailsOnceWithoutData) {
    EXPECT_EQ(Upgrade(R"({"data":{"force_version":"true","title":2,"channel":{"shop":"https://shop.test"}}})"),
              std::vector{true});
    EXPECT_EQ(Upgrade(R"({"data":{"des":"new"}})"), std::vector{true});
    EXPECT_TRUE(m_pConfigs.ForceVersion);
    EXPECT_FALSE(m_pConfigs.LatestVersion);
    EXPECT_EQ(m_pConfigs.UpgradeTitle + m_pConfigs.UpgradeDes, "2new");
    EXPECT_EQ(m_pConfigs.GetChannel("shop"), "https://shop.test");
    EXPECT_EQ(m_pConfigs.GetChannel("other"), std::nullopt);

    // A null "data" counts as an answer without news, whereas a missing "data" is a failure.
    EXPECT_EQ(Upgrade(R"({"data":null})"), std::vector{true});
    EXPECT_EQ(Upgrade("{}"), std::vector{false});
    EXPECT_TRUE(m_pLog.TakeProblem("has no \"data\""));
    EXPECT_EQ(Upgrade(R"({"data":{"force_ver)"), std::vector{false});
    EXPECT_NE(m_pLog.TakeProblems(), "");
}

TEST_F(GameCashConfigsTest, TheFormulaTakesTheMembersOfThePlayersTestGroup) {
    LogIn();
    EXPECT_TRUE(m_pConfigs.SetWithDrawControlConfig(
        R"({"cash_xa_a":9,"cash_xa_b":2,"cash_xb_b":0.5,"cash_x_max_b":0.7,"cash_x_min_b":1})"));
    EXPECT_EQ(CashFormulaXData::Instance().GetFormula().user_text_formula1, 2);
    EXPECT_EQ(m_pConfigs.CashXbValue, 0.5f);
    EXPECT_EQ(m_pConfigs.Cash_X_MaxNum, double{0.7f});
    // The integer 1 is not accepted where a fraction is expected: it is reported as missing and
    // 0.25 stays.
    EXPECT_EQ(m_pConfigs.Cash_X_MinNum, 0.25);
    EXPECT_TRUE(m_pLog.TakeProblem("cash_x_min_b not in json data"));
}

} // namespace
} // namespace qv
