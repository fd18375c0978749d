/*
 * Checks when the state machine enters, ticks, leaves and finalises its states. Each State writes
 * its calls to a shared Trace, and the fixture's Tick advances the machine once and returns what
 * was written. RunState only asks for a switch, which is carried out in a later Tick.
 */
#include "core/host/FSM.h"

#include "support/host/EventRecorder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct State : IFSMState {
    State(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}

    // The state of this name fails to initialise, so the machine has nothing to run under it.
    bool Initialize() override { return name != "refused"; }
    void Finalise() override { trace.Add("final" + name); }
    void Enter() override { trace.Add("enter" + name); }
    void Tick(float) override { trace.Add("tick" + name); }
    void Exit() override {
        trace.Add("exit" + name);
        // Take empties the hook before it is called, so a hook that throws is not run again when
        // the exit is retried.
        onExit.Take()();
    }

    Trace& trace;
    std::string name;
    Action onExit;
};

class FSMTest : public testing::Test {
protected:
    // The first tick enters A, and its trace is thrown away, so every test starts with A current.
    FSMTest() {
        for (const char* name : {"A", "B", "C", "refused"})
            m_pMachine.AddState(name, std::make_shared<State>(m_pTrace, name));
        Run("A");
        Tick();
    }

    void Run(std::string_view name) { m_pMachine.RunState(m_pMachine.GetState(name)); }
    void OnExitOfA(Action action) { static_cast<State&>(*m_pMachine.GetState("A")).onExit = action; }
    std::string Tick() {
        m_pMachine.Tick(1);
        return m_pTrace.Take();
    }

    Trace m_pTrace;
    FSM m_pMachine;
};

TEST_F(FSMTest, TheLastSwitchAskedForTakesTheNextTick) {
    // A is already current, so asking for it does not replace the pending switch to C.
    for (const char* name : {"B", "C", "A"})
        Run(name);
    EXPECT_EQ(Tick(), "exitA enterC");
    EXPECT_EQ(Tick(), "tickC");

    Run("B");
    // This request cannot be met, and it also cancels the pending switch to B.
    Run("refused");
    EXPECT_EQ(Tick(), "tickC");
}

TEST_F(FSMTest, AFailedExitIsTriedAgainAndMayRedirectTheSwitch) {
    OnExitOfA([] { throw std::runtime_error("broken"); });
    Run("B");
    // The throw skips the Take in the helper, so the first exitA stays in the trace and shows up
    // in the next result. There the second exit asks for C, and B is never entered.
    EXPECT_THROW(Tick(), std::runtime_error);
    OnExitOfA([&] { Run("C"); });
    EXPECT_EQ(Tick(), "exitA exitA enterC");
}

TEST_F(FSMTest, ARemovedStateIsNeitherEnteredNorTicked) {
    Run("B");
    m_pMachine.RemoveState("B");
    EXPECT_EQ(Tick(), "finalB tickA");
    m_pMachine.RemoveState("A");
    EXPECT_EQ(Tick(), "exitA finalA");
}

TEST_F(FSMTest, AReplacedStateStaysCurrentAndDisposingExitsNone) {
    // The old object goes on ticking as the current state, but the new one holds the name, so
    // disposing finalises the new one and not the old.
    m_pMachine.AddState("A", std::make_shared<State>(m_pTrace, "New"));
    EXPECT_EQ(Tick(), "tickA");
    m_pMachine.Dispose();
    EXPECT_EQ(Tick(), "finalNew finalB finalC");
}

} // namespace
} // namespace qv
