/*
 * Tests how configuration and display texts are taken apart and put together: separated lists,
 * strict number parsing, times and percentages, and the text table in GameEnv. A recurring
 * distinction is between bad input that is logged and replaced or skipped and bad input that
 * throws; the tests fix which helper does which.
 */
#include "core/text/StringUtil.h"
#include "core/log/EngineConsoleAppender.h"
#include "core/log/Logger.h"
#include "core/numbers/Decimal.h"
#include "core/text/GameEnv.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class TextHelpers : public EngineTest {
protected:
    TextHelpers() { Logger::AddAppender(std::make_shared<EngineConsoleAppender>()); }
};

TEST_F(TextHelpers, ListsKeepTheirOrderAndSkipOrRaiseOnBadEntries) {
    // The empty entry becomes 0 and keeps its place, so later entries do not shift.
    EXPECT_EQ(StringUtil::SplitInt("1,,3", ','), (std::vector{1, 0, 3}));
    EXPECT_TRUE(m_pLog.TakeProblem("not a number"));

    // An entry with a bad number is dropped, and a third field is ignored.
    EXPECT_EQ(StringUtil::SplitStringDict("stone,2;gem,x;gold,5,9", ';', ','),
              (StringUtil::StringDict{{"stone", 2}, {"gold", 5}}));
    // The trailing separator makes an empty last entry, which has no second field to read. A
    // repeated key throws as well instead of replacing the first.
    EXPECT_THROW(StringUtil::SplitStringDict("gold,5;", ';', ','), std::out_of_range);
    EXPECT_THROW(StringUtil::SplitStringDict("gold,5;gold,6", ';', ','), std::invalid_argument);
    EXPECT_EQ(StringUtil::SplitIntDict("1,5;x;2,7", ';', ','), (std::map<int, int>{{1, 5}, {2, 7}}));

    EXPECT_EQ(StringUtil::VectorListToString(StringUtil::PathParseVectorList("10,-20;30,40", ';', ',')),
              "10,-20;30,40");
    EXPECT_EQ(StringUtil::VectorListToString({}), "");
    // Too few components give the zero vector.
    EXPECT_EQ(StringUtil::GetVector2("5"), Vec2{});
}

TEST_F(TextHelpers, NumbersParseStrictly) {
    EXPECT_EQ(StringUtil::ToInt(" +7 "), 7);
    // Integers accept no thousands separators, though reals and decimals below do. The last text
    // is one above the largest int.
    for (const char* bad : {"", "1.5", "1,000", "+-1", "2147483648"})
        EXPECT_THROW(StringUtil::ToInt(bad), std::invalid_argument) << bad;
    EXPECT_EQ(StringUtil::ToFloat("1,000.5"), 1000.5f);
    // A minus sign may follow the number, but an exponent is refused.
    EXPECT_EQ(StringUtil::ToDecimal("1,000.5-").ToString(), "-1000.5");
    EXPECT_THROW(StringUtil::ToDecimal("1e3"), std::invalid_argument);
}

TEST_F(TextHelpers, DisplayTexts) {
    EXPECT_EQ(StringUtil::GetPermaillage(0.05f), "5%");
    EXPECT_EQ(StringUtil::GetPermaillage(0.125f), "12.5%");
    // Minutes are not carried into hours: 6005 = 100 * 60 + 5.
    EXPECT_EQ(StringUtil::FormatMinuteTime(6005), "100:05");
    EXPECT_EQ(StringUtil::FormatHourTime(3725), "1:02:05");
    EXPECT_EQ(StringUtil::GetLastNum(-5), 5);
    EXPECT_EQ(StringUtil::GetFirstNum(90), 9);
    // Just the first letter of each part changes, so bIG becomes BIG. An empty part has no first
    // letter and throws.
    EXPECT_EQ(StringUtil::FirstUperCaseBySplit("hello_bIG_world", '_'), "HelloBIGWorld");
    EXPECT_THROW(StringUtil::FirstUperCaseBySplit("a__b", '_'), std::invalid_argument);
}

TEST_F(TextHelpers, TheTextTableFallsBackToTheKeyOrTheDefault) {
    GameEnv::AddValue("empty", "");
    GameEnv::AddValue("real", "3");
    // Adding a key again replaces its value, which is why the integer read below fails on 3.5.
    GameEnv::AddValue("real", "3.5");
    EXPECT_EQ(GameEnv::GetStringEx("missing"), "missing");
    // An empty text counts as present for a string, but a number read from it takes the default.
    EXPECT_EQ(GameEnv::GetStringEx("empty"), "");
    EXPECT_EQ(GameEnv::GetInt("empty", 4), 4);
    EXPECT_EQ(GameEnv::GetFloat("real", 0), 3.5f);
    EXPECT_THROW(GameEnv::GetInt("real", 0), std::invalid_argument);

    for (const auto& [text, value] :
         {std::pair{"TRUE", true}, {"t", true}, {"2", true}, {"0", false}, {"false", false}}) {
        GameEnv::AddValue("flag", text);
        // The default is the opposite of the expected value, so falling back to it would fail the
        // test.
        EXPECT_EQ(GameEnv::GetBool("flag", !value), value) << text;
    }
    EXPECT_TRUE(m_pLog.TakeProblem("not a number"));
}

} // namespace
} // namespace qv
