/*
 * Spawns objects from short template texts, lets simulated frames pass, and compares their
 * position, scale, angle or text with the values expected at that moment. Most cases go through
 * With, which puts the component under test on a fresh object. Endless motions are sampled over
 * many frames, while curves and timed motions are checked at chosen instants. Callbacks are
 * recorded in locals, so both their order and their number can be compared.
 */
#include "engine/canvas/Text.h"
#include "support/game/GameTest.h"
#include "ui/motion/RotateActions.h"
#include "ui/motion/SwapMoveAction.h"
#include "ui/motion/TweenActions.h"

namespace qv {
namespace {

class MotionTest : public GameTest {
protected:
    // Only the first line gets its indent here. Further lines in the argument must bring their own
    // four spaces, as the dots test does.
    static Handle<SceneObject> With(const std::string& lines) { return Spawn("node Thing size=100\n    " + lines); }
};

TEST_F(MotionTest, EndlessMotionsKeepTheirBoundsAndEndWithTheirComponent) {
    const struct {
        std::string line;
        float (*read)(const SceneObject&);
        float low, high;
    } cases[] = {
        {"BubbleAction", [](const SceneObject& o) { return o.LocalScale().x * 10; }, 5, 12},
        {"FloatingAction", [](const SceneObject& o) { return o.LocalPosition().y; }, 0, 5},
        {"UIAnimMoveAction", [](const SceneObject& o) { return o.LocalPosition().y; }, -10, 0},
        {"ShakeAction", [](const SceneObject& o) { return o.LocalAngle(); }, -15, 15},
    };
    for (const auto& [line, read, low, high] : cases) {
        const Handle<SceneObject> thing = With(line);
        RunFor(10);
        std::vector<float> values;
        // The samples must reach both bounds, not merely stay inside them, so 200 frames have to
        // cover the extremes of each motion.
        for (int frame = 0; frame < 200; ++frame, Step())
            values.push_back(read(*thing));
        EXPECT_NEAR(std::ranges::min(values), low, 0.2f) << line;
        EXPECT_NEAR(std::ranges::max(values), high, 0.2f) << line;

        // Once the component is gone nothing may drive the object any more, so the value has to
        // stay exactly the same.
        thing->Components().front()->DestroyImmediate();
        const float last = read(*thing);
        Step(7);
        EXPECT_EQ(read(*thing), last) << line;
    }
}

TEST_F(MotionTest, MovesFollowTheirCurves) {
    const struct {
        std::string line;
        Vec2 halfway;
    } cases[] = {
        {"EaseMoveAction runOnAwake=true", {0, 29.3f}},
        {"EaseMoveAction runOnAwake=true inverse=true offset=100,0", {70.7f, 0}},
        {"EaseExponentialMoveAction runOnAwake=true inverse=true", {0, 96.9f}},
        {"EaseExponentialMoveAction runOnAwake=true", {0, 3.1f}},
        {"MoveAction OneMoveSpeed=1", {-350, 0}},
        {"MoveAction OneMoveSpeed=1 moveDirection=vertical", {0, -150}},
        {"MoveAction OneMoveSpeed=1 moveDirection=custom Index=1", {-350, 150}},
    };
    for (const auto& [line, halfway] : cases) {
        const Handle<SceneObject> thing = With(line);
        Step(30);
        EXPECT_LT(Distance(thing->LocalPosition().XY(), halfway), 0.1f) << line;
    }
}

TEST_F(MotionTest, ASingleSlideRestsAndThenVanishesAtItsStart) {
    const Handle<SceneObject> thing = With("MoveAction OneMoveSpeed=1 Loop=false");
    RunFor(2.8f);
    EXPECT_TRUE(thing->ActiveSelf());
    RunFor(0.4f);
    EXPECT_FALSE(thing->ActiveSelf());
    EXPECT_EQ(thing->LocalPosition(), Vec3());
}

TEST_F(MotionTest, QuickTapsBounceBackToTheObjectsOwnScale) {
    const Handle<SceneObject> thing = With("ClickScaleAction endvalue=2");
    // Each tap comes four frames after the last, while the bounce still runs. A scale taken at the
    // tap as the one to return to would miss the final 1.
    for (int tap = 0; tap < 3; ++tap, Step(4))
        thing->Get<ClickScaleAction>()->OnPointerUp({});
    EXPECT_GT(thing->LocalScale().x, 1.5f);
    RunFor(0.5f);
    EXPECT_EQ(thing->LocalScale().x, 1);
}

TEST_F(MotionTest, DotsAppearOneASecondAndStartOver) {
    const auto three = With("Text text=加载...\n    TextDotAction")->Get<Text>();
    const auto six = With("Text text=加载\n    TextDotAction")->Get<Text>();
    // The half second puts each later check in the middle of a second, away from the moment a dot
    // is added.
    RunFor(0.5f);
    for (size_t second = 0; second < 8; ++second, RunFor(1)) {
        // Three written dots set the limit to three, and a text without dots counts to six. At
        // second 3 the first is back to one dot and the other shows four.
        EXPECT_EQ(three->GetText(), "加载" + std::string(second % 3 + 1, '.'));
        EXPECT_EQ(six->GetText(), "加载" + std::string(second % 6 + 1, '.'));
    }
    six->Object().SetActive(false);
    EXPECT_EQ(six->GetText(), "加载.");
}

TEST_F(MotionTest, ALoneStripIsClonedOnceAndTheTwoTakeTurns) {
    const auto sky = Spawn("node Sky\n    node Strip size=100\n"
                           "        SwapMoveAction forwardSceneObject=. speed=100 loop=true runOnAwake=true");
    const auto action = sky->GetInChildren<SwapMoveAction>();
    std::string swaps;
    action->SetOnSwap([&](bool forward) { swaps += forward ? "f" : "b"; });
    action->SetOnFinish([&] { swaps += "."; });
    // At 100 units a second the strips cover 350 units, three and a half lengths, which leaves
    // them half a length either side of zero.
    RunFor(3.5f);
    ASSERT_EQ(sky->ChildCount(), 2);
    EXPECT_NEAR(sky->Child(0)->LocalPosition().y, -50, 2);
    EXPECT_NEAR(sky->Child(1)->LocalPosition().y, 50, 2);
    action->SetLoop(false);
    RunFor(3);
    EXPECT_EQ(swaps, "fbf.");
}

TEST_F(MotionTest, SpinsKeepTheirPaceAndTheWheelStopsAtItsAngle) {
    const Handle<SceneObject> spinner = With("RotateZAction");
    Step(75);
    EXPECT_NEAR(spinner->LocalAngle(), -90, 0.1f);

    const auto wheel = With("SimulateWheelAction target=. animationCurve=0:6;0.25:0.5;1:0.5");
    const auto action = wheel->Get<SimulateWheelAction>();
    int ends = 0;
    action->endCallback = [&] { ++ends; };
    // Starting from 30 tells an absolute target from a relative one, which would end at 120.
    wheel->SetLocalAngle(30);
    action->StartSimulate(90);
    RunFor(5);
    EXPECT_EQ(ends, 0);
    RunFor(15);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(wheel->LocalAngle(), 90, 1);
}

} // namespace
} // namespace qv
