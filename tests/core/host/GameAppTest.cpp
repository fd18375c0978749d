/*
 * Checks the order in which the host takes its modules through their stages and what one frame
 * runs. Modules, tickers and states write to one shared Trace, and each test steps the host by
 * frames and compares the text. A host first initialises its modules, starts them once the game
 * initializer is done, then ticks them, and stops and finalises them when it is destroyed.
 */
#include "core/host/GameApp.h"

#include "core/host/GameModuleBase.h"
#include "core/time/Scheduler.h"
#include "support/host/EventRecorder.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

// One trace for the whole program, because the host creates the modules itself and leaves no way
// to hand them one.
Trace& TheTrace() {
    return Static<Trace>();
}

// The letter makes each module a type of its own, which GetModule needs to tell them apart.
template <char kName>
struct Module : GameModuleBase {
    static void Note(const std::string& step) { TheTrace().Add(step + kName); }

    bool Initialize() override {
        Note("init");
        return !GameModuleBase::Initialize();
    }
    bool Start() override {
        Note("start");
        // The module is ticked all the same, so this result does not hold up the host.
        return false;
    }
    void OnEnterGame() override { Note("enter"); }
    void Tick(float) override { Note("tick"); }
    void Stop() override { Note("stop"); }
    // Writes orphan if A can no longer be found. For B this shows that A stays registered until
    // every module has been finalised.
    void Finalise() override { Note(GameApp::GetModule<Module<'A'>>() ? "final" : "orphan"); }
};

struct Ticker : ITicker {
    void OnTick(float) override { TheTrace().Add("ticker"); }
};

struct IdleState : IFSMState {
    void Enter() override {}
    void Tick(float) override { TheTrace().Add("state"); }
};

// Holds the start back by a frame, which proves that the host waits for done before it starts the
// modules.
Routine StartAfterAFrame(Action done) {
    co_yield Wait::Frame();
    done();
}

using GameAppTest = HostTest;

TEST_F(GameAppTest, ModulesLiveThroughEachStageInTheirOrder) {
    // Must come before the host is created, so that its first events are caught.
    TheTrace().Watch<StartGameEvent, StopGameEvent>();
    CreateHost({.modules = {&GameApp::CreateModule<Module<'A'>>, &GameApp::CreateModule<Module<'B'>>},
                .registerRewardPresentativeHandler = TheTrace().Adds("rewards")});
    GameApp::Instance()->gameInitializer = &StartAfterAFrame;
    Executor::Post(TheTrace().Adds("posted"));
    // The lookup goes by exact type, so asking for the base class finds no module.
    EXPECT_FALSE(GameApp::GetModule<GameModuleBase>());

    Step();
    EXPECT_EQ(TheTrace().Take(), "initA initB posted");
    Step(2);
    EXPECT_EQ(TheTrace().Take(), "startA startB rewards StartGameEvent tickA tickB");
    Events<EnterGameEvent>::Fire();
    EXPECT_EQ(TheTrace().Take(), "enterA enterB");

    GameApp::Instance()->DestroyImmediate();
    EXPECT_EQ(TheTrace().Take(), "StopGameEvent stopA stopB finalA finalB");
    EXPECT_FALSE(GameApp::Instance());
    EXPECT_FALSE(GameApp::GetModule<Module<'A'>>());
}

TEST_F(GameAppTest, ThePumpKeepsItsOrderAndStandsStillWhilePaused) {
    CreateHost({.modules = {&GameApp::CreateModule<Module<'A'>>}, .updateHints = TheTrace().Adds("hints")});
    GameApp::AddState<IdleState>();
    GameApp::RunState<IdleState>();
    Step();
    // Drops what the start-up wrote, leaving just the frames under test.
    TheTrace().Take();

    Ticker ticker;
    GameApp::AddTicker(&ticker);
    Scheduler::Get().AddOnceTimer(0, TheTrace().Adds("timer"));
    Executor::Post(TheTrace().Adds("posted"));
    GameApp::Instance()->Pause();
    // Everything queued above has to wait here and then run in the first frame after Resume, in
    // the order of the final line.
    Step();
    EXPECT_EQ(TheTrace().Take(), "");
    GameApp::Instance()->Resume();
    Step();
    EXPECT_EQ(TheTrace().Take(), "posted timer hints ticker state tickA");
}

TEST_F(GameAppTest, ARemovedTickerTicksOnceMoreAndADestroyedOneNever) {
    StartHost();
    Ticker twice, withdrawn;
    auto doomed = std::make_unique<Ticker>();
    // One ticker is added twice but ticks once per frame. With the one withdrawn before its first
    // frame, that leaves two ticks, from twice and doomed.
    for (Ticker* ticker : {&twice, &twice, &withdrawn, doomed.get()})
        GameApp::AddTicker(ticker);
    GameApp::RemoveTicker(&withdrawn);
    Step();
    EXPECT_EQ(TheTrace().Take(), "ticker ticker");

    doomed.reset();
    GameApp::RemoveTicker(&twice);
    // Three frames give a single tick. The removed ticker has one left, and the destroyed one has
    // none.
    Step(3);
    EXPECT_EQ(TheTrace().Take(), "ticker");
}

TEST_F(GameAppTest, ASecondHostLeavesTheFirstRunning) {
    StartHost<Module<'A'>>();
    TheTrace().Take();
    TheTrace().Watch<StopGameEvent>();

    // The second host is reported as a duplicate. It must neither send StopGameEvent nor take the
    // first host's modules with it.
    SceneObject::Create("copy")->Add<GameApp>();
    EXPECT_TRUE(m_pLog.TakeProblem("Duplicated singlton(GameApp) in scene"));
    Step();
    EXPECT_EQ(TheTrace().Take(), "tickA");
    EXPECT_TRUE(GameApp::GetModule<Module<'A'>>());
}

} // namespace
} // namespace qv
