/*
 * Steps coroutines by hand through CustomRoutineManager. Each Update() moves the running routines
 * on and returns whether any is left; a routine can yield a wait, another routine or an operation
 * such as Gate.
 */
#include "core/time/CustomRoutineManager.h"

#include "support/host/EventRecorder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct Gate : AsyncOperation {
    bool IsDone() const override { return open; }
    bool open = false;
};

Routine TwoSteps(Trace* trace) {
    trace->Add("one");
    co_yield Wait::Seconds(100);
    trace->Add("two");
}

// The gate is taken by value, so the suspended routine shares its ownership.
Routine Outer(Trace* trace, std::shared_ptr<Gate> gate) {
    co_yield TwoSteps(trace);
    trace->Add("outer");
    co_yield gate;
    trace->Add("end");
}

TEST(CustomRoutineManagerTest, ARoutineWaitsForNestedOnesAndOperations) {
    Trace trace;
    CustomRoutineManager manager;
    const auto gate = std::make_shared<Gate>();
    manager.StartRoutine(Outer(&trace, gate));
    // The first update just reaches the nested routine and the second starts it. The third ends it
    // and continues the outer one in the same update, so the wait of 100 seconds costs one update
    // here. The fourth finds the gate closed.
    for (const char* expected : {"", "one", "two outer", ""}) {
        EXPECT_TRUE(manager.Update());
        EXPECT_EQ(trace.Take(), expected);
    }
    gate->open = true;
    EXPECT_FALSE(manager.Update());
    EXPECT_EQ(trace.Take(), "end");
}

TEST(CustomRoutineManagerTest, AStoppedRoutineTakesOneMoreStepAndAnEmptyOneNone) {
    Trace trace;
    CustomRoutineManager manager;
    // An empty routine still gives a handle, one that has already ended.
    EXPECT_TRUE(manager.StartRoutine({})->isEnd());
    manager.StopRoutine(manager.StartRoutine(TwoSteps(&trace)));
    manager.StopRoutine(nullptr);
    EXPECT_FALSE(manager.Update());
    EXPECT_EQ(trace.Take(), "one");
}

} // namespace
} // namespace qv
