/*
 * Hooks gold items with the machine, starts its missile routine and reads back a trace of what
 * followed. Hook places an item, throws at it and returns once the pull has begun, so a Fire after
 * it finds something held. Where events are watched, their names and the routine's "done" land in
 * one string, which also shows their order.
 */
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "events/LevelEvents.h"
#include "support/game/MachineTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

class MachineMissileTest : public MachineTest {
protected:
    void Fire() { GameApp::Instance()->StartRoutine(Machine().MissleMove(2, m_pTrace.Adds("done"))); }

    Handle<BuriedItem> Hook(float angle) {
        Handle<BuriedItem> item = PlaceAlong(kLargeGold, angle, 800);
        ThrowAt(angle);
        EXPECT_TRUE(UntilPulling());
        return item;
    }

    Trace m_pTrace;
};

TEST_F(MachineMissileTest, OneMissileBlastsTheHeldItemFromItsSideWhileThePullWaits) {
    m_pTrace.Watch<BuriedItemBlastedEvent, CollectBuryItemEvent>();
    for (const auto& [angle, launcher] : {std::pair{-20.f, "missle_left"}, {20.f, "missle_right"}}) {
        SetEnergy(100);
        const Handle<BuriedItem> item = Hook(angle);
        const float length = Rope().GetRopeMoveLength();
        Fire();
        // A second start while the first missile is out must add neither another missile to the
        // launcher nor a second "done" to the trace.
        Fire();
        EXPECT_EQ(Scene::Find(launcher)->ChildCount(), 1);

        ASSERT_TRUE(StepUntil([&] { return !item; }));
        // The rope may differ by at most 1 from its length before firing, so the pull stood still
        // during the flight.
        EXPECT_NEAR(Rope().GetRopeMoveLength(), length, 1);
        EXPECT_EQ(Scene::Find(launcher)->ChildCount(), 0);
        ASSERT_TRUE(UntilIdle());
        EXPECT_EQ(m_pTrace.Take(), "BuriedItemBlastedEvent done");
        EXPECT_GT(State().MachineHP(), 99);
    }
}

TEST_F(MachineMissileTest, WithAnEmptyHookItOnlyShowsATip) {
    Fire();
    EXPECT_TRUE(StepUntil([] { return Scene::Find("tips")->GetInChildren<Text>().Get() != nullptr; }));
    RunFor(2);
    EXPECT_EQ(m_pTrace.Take(), "");
    EXPECT_EQ(State().MachineTimeScale(), 1);
}

TEST_F(MachineMissileTest, AMissileThatOutlastsItsPullSparesTheNextThrow) {
    const Handle<BuriedItem> next = PlaceAlong(kLargeGold, 30, 500);
    Hook(-20);
    Fire();
    // The huge argument finishes the pull while the missile is still out.
    Rope().DoShirk(1e9f);
    ASSERT_TRUE(UntilIdle());

    ThrowAt(30);
    ASSERT_TRUE(StepUntil([] { return Scene::Find("missle_left")->ChildCount() == 0; }));
    // The first missile ends without its "done"; the one fired below must still give it, so the
    // lost target leaves nothing blocked.
    EXPECT_EQ(m_pTrace.Take(), "");
    ASSERT_TRUE(next);
    EXPECT_EQ(Machine().Hook()->HoldBuriedItem(), next);

    Fire();
    RunFor(2);
    EXPECT_EQ(m_pTrace.Take(), "done");
}

} // namespace
} // namespace qv
