/*
 * Checks that the waiting screen's timeout restarts with each start and is cancelled by a stop.
 */
#include "ui/screens/WaitingUIPanel.h"

#include "support/game/ScreenTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

using WaitingUIPanelTest = ScreenTest;

TEST_F(WaitingUIPanelTest, TheTimeOutCountsFromTheLastStartAndRunsTheLastCallbackGivenOnce) {
    Trace trace;
    WaitingUIPanel::StopWait();
    WaitingUIPanel::StartWait(1, trace.Adds("late"));
    WaitingUIPanel::StopWait();
    RunFor(2);
    EXPECT_FALSE(Visible("WaitingUIPanel"));

    // No callback is given, so the one from the first start remains in force, although that wait
    // was stopped.
    WaitingUIPanel::StartWait(2);
    RunFor(1.5f);
    Shot("waiting.png");
    WaitingUIPanel::StartWait(2);
    RunFor(1.9f);
    EXPECT_TRUE(Visible("WaitingUIPanel"));
    EXPECT_EQ(trace.Take(), "");
    RunFor(0.2f);
    EXPECT_FALSE(Visible("WaitingUIPanel"));
    EXPECT_EQ(trace.Take(), "late");

    WaitingUIPanel::StartWait(0.2f);
    RunFor(0.3f);
    EXPECT_FALSE(Visible("WaitingUIPanel"));
    // The callback was used up by the previous timeout.
    EXPECT_EQ(trace.Take(), "");
}

} // namespace
} // namespace qv
