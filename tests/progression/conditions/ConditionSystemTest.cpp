/*
 * Feeds numbers to registered condition targets and checks the progress, changes and completions
 * they end up with. The first three tests call ConditionSystem's Trigger directly; the last three
 * start ConditionModule and fire game events, to see which triggers an event is turned into. The
 * system is one shared instance that a Probe joins on construction, so a probe has to exist before
 * the trigger it is meant to hear.
 */
#include "progression/conditions/ConditionSystem.h"

#include "core/events/CoreEvents.h"
#include "core/events/Events.h"
#include "events/LevelEvents.h"
#include "events/ProgressionEvents.h"
#include "progression/conditions/ConditionModule.h"
#include "support/game/GameTest.h"
#include "support/game/LoadGameState.h"

#include <climits>

namespace qv {
namespace {

using enum EConditionType;
using enum EConditionValueType;

/// Registers itself, and counts its hooks.
struct Probe final : ConditionTarget {
    explicit Probe(EConditionType type, EConditionValueType valueType = ACCUM, int goal = 3) : type(type), goal(goal) {
        ValueType = valueType;
        ConditionSystem::Instance().Register(*this);
    }

    int TargetType() const override { return static_cast<int>(type); }
    int TargetId() const override { return id; }
    int TargetValue() const override { return goal; }
    void OnValueChanged() override { ++changes; }
    void OnTargetCompleted() override {
        ++completions;
        onCompleted();
    }

    EConditionType type;
    int goal;
    int id = 0;
    int changes = 0;
    int completions = 0;
    Action onCompleted;
};

class ConditionSystemTest : public HostTest {
protected:
    static void Trigger(int value, int id = 0) { ConditionSystem::Instance().Trigger(SHARE_GAME_TIMES, id, value); }
};

// With a goal of 3, four ones complete twice, at 3 and again at 4. Adding 1 to INT_MAX stays there
// but still counts as a change. SET reports a change even when 2 follows 2, while MAX_SET passes
// over 1 and the repeated 2.
TEST_F(ConditionSystemTest, TheValueTypeDecidesWhatATriggerDoes) {
    const struct {
        EConditionValueType valueType;
        std::vector<int> values;
        int progress, changes, completions;
    } cases[] = {
        {ACCUM, {1, 1, 1, 1}, 4, 4, 2},   {ACCUM, {INT_MAX, 1}, INT_MAX, 2, 2},   {SET, {5, 2, 2}, 2, 3, 1},
        {MAX_SET, {2, 1, 2, 6}, 6, 2, 1}, {EConditionValueType{3}, {9}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Probe target(SHARE_GAME_TIMES, c.valueType);
        for (const int value : c.values)
            Trigger(value);
        EXPECT_EQ(std::tuple(target.CurrentValue(), target.changes, target.completions),
                  std::tuple(c.progress, c.changes, c.completions));
    }
}

TEST_F(ConditionSystemTest, ATargetHearsItsOwnCodeAndIdOnce) {
    Probe any(SHARE_GAME_TIMES), seventh(SHARE_GAME_TIMES), other(WITHDRAW_TIMES);
    seventh.id = 7;
    // Registering twice must not double what is heard: with id 0 this target takes both 1 and 10,
    // making 11, while id 7 takes the 10 alone.
    ConditionSystem::Instance().Register(any);
    Trigger(1);
    Trigger(10, 7);
    EXPECT_EQ(any.CurrentValue(), 11);
    EXPECT_EQ(seventh.CurrentValue(), 10);
    EXPECT_EQ(other.changes, 0);
}

TEST_F(ConditionSystemTest, TargetsMayComeAndGoDuringATrigger) {
    Probe first(SHARE_GAME_TIMES), second(SHARE_GAME_TIMES);
    auto dropped = std::make_unique<Probe>(SHARE_GAME_TIMES);
    std::unique_ptr<Probe> late;
    // Runs in the middle of Trigger(3), so the system's list of targets changes while it is being
    // worked through. The late probe must miss that 3 and hear just the following 1.
    first.onCompleted = [&] {
        ConditionSystem::Instance().Unregister(first);
        dropped.reset();
        late = std::make_unique<Probe>(SHARE_GAME_TIMES);
    };
    Trigger(3);
    Trigger(1);
    EXPECT_EQ(first.CurrentValue(), 3);
    EXPECT_EQ(second.CurrentValue(), 4);
    EXPECT_EQ(late->CurrentValue(), 1);
}

class ConditionModuleTest : public GameTest {
protected:
    ConditionModuleTest() {
        StartHost<ConditionModule>();
        LoadGameState();
    }
};

TEST_F(ConditionModuleTest, ACounterGivesItsTotalAndOneOccurrence) {
    Probe total(LEVEL_COMPLETED_TIMES, ConditionHelper::GetValueType(LEVEL_COMPLETED_TIMES));
    Probe today(DAILY_LEVEL_COMPLETED_TIMES);
    // The event carries a running total: the first probe ends at 9, not 17, while the daily one
    // gains 1 per event.
    Events<CompletedLevelTimesEvent>::Fire({8});
    Events<CompletedLevelTimesEvent>::Fire({9});
    EXPECT_EQ(total.CurrentValue(), 9);
    EXPECT_EQ(today.CurrentValue(), 2);
}

TEST_F(ConditionModuleTest, TheDaysResetIsNoLotteryDraw) {
    Probe count(REDPACKET_LOTTERY_TIMES, SET), draws(DAILY_REDPACKET_LOTTERY_TIMES);
    Events<RedpacketLotteryTimesEvent>::Fire({1});
    // A count of zero is stored by the SET target but adds no draw to the daily one.
    Events<RedpacketLotteryTimesEvent>::Fire({0});
    EXPECT_EQ(count.CurrentValue(), 0);
    EXPECT_EQ(draws.CurrentValue(), 1);
}

TEST_F(ConditionModuleTest, EachDescentCountsItsOwnMetres) {
    Probe metres(DAILY_MOVE_DOWN_DEPTH);
    // Depths are measured from entry, so only the increases add up: 10 + 10 + 10 makes 30, not 60.
    // Entering the game again restarts the measure, and the next 10 counts in full.
    for (const int sinceEntry : {10, 20, 30})
        Events<LevelDepthMoveEndEvent>::Fire({sinceEntry});
    EXPECT_EQ(metres.CurrentValue(), 30);

    Events<EnterGameEvent>::Fire();
    Events<LevelDepthMoveEndEvent>::Fire({10});
    EXPECT_EQ(metres.CurrentValue(), 40);
}

} // namespace
} // namespace qv
