/*
 * Loads withdrawal levels from XML and withdrawal lists from JSON, then checks what the module
 * makes of them. The level table has to be filled before a list is loaded, because each step gets
 * its level from it by id. Both loaders are also given bad input, after which the earlier content
 * must still be there. A last test covers the choice of tab when jumping to the withdrawal view.
 */
#include "cash/withdraw/WithDrawModule.h"
#include "cash/withdraw/WithDrawalUIModel.h"
#include "cash/withdraw/WithdrawCfgLoader.h"
#include "support/game/GameTest.h"

namespace qv {
namespace {

class WithdrawListTest : public GameTest {
protected:
    // The parse result is dereferenced unchecked, so the text must be valid JSON, even if its
    // shape is wrong.
    bool Load(std::string_view json) { return m_pModule.InitializeWithdrawList(*JsonUtil::Parse(json)); }

    /// "id:level" for each step.
    std::string Ladder() const {
        std::string ladder;
        for (const auto& step : m_pModule.StepWithdrawalModels())
            ladder += std::to_string(step->GetId()) + ':' + std::to_string(step->Level()) + ' ';
        return ladder;
    }

    WithDrawModule m_pModule;
};

TEST_F(WithdrawListTest, OnlyASoundTableReplacesTheLevels) {
    WithdrawCfgLoader& levels = Table<WithdrawCfgLoader>();
    for (const char* bad : {"", "busy", "<Other/>", R"(<Table><Row withdraw_id="1"/><Row)"}) {
        EXPECT_FALSE(levels.InitializeFromString(bad)) << bad;
        EXPECT_NE(m_pLog.TakeProblems(), "");
        // The last text has a complete row before the cut, so rows may replace the table only once
        // the whole text has been read.
        EXPECT_TRUE(levels.Get(101)) << bad;
    }
    EXPECT_TRUE(levels.InitializeFromString(R"(<Table><Row withdraw_id="1" withdraw_level="9"/></Table>)"));
    EXPECT_EQ(levels.Get(1)->withdraw_level, 9);
    EXPECT_FALSE(levels.Get(101));
}

TEST_F(WithdrawListTest, StepsAreSortedAndBadRowsSkipped) {
    Table<WithdrawCfgLoader>().InitializeFromString(
        R"(<Table><Row withdraw_id="10" withdraw_level="2"/><Row withdraw_id="30" withdraw_level="5"/></Table>)");
    EXPECT_TRUE(Load(R"({"step_withdraw":[{"wd_type":30},null,{"wd_type":"10"},{},{"wd_type":20},{"wd_type":30}],
                         "type_withdraw":[{"wd_type":8,"reduce_val":"0.3","daycap":2.9},{"wd_type":7}]})"));
    // Sorted by id with duplicates kept; 20 has no row in the table and gets level 0.
    EXPECT_EQ(Ladder(), "10:2 20:0 30:5 30:5 ");
    const std::string problems = m_pLog.TakeProblems();
    // The positions are those in the JSON array, before sorting.
    for (const char* line : {"indexer '1' not is object", "indexer '3' id is 0", "not found withdraw config(id:20)"})
        EXPECT_NE(problems.find(line), std::string::npos) << line;

    // The first step has no predecessor and passes; an unknown id does not.
    EXPECT_TRUE(m_pModule.WithdrawStepPrevIsDone(10));
    EXPECT_FALSE(m_pModule.WithdrawStepPrevIsDone(20));
    EXPECT_FALSE(m_pModule.WithdrawStepPrevIsDone(99));
    EXPECT_EQ(m_pModule.FindWithdrawTypeIndex(7), 1);
    // "0.3" is scaled by 10000, and the daily cap of 2.9 is cut to 2.
    EXPECT_EQ(m_pModule.GetFirstTypeWithdrawalModel()->TargetValue(), 3000);
    EXPECT_EQ(m_pModule.GetFirstTypeWithdrawalModel()->DayCap(), 2);
}

TEST_F(WithdrawListTest, AnUnreadableListLeavesTheOldOne) {
    ASSERT_TRUE(Load(R"({"step_withdraw":[{"wd_type":101}]})"));
    const std::string ladder = Ladder();
    for (const char* bad : {"[]", R"({"step_withdraw":{}})", R"({"step_withdraw":[{"wd_type":null}]})"}) {
        EXPECT_FALSE(Load(bad)) << bad;
        EXPECT_TRUE(m_pLog.TakeProblem("[WithDrawModule]"));
        EXPECT_EQ(Ladder(), ladder);
    }
    // An object without lists is readable, so it empties the steps.
    EXPECT_TRUE(Load("{}"));
    EXPECT_FALSE(m_pModule.GetFirstStepWithdrawalModel());
}

TEST(WithdrawJumpParserTest, OnlyOneOpensTheRedPacketTab) {
    for (const std::string_view data : {"1", "0", "2", "x", ""}) {
        const auto model = std::dynamic_pointer_cast<WithDrawalUIModel>(WithdrawJumpParser().CreateUIModel(data));
        EXPECT_EQ(model->IsRedLabel(), data == "1") << data;
    }
}

} // namespace
} // namespace qv
