/*
 * Checks that generated items get ground of their own. GroundOf joins the item's own rectangle
 * with one for each point of its path, so two items count as overlapping even if only their walks
 * would meet. The bounds are gathered over many draws, as a single draw may not touch the edges.
 */
#include "gameplay/actors/ActorComponents.h"
#include "support/game/LevelTest.h"

namespace qv {
namespace {

using RandomGeneratorTest = LevelTest;

/// All the ground that the item covers, on its walk too.
Rect GroundOf(const Buried_itemCfg& item) {
    const Vec2 half = RandomGenerator::SizeOf(item).value() / 2;
    Rect ground = Rect::Between(item.bury_pos - half, item.bury_pos + half);
    // Path points are offsets from the item's position, not places in the level.
    for (const Vec2 point : ActorBuriedComponent::PathOf(item))
        ground = ground.Union(Rect::Between(item.bury_pos + point - half, item.bury_pos + point + half));
    return ground;
}

TEST_F(RandomGeneratorTest, ItemsNeverOverlapNorReachTheLastRowOrColumn) {
    const Rect usable = Rect::Between({-540, -1920}, {480, -1020});
    Rect used = GroundOf(*Item(kSmallGold));
    for (int draw = 0; draw < 100; ++draw) {
        const auto items =
            RandomGenerator().RandomGenerateBuried({{Item(kLargeGold), 2}, {Item(kMole), 1}, {Item(kSmallGold), 8}});
        ASSERT_EQ(items.size(), 11u);
        for (size_t i = 0; i < items.size(); ++i) {
            used = used.Union(GroundOf(*items[i]));
            for (size_t j = 0; j < i; ++j)
                ASSERT_TRUE(GroundOf(*items[i]).Intersection(GroundOf(*items[j])).IsEmpty());
        }
    }
    // The lower corner must be met exactly, while the upper one may be missed by less than 60, as
    // the last row and column stay free.
    EXPECT_EQ(used.Min(), usable.Min());
    EXPECT_TRUE(usable.Contains(used.Max()));
    EXPECT_LT(Distance(used.Max(), usable.Max()), 60);
}

TEST_F(RandomGeneratorTest, WhatFindsNoRoomIsLeftOut) {
    const auto roamer = Item(kMole);
    // The usable width is 480 + 540 = 1020, and this walk takes 1000 plus the width of the mole.
    roamer->bury_movePath = "0,0;1000,0";
    const auto unknown = Item(kRock);
    unknown->bury_id = 999;

    const auto items = RandomGenerator().RandomGenerateBuried({{roamer, 1}, {unknown, 1}, {Item(kSmallGold), 255}});
    EXPECT_TRUE(m_pLog.TakeProblem("random times is up to 51"));
    // The tries end at 51, far below the 255 golds asked for, so no more than 51 items can result.
    EXPECT_TRUE(items.size() > 10 && items.size() <= 51);
    EXPECT_TRUE(std::ranges::all_of(items, [](const auto& item) { return item->bury_id == kSmallGold; }));
}

} // namespace
} // namespace qv
