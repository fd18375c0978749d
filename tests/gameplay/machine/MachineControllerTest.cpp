/*
 * Plays the machine as a whole: the swinging rope, throws and their cost in energy, the catch, the
 * character's animation, and the prop that throws at the finger. A throw passes from the swing
 * through stretching to pulling and back to idle, and the helpers wait for these stages. Items are
 * placed by angle and distance along the rope, so a throw at the same angle meets them. Rope,
 * machine and saved state are shared by the steps of a test, so their order matters.
 */
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/Scene.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "gameplay/actors/ActorComponents.h"
#include "support/game/MachineTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

using MachineControllerTest = MachineTest;

TEST_F(MachineControllerTest, TheRopeSwingsBetweenItsBoundsUnlessTheMachineIsPaused) {
    // The exact comparison works only if the rope stops on its bound and not a fraction past it.
    EXPECT_TRUE(StepUntil([] { return Rope().GetRotationAngle() == 70; }));
    EXPECT_TRUE(StepUntil([] { return Rope().GetRotationAngle() == -70; }));
    State().PauseMachine();
    Step(10);
    EXPECT_EQ(Rope().GetRotationAngle(), -70);
}

TEST_F(MachineControllerTest, ATurnToWhereTheRopeStandsAnswersAtOnceAndLeavesATurnUnderWay) {
    Rope().ImmediatelyRotationTo(0);
    int turned = 0;
    int stayed = 0;
    Rope().RotationTo(
        30, [&turned] { ++turned; }, 1);
    // The target equals the current angle, so this call answers before returning. It must not
    // replace the turn to 30, whose own answer is awaited below.
    Rope().RotationTo(
        Rope().GetRotationAngle(), [&stayed] { ++stayed; }, 1);
    EXPECT_EQ(stayed, 1);
    EXPECT_TRUE(StepUntil([&turned] { return turned == 1; }));
    EXPECT_NEAR(Rope().GetRotationAngle(), 30, 1e-3);
}

TEST_F(MachineControllerTest, AThrowCatchesCarriesAndCostsTheSameOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, {450, 800}, {720, 1680}, {1440, 3200}}) {
        SCOPED_TRACE(height);
        EnterMineAt(width, height);
        Trace trace;
        trace.Watch<HookCatchBuryItemEvent, RopeGrapCompletedEvent, CollectBuryItemEvent>();
        const Handle<BuriedItem> gold = PlaceAlong(kLargeGold, -25, 750);
        const auto row = gold->OwnerComponent<ActorBuriedComponent>();
        // The load is one plus the item's weight, and the cost grows with its square. With weight
        // 3 and force 10, for example, the load is 4 and the cost 16 * 2.5 / 10 = 4.
        const float load = 1.f + static_cast<float>(row->GetBuryWeight());
        const float cost = load * load * 2.5f / State().MachineForceValue();

        ThrowAt(-25);
        ASSERT_TRUE(UntilPulling());
        const float length = Rope().GetRopeMoveLength();
        Step(30);
        // Thirty steps pull in 150 times the force divided by the load, whatever the screen; the
        // same load of 4 and force of 10 make 375 units.
        EXPECT_NEAR(length - Rope().GetRopeMoveLength(), 150 * State().MachineForceValue() / load, 1);
        const Vec3 hookPoint = Machine().Hook()->Object().Find("checkpoint")->Position();
        EXPECT_NEAR((gold->Object().Position() - hookPoint).Length(), row->GetBuryOffset().y, 0.1);
        EXPECT_LT(State().MachineHP(), 100);

        ASSERT_TRUE(UntilIdle());
        EXPECT_EQ(trace.Take(), "HookCatchBuryItemEvent RopeGrapCompletedEvent CollectBuryItemEvent");
        // Accepts the exact remainder and up to one point above it, but nothing below.
        EXPECT_NEAR(State().MachineHP(), 100 - cost + 0.5f, 0.5f);
        EXPECT_EQ(Animation(), "happy");
        EXPECT_TRUE(StepUntil([] { return Animation() == "idle"; }));
    }
}

TEST_F(MachineControllerTest, TheAimLineShowsOnlyWhileTheRopeIsIn) {
    const Handle<SceneObject> sight = Rope().Object().Find("Sight");
    ASSERT_TRUE(sight);
    PlaceAlong(kLargeGold, 20, 750);
    EXPECT_TRUE(sight->ActiveSelf());
    ThrowAt(20);
    EXPECT_TRUE(StepUntil([] { return Rope().GetRopeMoveLength() > 0; }));
    // Hidden on the way out and also on the way back; it returns only once the machine is idle.
    EXPECT_FALSE(sight->ActiveSelf());
    ASSERT_TRUE(UntilPulling());
    EXPECT_FALSE(sight->ActiveSelf());
    ASSERT_TRUE(UntilIdle());
    EXPECT_TRUE(sight->ActiveSelf());
}

