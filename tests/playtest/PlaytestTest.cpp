/*
 * Drives the game through text commands and checks the JSON answers, the frames that pass and the
 * effects on a pop-up. Each line goes through Playtest::Execute, while a whole script goes through
 * Serve. A failing command is answered with an error text, of which the tests compare only a
 * telling part.
 */
#include "playtest/Playtest.h"

#include "engine/base/Time.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/system/Application.h"
#include "ui/panels/PanelManager.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qv {
namespace {

/// The commands, on a pop-up made of the shared parts that lies over whatever the game shows.
class PlaytestTest : public testing::Test {
protected:
    std::string Answer(std::string_view line) { return m_pPlaytest.Execute(line).json; }

    void ExpectOk(std::string_view line) { EXPECT_EQ(Answer(line), R"({"ok":true})") << line; }

    void ExpectFailure(std::string_view line, std::string_view error) {
        const PlaytestAnswer answer = m_pPlaytest.Execute(line);
        EXPECT_FALSE(answer.ok) << line;
        EXPECT_NE(answer.json.find(error), std::string::npos) << line << " answers " << answer.json;
    }

    // Declared before the pop-up: members are built in order and destroyed in reverse, so the
    // playtest exists before the pop-up is created and outlives its handle.
    Playtest m_pPlaytest{{.size = PixelSize{540, 960}, .nowEpochSeconds = 1'700'000'000}};
    Handle<SceneObject> m_pPopup = Template::Parse(R"(
node Popup stretch=0
    Canvas sortingOrder=90000
    node hiddenBtn from=parts/button
    node Backdrop from=parts/backdrop
    node Card from=parts/frame title="设置"
        node okBtn from=parts/button label="好 的" pos=0,-400 size=400,120
        node Line from=parts/input pos=0,380
        node "Long List" from=parts/scroll size=800,500
            edit Viewport/Content size=0,2000
)")
                                       ->Instantiate();
};

TEST_F(PlaytestTest, TapsReachAButtonByPathByLabelAndByPoint) {
    int clicks = 0;
    Bind<Button>(*m_pPopup, "Card/okBtn")->onClick.Add([&] { ++clicks; });
    // The three lines name the button by its full path, by its label and by a point. The canvas
    // has two units to a pixel and y grows upwards, so pos 0,-400 on the 540 by 960 screen lies at
    // 270, 480 - 200 = 280.
    for (const char* line : {"tap Popup/Card/okBtn", "tap okBtn/Text", "tap 270 280"})
        ExpectOk(line);
    EXPECT_EQ(clicks, 3);

    // The button is active but lies under the list, and a tap goes to whatever is on top.
    ExpectFailure("tap hiddenBtn", "'Popup/Card/Long List' takes the tap");
    // The end of a path is enough, but it has to begin at a whole name: "ard" does not stand for
    // "Card".
    ExpectFailure("tap ard/okBtn", "no active object");
    PointerDispatcher::SetEnabled(false);
    ExpectFailure("tap Card/okBtn", "input is switched off");
    EXPECT_EQ(clicks, 3);
}

TEST_F(PlaytestTest, ScreensAreListedFromBottomToTop) {
    PanelManager::OpenPanel("WaitingUIPanel");
    PanelManager::OpenPanel("Tips");
    // Only the end is compared, as other screens may lie below these two.
    EXPECT_TRUE(Answer("screens").ends_with(R"("WaitingUIPanel","Tips"]})")) << Answer("screens");
}

TEST_F(PlaytestTest, WaitsAreBoundedAndEndAsSoonAsTheyMay) {
    ExpectOk("until Card/okBtn");
    // The button is already active, so the wait ends without running a frame.
    EXPECT_EQ(Time::FrameCount(), 0);
    ExpectOk("run 2");
    ExpectFailure("gone Card/okBtn 1", "still active after 1 s");
    // Two seconds of running and one of waiting in vain make 3 × 60 = 180 frames, and the game's
    // clock moves by the same 3000 ms.
    EXPECT_EQ(Time::FrameCount(), 180);
    EXPECT_NEAR(Time::Clock().EpochMilliseconds() - 1'700'000'000'000, 3000, 1);

    m_pPopup->Destroy();
    ExpectOk("gone Card/okBtn");
    // One frame is enough to see that the pop-up is gone.
    EXPECT_EQ(Time::FrameCount(), 181);
    ExpectFailure("until Card/okBtn 0.5", "not active");
}

TEST_F(PlaytestTest, ReadsTypesAndScrolls) {
    EXPECT_EQ(Answer("tree Card/okBtn"),
              R"({"ok":true,"nodes":[{"path":"Popup/Card/okBtn","rect":[170,250,200,60]},)"
              R"({"path":"Popup/Card/okBtn/Text","rect":[184,264,172,40],"text":"好 的"}]})");
    ExpectOk("expect Card/okBtn 好 的");
    ExpectFailure("expect Card/Title/Text 商店", "reads '设置'");

    // Typing needs a focused field, which the tap on Line in the next list provides.
    ExpectFailure("type early", "no input field");
    // Quotes inside a plain text are typed as they are, while a text wholly in quotes loses them
    // and keeps its leading space. The \n reaches the command as two characters and leaves nothing
    // in the text expected.
    for (const char* line : {"tap Card/Line", "type @add \"gold\"", R"(type " 5\n")", "expect Line @add \"gold\" 5"})
        ExpectOk(line);

    ExpectOk("until \"Card/Long List\"");
    // 150 pixels make 300 canvas units. The position is read a second later, so the list must not
    // have glided on after the release.
    ExpectOk("drag 270 400 270 550");
    ExpectOk("run 1");
    EXPECT_NEAR(Bind<ScrollRect>(*m_pPopup, "Card/Long List")->Content()->AnchoredPosition().y, 300, 0.1);
}

// The error is found before anything runs, so even the malformed run and until lines leave the
// frame count at 0.
TEST_F(PlaytestTest, ABadLineIsAnsweredAndChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "not one of the commands"},
        {"\xff\xfe", "not one of the commands"},
        {"run", "usage: run SECONDS"},
        {"run nan", "not a number"},
        {"run -1", "negative"},
        {"run 1 2", "left over"},
        {"tap 9999 5", "off the screen"},
        {"tap \"Long List", "quote is not closed"},
        {"until \"\"", "path is empty"},
        {"tree Nowhere", "no active object"},
    };
    for (const auto& [line, error] : cases)
        ExpectFailure(line, error);
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(PlaytestTest, AScriptGoesOnAfterAFailureAndNothingRunsAfterAQuit) {
    Bind<Button>(*m_pPopup, "Card/CloseButton")->onClick.Add(&Application::Quit);
    // Comments and blank lines get no answer and the carriage return is ignored, so three answers
    // come back. The failed tap does not stop the script, but after the quit the last command is
    // refused.
    std::istringstream script("# A comment\n\ntap Nothing\ntap Card/CloseButton\r\nrun 1");
    std::ostringstream answers;
    EXPECT_FALSE(m_pPlaytest.Serve(script, answers));
    EXPECT_EQ(answers.str(), R"({"ok":false,"error":"no active object is at 'Nothing'"}
{"ok":true}
{"ok":false,"error":"the game has quit"}
)");
}

} // namespace
} // namespace qv
