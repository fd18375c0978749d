#include "desktop/WindowedGame.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/scene/Template.h"
#include "support/ChildProcess.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <csignal>

namespace qv {
namespace {

constexpr int kMaxFrames = 1200;

TEST(WindowTest, BarsAppearOnlyBeyondTheShapesThatTheGameSupports) {
    const std::pair<PixelSize, std::array<int, 4>> cases[] = {
        {{540, 960}, {0, 0, 540, 960}},
        {{540, 1260}, {0, 0, 540, 1260}},
        {{1920, 960}, {690, 0, 540, 960}},
        {{360, 1000}, {0, 80, 360, 840}},
    };
    for (const auto& [window, expected] : cases) {
        const PixelRect view = Letterbox(window);
        EXPECT_EQ((std::array{view.x, view.y, view.width, view.height}), expected);
    }

    const PixelRect stretched = Letterbox({540, 1200}, {270, 480});
    EXPECT_EQ((std::array{stretched.y, stretched.width, stretched.height}), (std::array{120, 540, 960}));
}

/// A real X server of its own, on whichever display number is free.
class WindowDrawingTest : public testing::Test {
protected:
    std::string AwaitDisplay() const {
        FramePacer pacer;
        for (int frame = 0; frame < kMaxFrames && !m_pServer.Output().ends_with('\n'); ++frame)
            pacer.WaitForFrame();
        const std::string number = m_pServer.Output();
        return ":" + number.substr(0, number.find('\n'));
    }

    /// Runs xdotool on the game's window, then the game until the condition holds.
    static bool Drive(WindowedGame& game, std::vector<std::string> actions, const Delegate<bool()>& condition) {
        actions.insert(actions.begin(), {"xdotool", "search", "--name", "^Quorvane$"});
        ChildProcess xdotool(actions);
        for (int frame = 0; frame < kMaxFrames && !condition(); ++frame)
            game.RunFrame();
        EXPECT_EQ(xdotool.Wait(), 0) << xdotool.Errors();
        return condition();
    }

    ChildProcess m_pServer{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}};
    ScopedVariable m_pDisplay{"DISPLAY", AwaitDisplay()};
    ScopedVariable m_pDriver{"SDL_VIDEODRIVER", "x11"};
};

TEST_F(WindowDrawingTest, ARealClickReachesAButtonAndRealKeysAFieldInAResizedWindow) {
    WindowedGame game({.size = PixelSize{270, 600}});
    const Handle<SceneObject> popup = Template::Parse(R"(
node Popup stretch=0
    Canvas sortingOrder=90000
    node Ok from=parts/button anchor=top-left pos=240,-200
    node Line from=parts/input
)")
                                          ->Instantiate();
    int clicks = 0;
    Bind<Button>(*popup, "Ok")->onClick.Add([&] { ++clicks; });
    EXPECT_TRUE(Drive(game, {"mousemove", "--window", "%1", "60", "50", "click", "1"}, [&] { return clicks == 1; }));

    // 288 pixels of game, with a bar of 256 on either side.
    ASSERT_TRUE(Drive(game, {"windowsize", "800", "640"}, [] { return Screen::Width() == 288; }));
    EXPECT_TRUE(Drive(game, {"mousemove", "--window", "%1", "320", "53", "click", "1"}, [&] { return clicks == 2; }));

    EXPECT_TRUE(Drive(game, {"windowfocus", "mousemove", "--window", "%1", "400", "320", "click", "1"},
                      [] { return static_cast<bool>(InputField::Focused()); }));
    EXPECT_TRUE(Drive(game, {"key", "--window", "0", "o", "x", "BackSpace", "k"},
                      [&] { return Bind<InputField>(*popup, "Line")->Value() == "ok"; }));
}

TEST_F(WindowDrawingTest, TheGameIsPausedAndStandsStillWhileTheWindowIsAway) {
    struct PauseWatcher : Component {
        void OnApplicationPause(bool value) override { paused = value; }
        bool paused = false;
    };
    WindowedGame game({.size = PixelSize{270, 480}});
    const Handle<PauseWatcher> watcher = SceneObject::Create("Watcher")->Add<PauseWatcher>();

    ASSERT_TRUE(Drive(game, {"windowunmap"}, [&] { return watcher->paused; }));
    const int64_t frame = Time::FrameCount();
    game.RunFrame();
    EXPECT_EQ(Time::FrameCount(), frame);
    EXPECT_TRUE(Drive(game, {"windowmap"}, [&] { return !watcher->paused && Time::FrameCount() > frame; }));
}

TEST_F(WindowDrawingTest, ASignalQuitsTheProgramCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TempFolder data;
        ChildProcess game({BuiltProgram("quorvane"), "--data-dir", data.Path()});
        ChildProcess search({"timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quorvane$"});
        ASSERT_EQ(search.Wait(), 0) << game.Errors();
        game.SendSignal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
    }
}

TEST_F(WindowDrawingTest, TheSoundLibraryKeepsItsMessagesToItself) {
    const TempFolder data;
    ChildProcess game({"env", "SDL_AUDIODRIVER=alsa", BuiltProgram("quorvane"), "--data-dir", data.Path()});
    ChildProcess search({"timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quorvane$"});
    ASSERT_EQ(search.Wait(), 0) << game.Errors();
    game.SendSignal(SIGTERM);
    ASSERT_EQ(game.Wait(), 0) << game.Errors();
    // Without a sound card the game's own line says so; with one, nothing is said.
    EXPECT_EQ(game.Errors().find("ALSA lib"), std::string::npos) << game.Errors();
}

} // namespace
} // namespace qv