TEST_F(MachineControllerTest, TheAimLineHidesWhileTheMachineDrillsToTheNextDepth) {
    const Handle<SceneObject> sight = Rope().Object().Find("Sight");
    ASSERT_TRUE(sight);
    Levels().ForwardLevel();
    ASSERT_TRUE(DepthScene().IsMoving());
    int shownFrames = 0;
    int frames = 0;
    // The limit of 1200 frames ends the loop if the movement gets stuck.
    for (; DepthScene().IsMoving() && frames < 1200; ++frames) {
        shownFrames += sight->ActiveSelf() ? 1 : 0;
        // A pause of the machine holds the scroll, and must not bring the line back either.
        if (frames == 30)
            State().PauseMachine();
        if (frames == 40)
            State().ResumeMachine();
        Step();
    }
    // Shows that the pause at frame 30 and the resume at frame 40 both fell within the movement.
    EXPECT_GT(frames, 40);
    EXPECT_EQ(shownFrames, 0);
    EXPECT_TRUE(sight->ActiveSelf());
    // The line still follows the rope once it is back.
    PlaceAlong(kLargeGold, 0, 750);
    ThrowAt(0);
    EXPECT_TRUE(StepUntil([] { return Rope().GetRopeMoveLength() > 0; }));
    EXPECT_FALSE(sight->ActiveSelf());
    ASSERT_TRUE(UntilIdle());
    EXPECT_TRUE(sight->ActiveSelf());
}

TEST_F(MachineControllerTest, AMissTurnsBackAtTheScreensEdgeAndIsPricedByThatDistance) {
    // Straight down the way ends after 1120 units. At -30 degrees the side comes first: half the
    // width of 1080 divided by sin 30 is 540 / 0.5 = 1080.
    for (const auto& [angle, distance] : {std::pair{0.f, 1120.f}, {-30.f, 1080.f}}) {
        ThrowAt(angle);
        // The price is the distance divided by 300 and by the force, so it is known as soon as the
        // hook is thrown.
        EXPECT_NEAR(Machine().Hook()->RequirePower, distance / 300 / State().MachineForceValue(), 1e-4);
        ASSERT_TRUE(UntilPulling());
        EXPECT_NEAR(Rope().Object().Size().y, distance, 21);
        ASSERT_TRUE(UntilIdle());
    }
}

TEST_F(MachineControllerTest, AFastHookDoesNotPassThroughItsTarget) {
    const Handle<BuriedItem> gold = PlaceAlong(kSmallGold, 0, 600);
    State().SetMachineStretchSpeed(75);
    // Two degrees at a distance of 600 pass about 21 units beside the item's centre, so the catch
    // depends on the hook's sweep and not on a perfect aim.
    ThrowAt(2);
    ASSERT_TRUE(UntilPulling());
    EXPECT_EQ(Machine().Hook()->HoldBuriedItem(), gold);
}

TEST_F(MachineControllerTest, AContactCatchEndsTheThrowsClaimOnItsTarget) {
    EventRecorder<HookCatchBuryItemEvent> catches;
    const Handle<BuriedItem> target = PlaceAlong(kSmallGold, 0, 800);
    ThrowAt(0);
    // It steps into the way after the aim.
    const Handle<BuriedItem> rock = Place(Item(kRock, {0, -1400}));
    ASSERT_TRUE(UntilPulling());
    // Reports the end of the way while the rock is already held. The gold aimed at must not be
    // caught on top of it, so one catch is counted and the gold survives.
    Machine().Hook()->OnOutOfScreen();
    EXPECT_EQ(Machine().Hook()->HoldBuriedItem(), rock);
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(catches.Count(), 1);
    EXPECT_TRUE(target);
}

TEST_F(MachineControllerTest, AMineExplodesAndTheHookComesBackEmptyForNothing) {
    const Handle<BuriedItem> keg = PlaceAlong(kKeg, 10, 600);
    ThrowAt(10);
    ASSERT_TRUE(UntilPulling());
    // The explosion and the removal of the keg need a moment after the catch.
    Step(2);
    EXPECT_FALSE(keg);
    EXPECT_TRUE(Scene::Find("explosion_effect"));
    ASSERT_TRUE(UntilIdle());
    // Unlike a miss, this throw costs no energy.
    EXPECT_EQ(State().MachineHP(), 100);
}

