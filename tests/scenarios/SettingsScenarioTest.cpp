/*
 * Works the settings screen, the tester view and the command screen by taps, and checks what
 * outlasts a new launch. The fixture leaves the settings screen open and settled, so each test
 * starts on it. Sounds are judged by how often they were played, accounts by asking the local
 * services.
 */
#include "cash/account/GameCashState.h"
#include "console/Commands.h"
#include "data/audio/AudioSettingMgr.h"
#include "data/state/GameState.h"
#include "engine/audio/Audio.h"
#include "scenarios/Scenario.h"

namespace qv {
namespace {

class SettingsScenario : public Scenario {
protected:
    SettingsScenario() {
        EnterLevel(1005);
        Play("tap settingBtn\nuntil SettingsView\nrun 0.6");
    }
};

TEST_F(SettingsScenario, TheSwitchesLastAndSilenceTheGame) {
    EXPECT_GT(Audio::TimesPlayed("bg"), 0);
    Play("tap yinyue\ntap shengyin\ntap zhendong");

    // The switches must hold after entering the game anew. The count of "bg" was above zero before
    // and must now be zero, so the counts start again too.
    EnterGame();
    Play("autoplay 1");
    EXPECT_FALSE(AudioSettingMgr::ShakeEnabled());
    for (const char* sound : {"bg", "click", "hook", "coin"})
        EXPECT_EQ(Audio::TimesPlayed(sound), 0) << sound;
}

TEST_F(SettingsScenario, TheUsualButtonsClickAndThePlayFieldDoesNot) {
    EXPECT_GT(Audio::TimesPlayed("click"), 0);
    // The tap on yaoshui below is to bring up CongraUIPanel, which needs a player without
    // medicine.
    GameState::Instance().SetMedicineNum(0);
    const auto clicks = [this](const std::string& lines) {
        // Takes the difference, so that clicks from earlier steps do not count.
        const int before = Audio::TimesPlayed("click");
        Play(lines + "\nrun 0.6");
        return Audio::TimesPlayed("click") - before;
    };
    EXPECT_EQ(clicks("tap zhendong"), 1);
    EXPECT_EQ(clicks("tap SettingsView/Bg/CloseButton\ngone SettingsUIPanel"), 1);
    EXPECT_EQ(clicks("tap yaoshui\nuntil CongraUIPanel\nrun 1"), 1);
    EXPECT_EQ(clicks("tap UseButton\ngone CongraUIPanel\nrun 2"), 1);
    EXPECT_EQ(clicks("tap Machine/Button\nrun 3"), 0);
}

TEST_F(SettingsScenario, ADeletedUserIsANewPlayerAtTheNextLaunch) {
    const int user = GameCashState::Instance().UserId();
    // The added gold gives the zero at the end its meaning. Cancelling must leave the account in
    // place.
    Play("console @add gold 500\nrun 11\ntap deleteBtn\nrun 0.6\ntap CancelButton\nrun 0.6");
    EXPECT_TRUE(Services().FindAccount(user));
    Play("tap deleteBtn\nrun 0.6\ntap OkButton1\nrun 0.6");
    EXPECT_FALSE(Services().FindAccount(user));

    // Launches step by step, because a new player has to pass PolicyUIPanel and log in again.
    Launch();
    Play("until PolicyUIPanel");
    LogIn();
    Play("until Timeline\nuntil MainUIPanel");
    EXPECT_NE(GameCashState::Instance().UserId(), user);
    EXPECT_EQ(GameState::Instance().Gold(), 0);
}

TEST_F(SettingsScenario, TheTesterViewAndTheConsoleScreenRunCommands) {
    const int gold = GameState::Instance().Gold();
    Play("tap GM\ntap gmAddGold1W\ntap gmclose");
    EXPECT_EQ(GameState::Instance().Gold(), gold + 10000);

    Commands::ShowUI();
    // The line break typed after the first command sends it without a tap. The malformed "add" is
    // refused and stays in the input line.
    Play(R"(until CommandUIPanel
            tap Send
            expect Response content is empty
            tap CommandLine
            type "@add gold 5\n"
            expect Response origin
            type add
            tap Send
            expect Response content format error
            expect CommandLine add
            tap CommandUIPanel/Close
            gone CommandUIPanel)");
    // 10000 from the tester view and 5 from the one valid command.
    EXPECT_EQ(GameState::Instance().Gold(), gold + 10005);
}

} // namespace
} // namespace qv
