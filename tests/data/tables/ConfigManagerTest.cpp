/*
 * Checks that the configuration tables load alike from packed and plain files and on different
 * processor counts, and that a fault in one table stays within it. Most tests write table files
 * into their own content folder, boot the game on it, and then compare the loaders' contents and
 * the logged problems. The last two drive ConfigManager by hand, frame by frame: they register
 * loaders, create the instance and read the progress after each step.
 */
#include "data/tables/ConfigManager.h"

#include "core/files/FileUility.h"
#include "core/text/GameEnv.h"
#include "data/pack/ResPacker.h"
#include "engine/base/Files.h"
#include "support/game/GameTest.h"
#include "support/game/TableSizes.h"

namespace qv {
namespace {

class ConfigManagerTest : public GameTest {
protected:
    // Boots anew with the default options except for the content folder and the processor count.
    void Load(const std::filesystem::path& content, int processors) {
        EngineOptions options = DefaultOptions();
        options.contentFolder = content;
        options.application.processorCount = processors;
        BootAndLoad(options);
    }
    std::filesystem::path OwnContent() const { return DefaultOptions().contentFolder; }
};

TEST_F(ConfigManagerTest, EveryTableLoadsPackedAndPlainWithWorkersAndWithout) {
    // Taken before the first Load, so the fixture's own start supplies the sizes that later loads
    // are measured against.
    const auto expected = TableSizes();
    for (const auto& [table, size] : expected)
        EXPECT_GT(size, 0u) << table;
    EXPECT_EQ(expected.at("level_config, as played"), expected.at("level_config"));
    EXPECT_EQ(FileUility::GetDocument("item_config").value().rows.size(), expected.at("item_config"));

    // Unpacks each built table into the test's own folder under the same name, which gives the
    // plain twin of the packed content.
    for (const auto& file : std::filesystem::directory_iterator(BuiltContentFolder() / "text/xml")) {
        const std::string packed = ReadFile(file).value();
        ASSERT_TRUE(packed.starts_with("PAKU"));
        WriteContent("text/xml/" + file.path().filename().string(), ResPacker::Unpack(packed).value());
    }
    for (const std::filesystem::path& content : {BuiltContentFolder(), OwnContent()}) {
        // Two folders on two processor counts make four loads; each must give the same sizes and
        // log nothing.
        for (const int processors : {3, 4}) {
            Load(content, processors);
            EXPECT_EQ(TableSizes(), expected) << content << " on " << processors;
            EXPECT_EQ(m_pLog.TakeProblems(), "");
        }
    }
}

TEST_F(ConfigManagerTest, ADamagedTableIsLoggedAndLeavesItsLoaderEmpty) {
    const std::string sound = ReadFile(BuiltContentFolder() / "text/xml/item_config").value();
    // Inverts the bits of one byte and keeps the length, so a check of the size alone could not
    // notice it.
    const auto flipped = [&](size_t at) { return sound.substr(0, at) + char(~sound[at]) + sound.substr(at + 1); };
    const size_t middle = sound.size() / 2;
    // Five cuts, from nothing at all to one byte short, and six flipped bytes, the first of them
    // in the leading "PAKU" mark. Each must be noticed.
    for (const std::string& damaged : {std::string(), sound.substr(0, 20), sound.substr(0, 40), sound.substr(0, middle),
                                       sound.substr(0, sound.size() - 1), flipped(0), flipped(4), flipped(8),
                                       flipped(40), flipped(middle), flipped(sound.size() - 6)}) {
        WriteContent("text/xml/item_config", damaged);
        BootWithTables({{"jump_config", R"(<Row jump_id="1"/>)"}});
        EXPECT_TRUE(m_pLog.TakeProblem("table item_config is damaged"));
        EXPECT_TRUE(Table<ItemConfigLoader>().GetList().empty());
        // The sound table beside the damaged one still loads.
        EXPECT_TRUE(Table<JumpConfigLoader>().GetCfg(1));
    }
}

TEST_F(ConfigManagerTest, ABadRowEndsItsOwnTableOnly) {
    WriteContent("text/xml/drwa_config", R"(<Table><Row draw_id=" 1 " draw_pro="1e3" draw_reward="7.0" note="x"/>
        <Row draw_id="11" draw_pro="1,5"/><Row draw_id="12"/></Table>)");
    WriteContent("text/xml/tips_config",
                 R"(<Table><Row tips_key="a" tips_text="1"/><Row tips_key="a" tips_text="2"/><Row/></Table>)");
    for (const int processors : {1, 8}) {
        Load(OwnContent(), processors);
        const std::string problems = m_pLog.TakeProblems();
        EXPECT_NE(problems.find("table drwa_config stops in line 2"), std::string::npos);
        EXPECT_NE(problems.find("table tips_config stops in line 1"), std::string::npos);

        const CfgList<DrwaConfig> prizes = Table<DrwaConfigLoader>().GetList();
        ASSERT_EQ(prizes.size(), 1u);
        EXPECT_EQ(prizes[0]->draw_pro, 1000);
        EXPECT_EQ(prizes[0]->draw_reward, 0);

        // The texts outlive their loader: after the release GameEnv still answers, with the second
        // of the two rows for key a.
        ConfigManager::Release<TipsCfgLoader>();
        EXPECT_EQ(ConfigManager::Get<TipsCfgLoader>(), nullptr);
        EXPECT_EQ(GameEnv::GetValue("a"), "2");
    }
}

TEST_F(ConfigManagerTest, FourProcessorsGiveEachOfThreeWorkersATableAtOnce) {
    EngineOptions options = DefaultOptions();
    options.application.processorCount = 4;
    Boot(options);
    ConfigManager::Register<ItemConfigLoader, JumpConfigLoader, HookConfigLoader, SceneCfgLoader>();
    ConfigManager::CreateInstance();
    Step();
    // Three of the four tables are finished after a single frame, hence 3 / 4.
    EXPECT_EQ(ConfigManager::progress(), 0.75f);
}

TEST_F(ConfigManagerTest, WithoutWorkersItReadsOneTableAFrame) {
    Boot();
    ConfigManager::Register<ItemConfigLoader, JumpConfigLoader, HookConfigLoader, SceneCfgLoader>();
    ConfigManager::CreateInstance();
    Step();
    EXPECT_EQ(ConfigManager::progress(), 0.25f);
    Step(3);
    EXPECT_EQ(ConfigManager::progress(), 1);
    // Full progress is not yet the end: the fourth frame reads the last table, and only the fifth
    // reports the manager as done.
    EXPECT_FALSE(ConfigManager::isDone());
    Step();
    EXPECT_TRUE(ConfigManager::isDone());
}

} // namespace
} // namespace qv