TEST_F(MachineControllerTest, TheFaceAnswersWhatARandomItemDrew) {
    // The limit for a happy face lies above 100, so 100 itself is still sad; damage hurts whatever
    // its value.
    const std::tuple<EEffectType, double, std::string> cases[] = {
        {EEffectType::GOLD, 101, "happy"}, {EEffectType::GOLD, 100, "sad"}, {EEffectType::DAMAGE, 0, "injured"}};
    PlaceAlong(kRock, 60, 500);
    for (const auto& [reward, value, face] : cases) {
        // Low energy must not cut the reaction off.
        SetEnergy(30);
        const auto draw = PlaceAlong(kChest, 0, 400)->OwnerComponent<ActorRandomBuriedComponent>();
        draw->SetRewardId(static_cast<int>(reward));
        draw->SetRewardValue(value);
        ThrowAt(0);
        ASSERT_TRUE(UntilIdle());
        // A loss of energy right after the catch must not replace the face.
        State().DecMachineHP(1);
        EXPECT_EQ(Animation(), face);
    }
}

TEST_F(MachineControllerTest, TapsAreLostWhilePausedHeldOrDrilling) {
    // Taps and tells at once whether a throw began, which is why no step is needed between the
    // checks.
    const auto throws = [this] {
        TapWorld({0, -500});
        return Machine().IsWorking();
    };
    State().PauseMachine();
    EXPECT_FALSE(throws());
    State().ResumeMachine();
    Machine().SetIsPauseGrab(true);
    EXPECT_FALSE(throws());
    Machine().SetIsPauseGrab(false);

    const Handle<BuriedItem> inTheWay = PlaceAlong(kRock, 0, 500);
    Levels().ForwardLevel();
    EXPECT_FALSE(throws());
    // Starting to drill turns the rope straight down at once, wherever it was in its swing.
    EXPECT_EQ(Rope().GetRotationAngle(), 0);
    // The rock lies in the machine's path and is hidden as the machine passes.
    EXPECT_TRUE(StepUntil([&] { return !inTheWay->Object().ActiveSelf(); }));
    EXPECT_EQ(Animation(), "loop_down");
    ASSERT_TRUE(StepUntil([] { return !DepthScene().IsMoving(); }));
    EXPECT_TRUE(throws());
}

TEST_F(MachineControllerTest, TheGuidedLevelsStartWithInputOff) {
    EXPECT_TRUE(PointerDispatcher::Enabled());
    // Must be set before the scene loads, as the load decides from the level whether input starts
    // off.
    State().SetMapLevel(1004);
    Scene::Load("main");
    EXPECT_FALSE(PointerDispatcher::Enabled());
}

TEST_F(MachineControllerTest, TheAimPropThrowsAtTheFingerAndThenWaitsStraightDown) {
    EnterMineAt(450, 1000);
    PlaceAlong(kRock, 60, 500);
    Machine().SetLockPosGrap();
    // Two rounds show that the prop outlives its first throw: the rope returns to 0 and waits
    // there again.
    for (const float angle : {-27.3f, 16.1f}) {
        ASSERT_TRUE(StepUntil([] { return Rope().IsPause(); }));
        EXPECT_EQ(Rope().GetRotationAngle(), 0);
        const Handle<BuriedItem> gold = PlaceAlong(kSmallGold, angle, 1000);
        TapWorld(gold->Object().Position().XY());
        ASSERT_TRUE(UntilPulling());
        EXPECT_NEAR(Rope().GetRotationAngle(), angle, 0.1);
        EXPECT_EQ(Machine().Hook()->HoldBuriedItem(), gold);
    }
}

TEST_F(MachineControllerTest, ASecondAimPropDuringATurnStillThrows) {
    Machine().SetLockPosGrap();
    // Above the swing's reach, so the turn ends at the bound.
    TapWorld({500, 400});
    // Ending and renewing the prop in the middle of the turn must not lose the throw that the tap
    // asked for.
    Machine().ResetLockPropGrap();
    Machine().SetLockPosGrap();
    ASSERT_TRUE(UntilPulling());
    EXPECT_EQ(Rope().GetRotationAngle(), 70);
}

TEST_F(MachineControllerTest, AnAimPropThatEndsDuringTheTurnBackLeavesTheRopeSwinging) {
    Rope().ImmediatelyRotationTo(40);
    Machine().SetLockPosGrap();
    // Two steps into the turn from 40 back to 0 the prop ends. The rope must not stay held there,
    // and reaching -70 proves that it swings again.
    Step(2);
    Machine().ResetLockPropGrap();
    EXPECT_TRUE(StepUntil([] { return Rope().GetRotationAngle() == -70; }));
}

} // namespace
} // namespace qv
