/*
 * Sends command lines through Commands::Execute and compares the JSON replies and their effects on
 * the game state, the preferences and the server. The commands work on the shared GameState, so
 * the fixture sets gold and level before registering them. Replies carry code 0 for success and
 * other codes for an unknown command, missing arguments, bad values or no running level.
 */
#include "console/Commands.h"

#include "console/Commander.h"
#include "engine/prefs/Prefs.h"
#include "support/game/CashTest.h"
#include "support/game/LoadGameState.h"

#include <sstream>

namespace qv {
namespace {

class CommandsTest : public CashTest {
protected:
    CommandsTest() {
        LoadGameState().SetGold(120);
        GameState::Instance().SetLevel(1);
        Commands::Register();
        // The one-character prefix is the "@" that opens the lines below.
        Commander::Instance().SetPrefixLength(1);
    }
};

TEST_F(CommandsTest, EachLineGetsItsReply) {
    // The order matters, since each line works on what the earlier ones left: gold goes from 120
    // to 500 and then 510. Case and outer blanks are ignored, but a double blank between words
    // makes the command fail.
    const std::pair<const char*, const char*> kDialogue[] = {
        {"@set gold 500", R"({"code":0, "msg":"", "data":{"origin":120,"new":500}})"},
        {"@ ADD GOLD 10 ", R"({"code":0, "msg":"", "data":{"origin":500,"new":510}})"},
        {"@add gold ten", R"({"code":3, "msg":"param gold value is invalid"})"},
        {"@add silver 10", R"({"code":3, "msg":""})"},
        {"@add  gold 10", R"({"code":3, "msg":""})"},
        {"@get gold", R"({"code":0, "msg":"", "data":{"gold":510}})"},
        {"@add cashpoint 30", R"({"code":0, "msg":"", "data":{"origin":0,"new":30}})"},
        {"@set cashpoint 1.5", R"({"code":3, "msg":"param cash point value is invalid"})"},
        {"@levelup 2", R"({"code":0, "msg":"", "data":{"origin":1,"new":3}})"},
        {"@levelto 2", R"({"code":0, "msg":"", "data":{"origin":3,"new":2}})"},
        {"@goto there", R"({"code":3, "msg":"param maplevel value is invalid"})"},
        {"@goto 1002", R"({"code":4, "msg":"no level is running"})"},
        {"@forward", R"({"code":4, "msg":"no level is running"})"},
        {"@get",
         "{\"code\":2, \"msg\":\"missing args.\ndesc: get game attribute value\nusage: get attr\nattr options:\n"
         "gold\t\tthis is gold attr, params: int\ncashpoint\t\tthis is cashpoint attr, params: int\n\"}"},
        {"@dig", R"({"code":1, "msg":"command not found."})"},
        {"@", R"({"code":1, "msg":"command not found."})"},
        {"", R"({"code":1, "msg":"command not found."})"},
    };
    for (const auto& [line, reply] : kDialogue)
        EXPECT_EQ(Commands::Execute(line), reply) << line;
}

TEST_F(CommandsTest, HelpListsEachCommandOnceInOrder) {
    // The fixture has registered the commands already; a second round must not list them twice.
    Commands::Register();
    std::istringstream help(Commands::Execute("@help"));
    std::string names;
    for (std::string word; help >> word;) {
        // The word after one that ends in "cmd:" is the name of a command.
        if (word.ends_with("cmd:") && help >> word)
            names += word + " ";
    }
    EXPECT_EQ(names, "help add set get levelup levelto goto forward clear delete ");
}

TEST_F(CommandsTest, BothWipesEmptyThePreferencesAndOnlyClearNamesTheServersKeys) {
    LogIn();
    AnswerData("/reset/user", R"({"effect":1})");
    for (const std::string line : {"@clear", "@delete"}) {
        Prefs::SetInt("mark", 1);
        EXPECT_EQ(Commands::Execute(line), R"({"code":0, "msg":""})");
        EXPECT_FALSE(Prefs::HasKey("mark"));
        Settle();
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(Posted("/reset/user").empty());
        // The latest request belongs to this round, and only "@clear" sends "params".
        EXPECT_EQ(Posted("/reset/user").back().find("params") != std::string::npos, line == "@clear");
    }
    // Wiping the preferences leaves the gold in memory alone.
    EXPECT_EQ(GameState::Instance().Gold(), 120);
}

} // namespace
} // namespace qv
