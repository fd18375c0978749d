/*
 * Checks how handlers are matched, what happens when they change during a fire, and how work
 * reaches the main loop through Executor::Post and FireAsync. Handlers write to a Trace, whose
 * Take returns the names so far and clears them. Fire calls handlers at once, while posted actions
 * and FireAsync need StartHost first and then a Step for each frame.
 */
#include "core/events/Events.h"

#include "support/host/EventRecorder.h"
#include "support/host/HostTest.h"

#include <thread>

namespace qv {
namespace {

struct PingEvent {
    int value = 0;
};
using Pings = Events<PingEvent>;

class EventsTest : public HostTest {
protected:
    Trace m_pTrace;
};

TEST_F(EventsTest, AHandlerIsItsObjectAndMethod) {
    struct Listener : Tracked {
        void OnPing(PingEvent event) { sum += event.value; }
        int sum = 0;
    } twice, other;
    auto doomed = std::make_unique<Listener>();
    // The same object and method go in twice and are called twice, so the first fire adds 1 + 1 =
    // 2. A single Unregister with a newly built handler removes both, or the 10 would show in the
    // sum.
    for (Listener* listener : {&twice, doomed.get(), &other, &twice})
        Pings::Register({listener, &Listener::OnPing});
    // This handler does not use the listener itself, but it is tied to it and must fall silent
    // when the listener is destroyed.
    Pings::Register({doomed.get(), m_pTrace.Adds("dead")});
    doomed.reset();

    Pings::Fire({1});
    Pings::Unregister({&twice, &Listener::OnPing});
    Pings::Fire({10});
    EXPECT_EQ(twice.sum, 2);
    EXPECT_EQ(other.sum, 11);
    EXPECT_EQ(m_pTrace.Take(), "");
}

TEST_F(EventsTest, ChangesDuringAFireCountInThatFireAndAFailureStopsNobody) {
    const Pings::EventHandler removed = m_pTrace.Adds("removed");
    // Runs first and then fails, after its changes are made. The handler behind it is dropped
    // before its turn, the new one runs at the end of the same fire, and the exception ends up in
    // the log.
    Pings::Register([&](PingEvent) {
        Pings::Register(m_pTrace.Adds("added"));
        Pings::Unregister(removed);
        throw std::runtime_error("broken");
    });
    Pings::Register(removed);
    Pings::Register(m_pTrace.Adds("kept"));

    Pings::Fire();
    EXPECT_EQ(m_pTrace.Take(), "kept added");
    EXPECT_TRUE(m_pLog.TakeProblem("broken"));
}

TEST_F(EventsTest, ANestedFireDoesNotMakeTheOuterOneSkipAHandler) {
    Pings::EventHandler first;
    // Removing itself shifts the handlers behind it while the outer fire is still under way. The
    // second handler must get the nested 2 and then the outer 1.
    first = [&](PingEvent) {
        Pings::Unregister(first);
        Pings::Fire({2});
    };
    Pings::Register(first);
    const EventRecorder<PingEvent> second;

    Pings::Fire({1});
    ASSERT_EQ(second.Count(), 2);
    EXPECT_EQ(second.Last().value, 1);
}

TEST_F(EventsTest, PostedActionsRunInOrderAndWhatTheyPostWaitsAFrame) {
    StartHost();
    Executor::Post([&] {
        m_pTrace.Add("a");
        // Posted while the queue is being run, so it waits for the next frame. The exception that
        // follows stops neither b in this frame nor c in the next.
        Executor::Post(m_pTrace.Adds("c"));
        throw std::runtime_error("broken");
    });
    Executor::Post(m_pTrace.Adds("b"));

    for (const char* expected : {"a b", "c", ""}) {
        Step();
        EXPECT_EQ(m_pTrace.Take(), expected);
    }
    EXPECT_TRUE(m_pLog.TakeProblem("broken"));
}

TEST_F(EventsTest, NothingFiredFromAnotherThreadIsLostOrReordered) {
    constexpr int kCount = 2000;
    StartHost();
    // Listens before the sender starts, so no ping can pass unheard.
    const EventRecorder<PingEvent> pings;
    std::thread sender([] {
        for (int i = 0; i < kCount; ++i)
            Pings::FireAsync({i});
    });
    Step(200);
    sender.join();
    // The sender may outlast the 200 frames, so one more frame after the join collects what came
    // in late.
    Step();

    ASSERT_EQ(pings.Count(), kCount);
    EXPECT_TRUE(std::ranges::is_sorted(pings.All(), {}, &PingEvent::value));
}

} // namespace
} // namespace qv
