/*
 * Starts the game twice in one process and checks that the second start finds the defaults again.
 * Each round ends by leaving a timer, a posted action and changed settings behind and then booting
 * over them.
 */
#include "app/RegisterGame.h"

#include "core/events/CoreEvents.h"
#include "core/log/Logger.h"
#include "core/time/GameTime.h"
#include "core/time/GameTimerModule.h"
#include "core/time/Scheduler.h"
#include "support/host/EventRecorder.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

using RegisterGameTest = HostTest;

TEST_F(RegisterGameTest, ASecondBootFindsNothingOfTheFirst) {
    Trace trace;
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(GameApp::GetModule<GameTimerModule>());
        EXPECT_EQ(GameTime::SyncSrvDeltaMS(), 0);
        EXPECT_EQ(Logger::LogLevel(), 5);

        trace.Watch<StartGameEvent, StopGameEvent>();
        RegisterGame();
        Spawn("node GameApp\n    GameApp");
        Step(3);
        EXPECT_EQ(trace.Take(), "StartGameEvent");
        const Handle<GameTimerModule> module = GameApp::GetModule<GameTimerModule>();
        ASSERT_TRUE(module);

        // Nothing steps between here and Boot(), so a timer or action that ran during the boot
        // would show up in the trace beside StopGameEvent.
        const TimerHandle timer = Scheduler::Get().AddRepeatTimer(0, trace.Adds("timer"));
        Executor::Post(trace.Adds("action"));
        GameTime::SetSyncSrvDeltaMS(1000);
        Logger::SetLogLevel(1);
        Boot();
        EXPECT_EQ(trace.Take(), "StopGameEvent");
        EXPECT_FALSE(module || timer);
    }
}

} // namespace
} // namespace qv
