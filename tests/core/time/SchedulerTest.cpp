/*
 * Drives the scheduler and the classes built around it frame by frame and compares the order of
 * callbacks as one line of text. Callbacks write words into m_pTrace, Frames() steps the engine
 * and closes each frame with a bar, and the expected strings show what ran in which frame and in
 * what order. Countdowner, Counter and TimeList are tested the same way.
 */
#include "core/time/Scheduler.h"

#include "core/time/Counters.h"
#include "core/time/TimeList.h"
#include "support/host/EventRecorder.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

class SchedulerTest : public HostTest {
protected:
    SchedulerTest() { StartHost(); }

    /// What happens in frames of these lengths, each closed by a bar.
    std::string Frames(std::initializer_list<float> lengths) {
        for (const float seconds : lengths) {
            m_pEngine->Step(seconds);
            m_pTrace.Add("|");
        }
        // Taking the trace empties it. Whatever was recorded between two calls appears at the
        // front of the next result.
        return m_pTrace.Take();
    }

    template <class T>
    void Listen(T& counter) {
        counter.OnBegin = m_pTrace.Adds("begin");
        counter.OnDone = m_pTrace.Adds("done");
        counter.OnTick = [this](auto value) { m_pTrace.Add(std::to_string(value)); };
    }

    // Bound before the constructor body starts the host, so Get() has to give the same object
    // before and after.
    Scheduler& m_pScheduler = Scheduler::Get();
    Trace m_pTrace;
};

TEST_F(SchedulerTest, TimersRunNewestFirstAsOftenAsAsked) {
    // A negative delay gives an empty handle and no timer.
    EXPECT_FALSE(m_pScheduler.AddOnceTimer(-1, m_pTrace.Adds("never")));
    m_pScheduler.AddOnceTimer(2, m_pTrace.Adds("once"));
    // A count of 0 still runs once, in the first frame.
    m_pScheduler.AddCountTimer(0, m_pTrace.Adds("zero"), 0);
    const auto addArg = [&](const TimerArgs& args) { m_pTrace.Add(std::any_cast<const char*>(args.at(0))); };
    m_pScheduler.AddCountTimer(1, addArg, 3, {"arg"})->OnDestory = m_pTrace.Adds("end");
    EXPECT_EQ(Frames({1, 1, 1, 1}), "arg zero | arg once | arg end | |");
}

TEST_F(SchedulerTest, ALateTimerCatchesUpOnceAFrameButNotAfterAPause) {
    m_pScheduler.AddRepeatTimer(0.5f, m_pTrace.Adds("x"));
    // The first frame owes three calls, at 0.5, 1.0 and 1.5 seconds, and they are paid one per
    // frame. At 1.9 seconds none is due.
    EXPECT_EQ(Frames({1.6f, 0.1f, 0.1f, 0.1f}), "x | x | x | |");
    m_pScheduler.Pause();
    EXPECT_EQ(Frames({5}), "|");
    m_pScheduler.Resume();
    // The paused 5 seconds do not count: 1.9 + 0.2 passes the call due at 2.0, and 2.3 is short of
    // the next.
    EXPECT_EQ(Frames({0.2f, 0.2f}), "x | |");
}

TEST_F(SchedulerTest, AStaleHandleDoesNotReachTheTimerThatReusedItsObject) {
    const TimerHandle stale = m_pScheduler.AddOnceTimer(0, [] {});
    const Timer* const object = stale.Get();
    Step();
    const TimerHandle fresh = m_pScheduler.AddOnceTimer(0, m_pTrace.Adds("fresh"));
    // Unless the object was reused, the rest would prove nothing about stale handles.
    ASSERT_EQ(fresh.Get(), object);

    m_pScheduler.RemoveTimer(stale);
    m_pScheduler.RemoveTimer({});
    EXPECT_FALSE(m_pScheduler.IsRunning(stale));
    EXPECT_EQ(Frames({1}), "fresh |");
}

