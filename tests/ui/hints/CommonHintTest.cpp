/*
 * Drives the hints through their public calls and checks what shows and how the callbacks answer.
 * The callbacks write words such as tip:yes into one trace, and taking the trace empties it, so a
 * check sees what has happened since the last. Tips wait in a queue for the next frame, while
 * floating texts and flights show at once. Used tips and icons stay under their root as inactive
 * children for the next use, which is why active children and all children are counted apart.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "events/AppEvents.h"
#include "support/game/ScreenTest.h"
#include "support/host/EventRecorder.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

constexpr Vec3 kStart{0, -400, 0};
constexpr Vec3 kCounter{-400, 800, 0};

class CommonHintTest : public ScreenTest {
protected:
    HintCallback Answer(std::string word) {
        return [this, word = std::move(word)](bool answer) { m_pTrace.Add(word + (answer ? ":yes" : ":no")); };
    }

    static int Showing(Handle<SceneObject> root) {
        return static_cast<int>(std::ranges::count_if(root->Children(), &SceneObject::ActiveSelf));
    }

    void Ask(DialogType type) {
        CommonHintUtil::ShowDialog("网络连接失败，请检查网络后重试。", "提示", type, Answer("dialog"));
        RunFor(0.7f);
    }

    void AskForOneOfEach() {
        CommonHintUtil::ShowTips("tip", 0.3f, 0.4f, Answer("tip"));
        CommonHintUtil::ShowFloatingText("+5", "icons/coin", "", kStart, "d55000", Answer("text"));
        CommonHintUtil::ShowFlyAnimation("", "icons/coin", kStart, kCounter, 5, Answer("flight"));
        CommonHintUtil::ShowDialog("text", "title", DialogType::SURE, Answer("dialog"));
    }

    Trace m_pTrace;
};

TEST_F(CommonHintTest, TipsComeAtThePaceOfTheFirstCaller) {
    const Handle<SceneObject> root = CommonHintRoot::CommonHintTipTra();
    CommonHintUtil::ShowTips("金币不足", 0.3f, 0.4f, Answer("first"));
    CommonHintUtil::ShowTips("今日观看视频的次数已经用完了，请明天再来领取更多奖励吧", 5);
    EXPECT_EQ(Showing(root), 0);
    Step();
    const Handle<SceneObject> first = Visible("Tips");
    EXPECT_EQ(TextAt("Tips"), "金币不足");
    RunFor(0.25f);
    // 0.25 s after the first tip is short of its caller's pause of 0.3 s, and the 0.1 s that
    // follow go past it; the 5 s of the second caller do not count.
    EXPECT_EQ(Showing(root), 1);
    RunFor(0.1f);
    EXPECT_EQ(Showing(root), 2);
    EXPECT_EQ(first->Position().y, 0);
    RunFor(0.45f);
    Shot("tips.png");
    RunFor(0.2f);
    EXPECT_EQ(m_pTrace.Take(), "first:yes");
    // By now the first tip has moved up by its own height and a gap of 20.
    EXPECT_FLOAT_EQ(first->Position().y, first->Size().y + 20);
    RunFor(0.4f);
    EXPECT_EQ(Showing(root), 0);

    CommonHintUtil::ShowTips("again");
    Step();
    // The third tip reuses one of the two objects and must start from 0 again, not from where the
    // last use left it.
    EXPECT_EQ(Visible("Tips")->Position().y, 0);
    EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(CommonHintTest, AFloatingTextShowsAtOnceAndKeepsNothingOfItsLastUse) {
    CommonHintUtil::ShowFloatingText("+1200", "icons/coin", "大金块", kStart, "dd1616", Answer("text"), 0.5f, 50, 0.3f,
                                     true);
    const Handle<SceneObject> text = Visible("floatingtext/floatingtext");
    EXPECT_EQ(TextAt("achText") + TextAt("achValve"), "大金块+1200");
    EXPECT_EQ(Bind<Text>(*text, "achValve")->OutlineColor(), Color::FromHex("#dd1616"));
    EXPECT_TRUE(Visible("achIcon"));
    Step();
    Shot("floating.png");
    RunFor(1.1f);
    EXPECT_EQ(m_pTrace.Take(), "text:yes");
    // 50 is the rise asked for: -400 + 50 = -350.
    EXPECT_FLOAT_EQ(text->Position().y, kStart.y + 50);

    CommonHintUtil::ShowFloatingText("-3", "", "", kStart, "d55000");
    // The same object serves again, now without an icon name, so the icon of its last use must be
    // gone.
    EXPECT_EQ(Visible("floatingtext/floatingtext"), text);
    EXPECT_FALSE(Visible("achIcon"));
}

TEST_F(CommonHintTest, AFlightAnswersAfterItsLastIconAndLeavesNoTweenInThePool) {
    const Handle<SceneObject> root = CommonHintRoot::CommonHintAnimationsTra();
    CommonHintUtil::ShowFlyAnimation("", "icons/red_packet", kStart, kCounter, 8, Answer("flight"));
    EXPECT_EQ(Showing(root), 8);
    RunFor(1.2f);
    Shot("flight.png");
    // Seven icons are back and one still flies, so there is no answer yet.
    ASSERT_TRUE(StepUntil([&] { return Showing(root) == 1; }));
    EXPECT_EQ(m_pTrace.Take(), "");

    // These take the icons that have just come back, and rest for their first 0.14 s.
    CommonHintUtil::ShowFlyAnimation("", "icons/coin", kStart, kCounter, 7);
    Step(5);
    // A tween left from the first flight would change the scale of an icon at rest.
    EXPECT_EQ(std::ranges::count(root->Children(), Vec3::All(0.5f), &SceneObject::LocalScale), 6);
    ASSERT_TRUE(StepUntil([&] { return Showing(root) == 7; }));
    EXPECT_EQ(m_pTrace.Take(), "flight:yes");
    // The second flight took the seven icons that had come back, so eight are enough for both.
    EXPECT_EQ(root->ChildCount(), 8);
}

TEST_F(CommonHintTest, EachButtonOfADialogAnswersOnce) {
    const struct {
        DialogType type;
        const char* button;
        const char* absent;
        const char* answer;
    } cases[] = {
        {DialogType::SURE_AND_CANCEL, "OkButton1", "OkButton2", "dialog:yes"},
        {DialogType::SURE, "OkButton2", "CancelButton", "dialog:yes"},
        {DialogType::SURE_AND_CANCEL, "CancelButton", "OkButton2", "dialog:no"},
        {DialogType::SURE, "CloseButton", "OkButton1", "dialog:no"},
    };
    for (const auto& each : cases) {
        Ask(each.type);
        Shot(std::string(each.button) + ".png");
        EXPECT_FALSE(Visible(each.absent));
        TapAt(each.button);
        // The same hint now serves a dialog that a tap on the fading one must not answer.
        CommonHintUtil::ShowDialog("text", "title", DialogType::SURE, Answer("next"));
        TapAt(each.button);
        EXPECT_EQ(m_pTrace.Take(), each.answer);
        RunFor(0.7f);
        // The second dialog is of the SURE type, so OkButton2 confirms it whichever button ended
        // the first.
        TapAt("OkButton2");
        RunFor(0.2f);
        EXPECT_EQ(m_pTrace.Take(), "next:yes");
        EXPECT_FALSE(Visible("Dialog"));
    }
}

TEST_F(CommonHintTest, ADialogUncoversTheHudOnlyWhenThatIsTheTopScreen) {
    PanelManager::SetMainPanel(PanelManager::OpenPanel("WaitingUIPanel"));
    m_pTrace.Watch<MainUIOnCoverEvent, MainUIOnAppearEvent>();
    Ask(DialogType::SURE);
    TapAt("OkButton2");
    EXPECT_EQ(m_pTrace.Take(), "MainUIOnCoverEvent dialog:yes MainUIOnAppearEvent");

    PanelManager::OpenPanel("Tips");
    m_pTrace.Take();
    Ask(DialogType::SURE);
    TapAt("OkButton2");
    // The main panel is no longer on top, so closing the dialog does not announce it.
    EXPECT_EQ(m_pTrace.Take(), "MainUIOnCoverEvent dialog:yes");
}

TEST_F(CommonHintTest, AHintThatCannotShowStillAnswers) {
    CommonHintUtil::ShowFlyAnimation("", "icons/coin", kStart, kCounter, 0, Answer("flight"));
    EXPECT_EQ(m_pTrace.Take(), "flight:yes");

    // The new boot has just the content written here: the two templates of the scene, but none for
    // the hints.
    for (const char* file : {"templates/parts/camera.tpl", "templates/parts/canvas.tpl"})
        WriteContent(file, Resources::Content().Read(file).value());
    BootWithTables({});
    m_pLog.TakeProblems(); // There are no tables.
    EnterScene();
    AskForOneOfEach();
    Step();
    // The tip was asked for first but answers last, as it waits in the queue for the frame. A
    // dialog that cannot show answers no, since nobody has agreed.
    EXPECT_EQ(m_pTrace.Take(), "text:yes flight:yes dialog:no tip:yes");
}

TEST_F(CommonHintTest, LeavingASceneEndsItsHintsWithoutLosingAReward) {
    AskForOneOfEach();
    // Its callback starts a flight while the scene is being left; that one has to be ended and
    // answered as well.
    CommonHintUtil::ShowFloatingText("+5", "icons/coin", "", kStart, "d55000", [this](bool) {
        CommonHintUtil::ShowFlyAnimation("", "icons/coin", kStart, kCounter, 5, Answer("chained"));
    });
    EnterScene();
    // The open dialog gets no answer, as nobody has chosen.
    EXPECT_EQ(m_pTrace.Take(), "tip:yes text:yes flight:yes chained:yes");
    RunFor(3);
    EXPECT_EQ(m_pTrace.Take(), "");
    EXPECT_EQ(CommonHintRoot::CommonHintTipTra()->ChildCount(), 0);

    AskForOneOfEach();
    RunFor(3);
    TapAt("OkButton2");
    // The new scene serves hints as usual; the dialog comes last because it waits for the tap.
    EXPECT_EQ(m_pTrace.Take(), "tip:yes text:yes flight:yes dialog:yes");
}

} // namespace
} // namespace qv
