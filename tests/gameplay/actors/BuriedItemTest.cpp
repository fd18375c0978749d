/*
 * Places items in a running level and checks how they appear, walk, get caught and explode. A row
 * is edited before Place builds an item from it, so path and data are in force from the start.
 * Time moves only through the stepping helpers, and the log and the recorded events show what
 * happened besides the visible result.
 */
#include "data/tables/BuriedItemCfgLoader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "events/LevelEvents.h"
#include "support/game/LevelTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

using BuriedItemTest = LevelTest;

TEST_F(BuriedItemTest, EveryKindPopsInAndCanBeHit) {
    EnterCustomLevel({.level_target = 1});
    for (const auto& kind : Table<BuriedItemCfgLoader>().GetList()) {
        SCOPED_TRACE(kind->bury_icon);
        const auto row = Item(kind->bury_id);
        // A walk would carry the item out of the line of the cast below.
        row->bury_movePath.clear();
        const Handle<BuriedItem> item = Place(row);
        EXPECT_EQ(item->Object().LocalScale().x, 0.1f);
        RunFor(0.55f);
        EXPECT_EQ(item->Object().LocalScale().x, 1);
        const auto hit = Physics::CircleCast({0, 160}, 10, {0, -1}, 2000);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Object().Get<BuriedItem>(), item);
        // The next kind is cast at along the same line, where an item left standing could be hit
        // in its stead.
        Map()->ClearActors();
    }
}

TEST_F(BuriedItemTest, AWalkerGoesBackAndForthFacingItsWayUntilItIsCaught) {
    EnterCustomLevel({});
    const auto row = Item(kMole, {0, -1400});
    row->bury_movePath = "-50,0;50,0;100,50";
    const Handle<BuriedItem> mole = Place(row);
    const SceneObject& object = mole->Object();

    // Each leg pairs an end point with the angles held on the way there. Path points are offsets,
    // so "100,50" from (0, -1400) is (100, -1350), a climb of 45 degrees. After the last point the
    // walk runs back through the same points.
    const std::pair<Vec2, Vec3> legs[] = {{{-50, -1400}, {0, 0, 0}},     {{50, -1400}, {0, 180, 0}},
                                          {{100, -1350}, {0, 180, -45}}, {{50, -1400}, {0, 0, 45}},
                                          {{-50, -1400}, {0, 0, 0}},     {{50, -1400}, {0, 180, 0}}};
    for (const auto& leg : legs) {
        EXPECT_NEAR((object.LocalAngles() - leg.second).Length(), 0, 0.01);
        ASSERT_TRUE(StepUntil([&] { return object.LocalPosition().XY() == leg.first; }, 1));
    }

    EXPECT_TRUE(mole->OnCaught());
    // A second would be enough to leave (50, -1400) if the catch had not ended the walk.
    RunFor(1);
    EXPECT_EQ(object.LocalPosition(), Vec3(50, -1400));
}

TEST_F(BuriedItemTest, AMineClearsItsRadiusForNoReward) {
    const auto map = EnterCustomLevel({.level_target = 1000});
    EventRecorder<CollectBuryItemEvent> collected;
    // The data is the blast radius; empty and unreadable texts both fall back to 300, but only the
    // unreadable one is logged.
    for (const auto& [data, radius] : {std::pair{"120", 120.f}, {"", 300.f}, {"wide", 300.f}}) {
        SCOPED_TRACE(data);
        map->ClearActors();
        const auto row = Item(kKeg, {0, -1400});
        row->bury_data = data;
        const Handle<BuriedItem> mine = Place(row);
        // One centre lies exactly on the radius and the other one unit beyond it, so the edge
        // itself counts as inside.
        const Handle<BuriedItem> near = Place(Item(kSmallGold, {radius, -1400}));
        const Handle<BuriedItem> far = Place(Item(kSmallGold, {-radius - 1, -1400}));

        EXPECT_FALSE(mine->OnCaught());
        Step();
        EXPECT_FALSE(mine || near);
        EXPECT_TRUE(far);
        EXPECT_EQ(m_pLog.TakeProblems().empty(), data != std::string_view("wide"));
    }
    EXPECT_EQ(map->GetCollectGold(), 0);
    EXPECT_EQ(collected.Count(), 0);
}

} // namespace
} // namespace qv