TEST_F(SchedulerTest, ACallbackMayRemoveAnyTimerAndAddAnother) {
    m_pScheduler.AddOnceTimer(1, m_pTrace.Adds("oldest"));
    const TimerHandle next = m_pScheduler.AddOnceTimer(1, m_pTrace.Adds("next"));
    TimerHandle own;
    // Captures own by reference, because the handle is assigned after this callback is built.
    const auto replaceItself = [&] {
        m_pScheduler.RemoveTimer(next);
        m_pScheduler.RemoveTimer(own);
        m_pScheduler.AddOnceTimer(1, m_pTrace.Adds("heir"));
    };
    own = m_pScheduler.AddRepeatTimer(1, replaceItself);
    // By now the timer is out of the list, so it reports "gone", and removing it once more has no
    // effect.
    own->OnDestory = [&] {
        m_pTrace.Add(m_pScheduler.IsRunning(own) ? "linked" : "gone");
        m_pScheduler.RemoveTimer(own);
    };
    // The newest timer runs first and removes next before its turn. The heir, added during the
    // frame, waits its full second.
    EXPECT_EQ(Frames({1, 1, 1}), "gone oldest | heir | |");
}

TEST_F(SchedulerTest, ATimerEndsWithItsOwnerQuietlyAndWithAFaultLoudly) {
    auto owner = std::make_unique<Tracked>();
    const TimerHandle owned = m_pScheduler.AddRepeatTimer(1, {owner.get(), m_pTrace.Adds("owned")});
    m_pScheduler.AddRepeatTimer(1, [] { throw std::runtime_error("broken"); });
    m_pScheduler.AddRepeatTimer(1, nullptr);
    owner.reset();

    EXPECT_EQ(Frames({1, 1}), "| |");
    EXPECT_FALSE(owned);
    // Each fault is logged once over two frames, so the timer ended with it. The null callback
    // comes first because it was added last.
    EXPECT_EQ(m_pLog.TakeProblems(), "time null == m_callback \nbroken\n");
}

TEST_F(SchedulerTest, ACountdownLosesPausedStepsAndReportsEachRunsEndOnce) {
    Countdowner countdown;
    Listen(countdown);
    countdown.Start(1000, 9);
    EXPECT_EQ(Frames({1}), "begin 8 |");
    // Starting again ends the running countdown first, hence "done" before the second "begin".
    countdown.Start(1000, 2);
    countdown.Pause();
    EXPECT_EQ(Frames({1}), "done begin |");
    countdown.Resume();
    EXPECT_EQ(Frames({1, 1, 1}), "1 | 0 done | |");
    countdown.Stop();
    EXPECT_EQ(m_pTrace.Take(), "");
}

TEST_F(SchedulerTest, ARestartedCounterGoesOnFromWhereItStopped) {
    Counter counter;
    Listen(counter);
    counter.Start(500, 2);
    EXPECT_EQ(Frames({0.5f, 0.5f}), "begin 1 | 2 done |");
    // The count goes on from 2 to 3, which is already past the target, so one step finishes it.
    counter.Start(500, 2);
    EXPECT_EQ(Frames({0.5f, 0.5f}), "begin 3 done | |");
}

TEST_F(SchedulerTest, ATimeListSpacesItsItemsOut) {
    struct Hint {
        Action Show;
    };
    TimeList<Hint> paced(1), instant(0);
    for (const char* name : {"a", "b"}) {
        paced.AddItem(std::make_shared<Hint>(Hint{m_pTrace.Adds(name)}));
        instant.AddItem(std::make_shared<Hint>(Hint{m_pTrace.Adds("now")}));
    }
    // An interval of 0 runs in each frame. The list with spacing 1 shows b in the third frame, 1.2
    // seconds after a, while spacing 0 shows both items at once.
    m_pScheduler.AddRepeatTimer(0, [&] {
        paced.Update();
        instant.Update();
    });
    EXPECT_EQ(Frames({0.6f, 0.6f, 0.6f, 0.1f}), "a now now | | b | |");
    paced.AddItem(std::make_shared<Hint>(Hint{m_pTrace.Adds("c")}));
    // The list had run empty, so c does not wait, though b was shown just 0.2 seconds before.
    EXPECT_EQ(Frames({0.1f}), "c |");
}

} // namespace
} // namespace qv
