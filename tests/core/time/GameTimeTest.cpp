/*
 * Runs the game's clock and timer module on a clock set by hand, two seconds before a local
 * midnight. GameTime converts between epoch seconds, local dates and the server's shifted time;
 * GameTimerModule advances its own time by ticks and announces midnights, time scales running out
 * and returns after a pause. Tests that need the module start it through StartModule().
 */
#include "core/time/GameTime.h"

#include "core/events/CoreEvents.h"
#include "core/time/GameTimerModule.h"
#include "engine/base/Time.h"
#include "support/host/EventRecorder.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

/// 2024-03-05 23:59:58 in UTC+8.
constexpr int64_t kNow = 1'709'654'398;

class GameTimeTest : public HostTest {
protected:
    GameTimeTest() {
        m_pClock = std::make_shared<ManualClock>(kNow, 8 * 3600);
        Boot();
    }

    GameTimerModule& StartModule() {
        StartHost<GameTimerModule>();
        return *GameApp::GetModule<GameTimerModule>();
    }
};

TEST_F(GameTimeTest, DatesAreLocalAndTheServersClockIsShifted) {
    EXPECT_EQ(GameTime::Now().ToString(), "2024-03-05 23:59:58");
    EXPECT_EQ(GameTime::Now().DayOfWeek(), 2);
    EXPECT_EQ(GameTime::ToSinceEpochSeconds(GameTime::Now()), kNow);
    // Half a second before the epoch is cut towards zero, not down to -1.
    EXPECT_EQ(GameTime::ToSinceEpochSeconds(GameTime::FromSinceEpochMillSeconds(-500)), 0);
    EXPECT_EQ(GameTime::LocalSeconds(), 62'135'596'800 + kNow + 8 * 3600);

    // The server's clock takes whole seconds from the shift, so -1500 ms sets it back by one. A
    // shift of 5000 ms puts it three seconds past midnight, which makes the next day its zero
    // time.
    GameTime::SetSyncSrvDeltaMS(-1500);
    EXPECT_EQ(GameTime::ServerSinceEpochSeconds(), kNow - 1);
    EXPECT_EQ(GameTime::GetServerZeroTime(), DateTime(2024, 3, 5));
    GameTime::SetSyncSrvDeltaMS(5000);
    EXPECT_EQ(GameTime::GetServerZeroTime(), DateTime(2024, 3, 6));

    EXPECT_THROW(GameTime::FromSinceEpochSeconds(std::numeric_limits<int64_t>::max()), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST_F(GameTimeTest, ConversionsFollowAChangeOfTheZonesOffset) {
    struct SummerClock : IClock {
        int64_t EpochMilliseconds() const override { return 0; }
        double ElapsedSeconds() const override { return 0; }
        // The offset moves from -5 to -4 hours exactly at kNow.
        int UtcOffsetSeconds(int64_t epochSeconds) const override { return (epochSeconds < kNow ? -5 : -4) * 3600; }
    };
    Time::SetClock(std::make_shared<SummerClock>());
    // Three hours after the change the local reading is kNow - 1 h. Looking up the offset with
    // that reading would still find -5 and miss by an hour.
    for (const int64_t moment : {kNow - 1, kNow, kNow + 3 * 3600})
        EXPECT_EQ(GameTime::ToSinceEpochSeconds(GameTime::FromSinceEpochSeconds(moment)), moment);
}

TEST_F(GameTimeTest, EachMidnightOfTheGameClockIsAnnouncedOnce) {
    GameTimerModule& module = StartModule();
    const EventRecorder<ZeroClockEvent> midnights;
    // Fractions must add up: three ticks of 0.7 make 2.1 seconds and cross midnight. After 86399
    // more the clock shows 23:59:59.1, and the last second crosses again.
    const std::pair<float, int> steps[] = {{0.7f, 0}, {0.7f, 0}, {0.7f, 1}, {86'399, 1}, {1, 2}};
    for (const auto& [seconds, count] : steps) {
        module.Tick(seconds);
        EXPECT_EQ(midnights.Count(), count);
    }
    EXPECT_EQ(module.GetGameTime(), DateTime(2024, 3, 7).TotalSeconds());
}

TEST_F(GameTimeTest, ATimeScaleLastsRealSecondsEvenAtZero) {
    GameTimerModule& module = StartModule();
    // At scale 0 game time stands still, so a duration counted in it would not run out.
    for (const float scale : {0.5f, 0.f}) {
        module.SetTimeScale(scale, 2);
        RunFor(1.9f);
        EXPECT_EQ(module.GetTimeScale(), scale);
        RunFor(0.2f);
        EXPECT_EQ(module.GetTimeScale(), 1);
    }
}

TEST_F(GameTimeTest, OnlyAnAbsenceOfOverThreeSecondsIsAnnounced) {
    GameTimerModule& module = StartModule();
    const EventRecorder<DataGameRemainTimeChangeEvent> returns;
    // The limit itself is not enough: 3.0 seconds are passed over and 3.5 are announced.
    for (const double seconds : {3.0, 3.5}) {
        module.RecordGamePauseTime();
        m_pClock->Advance(seconds);
        module.RecordGameContinueTime();
    }
    ASSERT_EQ(returns.Count(), 1);
    EXPECT_EQ(returns.Last().remaintime, 3.5f);
}

} // namespace
} // namespace qv
