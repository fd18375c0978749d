/*
 * Takes the game's own tables and levels, breaks one rule at a time by a text edit, and checks
 * that CheckTables names the file, the line and the demand. The fixture unpacks the built tables
 * into XML below the test's content folder and copies the levels beside them. Each case replaces
 * the first match of a text, collects the faults and puts the sound text back before the next one.
 */
#include "content/rules/TableCheck.h"

#include "data/pack/ResPacker.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

/// A project that holds the game's own tables and levels, to be broken one edit at a time.
class TableCheckTest : public EngineTest {
protected:
    TableCheckTest() {
        BootWithBuiltContent();
        // The built tables are packed and have no .xml ending, so each is unpacked and renamed to
        // what the check expects.
        for (const auto& file : fs::directory_iterator(BuiltContentFolder() / "text/xml")) {
            WriteContent("tables/" + file.path().filename().string() + ".xml",
                         ResPacker::Unpack(ReadFile(file).value()).value());
        }
        // Must follow the loop: fs::copy makes the levels folder but not its parent, which exists
        // once the tables are written.
        fs::copy(BuiltContentFolder() / "levels", m_pFolder.Path() / "content/levels");
    }

    std::string Faults() const { return fmt::format("{}", fmt::join(CheckTables(m_pFolder.Path()), "\n")); }
};

TEST_F(TableCheckTest, NamesTheFileAndLineOfABrokenRule) {
    // The unbroken content must give no faults, or a case could pass on a fault that was there
    // before its edit.
    ASSERT_EQ(Faults(), "");

    struct Case {
        std::string file, from, to, demand;
        bool blamesTheRow = true;
    };
    // Most edits put text in front of a value or attribute, so they work whatever the game's
    // present value is. A level_energy of 5 would become 1.5 and no longer be whole, and a
    // level_target of 300 would become 99300, out of reach of the items. For bury_angle, the edit
    // leaves an empty value and moves the old one to bury_pos.
    const Case cases[] = {
        {"tables/bury_config.xml", "bury_angle=\"", "bury_angle=\"\" bury_pos=\"", "bury_angle must be a column"},
        {"tables/item_config.xml", "item_num=", "item_count=", "item_count must be a column"},
        {"tables/level_config.xml", "level_energy=\"", "level_energy=\"1.", "level_energy must be a column"},
        {"tables/level_config.xml", "level_id=\"1003\"", "level_id=\"1002\"", "each row needs a level_id"},
        {"tables/level_config.xml", "level_target=\"", "level_target=\"99", "the level's items must reach"},
        {"tables/level_config.xml", "level_data=\"", "level_data=\"101,1;101,1;", "the level's items must reach"},
        {"tables/level_config.xml", "serverid=\"21002\"", "serverid=\"11001\"", "level_serverid must be its own"},
        {"tables/item_config.xml", "icons/coin", "icons/nothing", "item_icon must be a sprite"},
        {"tables/drwa_config.xml", "draw_reward=\"2001\"", "draw_reward=\"7001\"", "the prize must be an item that"},
        {"tables/guide_action.xml", "ShowGuideMaskAction", "ShowMaskAction", "Type must be a kind of action"},
        {"tables/guide_condition.xml", "Args=\"304", "Args=\"diamond", "Type must be a kind of condition"},
        {"tables/guide_step.xml", "Conditions=\"", "Conditions=\"1,", "a step must not use a condition"},
        {"levels/1001.level", "item ", "item 101 bury_pos=530,-965\nitem ", "the item must stay within"},
        {"levels/1001.level", "item ", "item 103 bury_pos=0,-1050\nitem ", "the item must lie clear"},
        {"tables/bury_config.xml", "bury_id=\"203\"", "bury_id=\"299\"", "the kind needs a template"},
        {"tables/tips_config.xml", "\"left_time\"", "\"time_left\"", "every text that the code names", false},
        {"tables/tips_config.xml", "\"NOTENOUGH\"", "\"NOT_ENOUGH\"",
         "every text that the code names must be there (NOTENOUGH", false},
        {"tables/guide_action.xml", "\"OpenPanelAction\"", "\"DoCatchAction\"", "each of levels 1001", false},
    };
    for (const Case& broken : cases) {
        const std::string sound = ReadFile(m_pFolder.Path() / "content" / broken.file).value();
        const size_t at = sound.find(broken.from);
        // Stops the test if the game's content no longer holds the text, as the case would then
        // break nothing.
        ASSERT_NE(at, std::string::npos) << broken.from;
        WriteContent(broken.file, std::string(sound).replace(at, broken.from.size(), broken.to));

        // Counted in the text before the edit. It still holds afterwards, because an edit that
        // adds a line puts its new item on the line where the match stood.
        const auto line = 1 + std::ranges::count(sound.substr(0, at), '\n');
        const std::string place = broken.blamesTheRow ? fmt::format("content/{}:{}", broken.file, line) : ".xml:1";
        const std::string faults = Faults();
        EXPECT_NE(faults.find(place + ": " + broken.demand), std::string::npos) << broken.to << '\n' << faults;
        // Without this, the next case would start from content that is already broken.
        WriteContent(broken.file, sound);
    }
}

} // namespace
} // namespace qv
