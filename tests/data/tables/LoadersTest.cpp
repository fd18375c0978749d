/*
 * Checks the lookups and rules that the loaders build on top of plain table rows. Each test boots
 * the game with a few small tables written inline, fetches a loader through Table and compares its
 * answers at the edges: duplicate ids, missing rows, band limits and very large numbers. How
 * duplicates are settled differs by loader, since levels keep the first row of an id while buried
 * items and guide steps use the last.
 */
#include "data/tables/LevelReader.h"
#include "support/game/GameTest.h"
#include "support/game/TableSizes.h"

#include <climits>

namespace qv {
namespace {

using LoadersTest = GameTest;

TEST_F(LoadersTest, LevelsFollowTheTableAndThenRepeatItsLastRowEverDeeper) {
    BootWithTables({{"normal_config", R"(<Row normal_id="6" normal_data="300"/>)"}, {"level_config", R"(
        <Row level_id="1002" level_depth="10" level_extratarget="5,2;9;6,1"/><Row level_id="1001" level_depth="25"/>
        <Row level_id="1002" level_depth="99"/><Row level_id="1003" level_depth="45" level_target="7"/>)"}});
    const LevelCfgLoader& levels = Table<LevelCfgLoader>();

    EXPECT_EQ(levels.GetLevel(1002)->level_depth, 10) << "the first row of an id counts";
    // The part "9" lacks its second number and is skipped, so "5,2;9;6,1" leaves two targets and 6
    // moves up to index 1.
    ASSERT_EQ(levels.GetLevel(1002)->extarTagetInfos.size(), 2u);
    EXPECT_EQ(levels.GetLevel(1002)->extarTagetInfos[1].id, 6);
    EXPECT_EQ(levels.GetLevel(1000), nullptr);

    // Past the table the last row, 1003, is repeated with growing depth: 1005 lies two levels
    // beyond it, which gives 45 + 2 * 20 = 85.
    const CfgPtr<LevelCfg> beyond = levels.GetNextLevel(1004);
    EXPECT_EQ(std::tuple(beyond->level_id, beyond->level_depth, beyond->level_ref_id, beyond->level_target),
              std::tuple(1005, 85, 1003, 7));
    // The depth is capped so that it still fits in an int after multiplying by the 300 units of id
    // 6: 2147483647 / 300 = 7158278, rounded down.
    EXPECT_EQ(levels.GetLevel(INT_MAX)->level_depth, 7158278);

    // The table's order decides, not the number: 1002 is followed by 1001, and the repeated 1002
    // is passed over. After the last row the ids count up by one. An unknown id below them gives
    // -1, as does INT_MAX, which has no successor in an int.
    for (const auto& [id, next] : {std::pair(1002, 1001),
                                   {1001, 1003},
                                   {1003, 1004},
                                   {1010, 1011},
                                   {1000, -1},
                                   {INT_MAX - 1, INT_MAX},
                                   {INT_MAX, -1}})
        EXPECT_EQ(levels.GetNextLevelId(id), next) << id;
}

TEST_F(LoadersTest, APlacedItemStartsAsItsKind) {
    WriteContent("levels/7.level", "item 5 bury_pos=10,-1200 bury_gold=3\n");
    WriteContent("levels/8.level", "\nitem 6\n");
    BootWithTables({{"bury_config", R"(<Row bury_id="5" bury_weight="1"/><Row bury_id="5" bury_weight="4"/>)"}});
    // The list keeps both rows of id 5, though the lookup by id finds the later one, with weight
    // 4.
    EXPECT_EQ(Table<BuriedItemCfgLoader>().buriedItemsList.size(), 2u);

    const CfgPtr<Buried_itemCfg> item = LevelReader::LoadLevelData(7)->buried_ItemCfgs.at(0);
    // The weight comes from the table, the gold and position from the level file.
    EXPECT_EQ(std::tuple(item->bury_weight, item->bury_gold, item->bury_pos.y), std::tuple(4, 3, -1200));
    // The placed item is a copy: its 3 gold must not leak into the table's row, or later levels
    // would start from it.
    EXPECT_EQ(Table<BuriedItemCfgLoader>().GetItemCfgByID(5)->bury_gold, 0);

    EXPECT_EQ(LevelReader::LoadLevelData(8), nullptr);
    EXPECT_TRUE(m_pLog.TakeProblem("levels/8.level:2: bury_config has no row 6"));
    EXPECT_EQ(LevelReader::LoadLevelData(9), nullptr);
    EXPECT_TRUE(m_pLog.TakeProblem("目标关卡的数据文件不存在"));
}

TEST_F(LoadersTest, DepthChoosesTheBandAndTheDispatchLevel) {
    BootWithTables({{"scene_config", R"(<Row scene_id="1" scene_maxdepth="100"/>
        <Row scene_id="2" scene_mindepth="100" scene_maxdepth="200"/>
        <Row scene_id="3" scene_mindepth="200" scene_maxdepth="300"/>)"},
                    {"hook_config", R"(<Row hook_id="9" hook_area="2" hook_level="1" hook_depth="30"/>
        <Row hook_id="1" hook_area="1" hook_level="1"/><Row hook_id="2" hook_area="1" hook_level="2" hook_depth="50"/>
        <Row hook_id="3" hook_area="1" hook_level="3" hook_depth="120"/>)"}});
    // A band includes its upper neighbour's start but not its own end: 100 belongs to scene 2, and
    // 300 to none.
    EXPECT_EQ(Table<SceneCfgLoader>().GetScene(100)->scene_id, 2);
    EXPECT_EQ(Table<SceneCfgLoader>().GetScene(300), nullptr);
    EXPECT_EQ(Table<SceneCfgLoader>().GetDefScene()->scene_id, 2);

    const HookConfigLoader& hooks = Table<HookConfigLoader>();
    // Areas come in the order of their first rows, not sorted.
    EXPECT_EQ(hooks.GetAllHookArea(), (std::vector{2, 1}));
    EXPECT_EQ(hooks.GetCfg(1, 2)->hook_id, 2);
    // The answer is the highest level whose depth has been reached: 49 is still level 1, 50 is
    // level 2. Area 2 asks for 30 at its first level, so depth 0 gives 0.
    for (const auto& [area, depth, level] : {std::tuple(1, 0, 1), {1, 49, 1}, {1, 50, 2}, {1, 500, 3}, {2, 0, 0}})
        EXPECT_EQ(hooks.GetHookLevelByDepth(area, depth), level) << area << " at " << depth;
}

TEST_F(LoadersTest, ListsInRowsAreParsed) {
    BootWithTables({{"dailytask_config", R"(
        <Row dailytask_id="1" dailytask_rewardtype="7,8" dailytask_rewardnumber="50,1" dailytask_rewardprob="3,4"/>
        <Row dailytask_id="2" dailytask_rewardtype="7,8" dailytask_rewardnumber="50,1" dailytask_rewardprob="3"/>
        <Row dailytask_id="3" dailytask_rewardtype="7" dailytask_rewardnumber="50"/>)"},
                    {"guide_cfg", R"(<Row ID="2" Steps="9"/><Row ID="1" Steps="4, 3"/><Row ID="2" Steps="3"/>)"}});
    const DailytaskConfigLoader& tasks = Table<DailytaskConfigLoader>();
    // The three lists are joined by position. In row 2 the odds are one short, so it gets no
    // rewards at all; row 3 has no odds attribute, which ends the table there.
    EXPECT_EQ(tasks.GetCfg(1)->dailytask_rewardlist, (std::vector<DailyTaskRewardInfo>{{7, 50, 3}, {8, 1, 4}}));
    EXPECT_TRUE(tasks.GetCfg(2)->dailytask_rewardlist.empty());
    EXPECT_EQ(tasks.GetCfg(3), nullptr);
    EXPECT_TRUE(m_pLog.TakeProblem("dailytask_config stops in line 4"));

    // Row 2 is replaced by its later twin but stays ahead of row 1: 3 from it, then 4 and 3.
    EXPECT_EQ(Table<GuideNodeCfgLoader>().GetSteps(), (std::vector{3, 4, 3})) << "a replaced row keeps its place";
    EXPECT_THROW(Table<GuideNodeCfgLoader>().GetConditions(), std::invalid_argument);
}

TEST_F(LoadersTest, TheLotteryDrawsByWeightWithinAnArea) {
    BootWithTables({{"drwa_config", R"(<Row draw_id="1" draw_pro="0.25"/><Row draw_id="1002" draw_pro="0"/>
        <Row draw_id="1003" draw_pro="0.75"/><Row draw_id="3001" draw_pro="9"/>)"}});
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i)
        ++drawn[Table<DrwaConfigLoader>().GoldRandom()->draw_id];
    // Row 1002 weighs nothing and 3001 belongs to another area, so the two others must account for
    // all draws.
    EXPECT_EQ(drawn[1] + drawn[1003], 4000);
    // A weight of 0.25 out of 1 expects 1000 of 4000 draws. The standard deviation is about 27, so
    // 120 leaves more than four of them.
    EXPECT_NEAR(drawn[1], 1000, 120);
    EXPECT_EQ(Table<DrwaConfigLoader>().CashRandom(), nullptr);
}

TEST_F(LoadersTest, ExperienceAddsUpPast32Bits) {
    BootWithTables({{"mainlevel_config", R"(<Row mainlevel_id="1" mainlevel_exp="7"/>
        <Row mainlevel_id="3" mainlevel_exp="2000000000"/><Row mainlevel_id="2" mainlevel_exp="100"/>
        <Row mainlevel_id="4" mainlevel_exp="2000000000"/>)"}});
    PlayerLevelCfgLoader& levels = Table<PlayerLevelCfgLoader>();
    // Has to run before the totals are looked up. It works in the order of levels, not of rows:
    // 100 reaches level 2, 2,000,000,100 level 3 and 4,000,000,100 level 4. The 7 of level 1 does
    // not count.
    levels.SetAccExp();
    EXPECT_EQ(levels.GetCfg(1), nullptr);

    using Case = std::tuple<int64_t, int, int64_t>;
    // 3,000,000,100 lies 1,000,000,000 past level 3. At the top level nothing is left over,
    // although the total is 100 beyond it.
    for (const auto& [total, level, rest] :
         {Case(99, 1, 99), {100, 2, 0}, {3'000'000'100, 3, 1'000'000'000}, {4'000'000'200, 4, 0}}) {
        // Starts at a value that no case expects, so a call that leaves it untouched fails.
        int64_t overflow = -1;
        EXPECT_EQ(levels.GetCurLevelByAccexp(total, overflow), level) << total;
        EXPECT_EQ(overflow, rest) << total;
    }
}

} // namespace
} // namespace qv
