#include "core/host/GameApp.h"

#include "core/events/CoreEvents.h"
#include "core/events/Events.h"
#include "core/time/Scheduler.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace qv {
namespace {

using Tickers = std::vector<Handle<ITicker>>;

bool Holds(const Tickers& tickers, const Handle<ITicker>& ticker) {
    return std::ranges::find(tickers, ticker) != tickers.end();
}

void Insert(Tickers& tickers, const Handle<ITicker>& ticker) {
    if (!Holds(tickers, ticker))
        tickers.push_back(ticker);
}

} // namespace

void GameApp::Configure(GameAppSetup setup) {
    Static<GameAppSetup>() = std::move(setup);
}

void GameApp::AddTicker(Handle<ITicker> ticker) {
    if (const Handle<GameApp> app = Instance()) {
        Insert(app->m_pNewTickers, ticker);
        std::erase(app->m_pRemovedTickers, ticker);
    }
}

void GameApp::RemoveTicker(Handle<ITicker> ticker) {
    if (const Handle<GameApp> app = Existing()) {
        std::erase(app->m_pNewTickers, ticker);
        Insert(app->m_pRemovedTickers, ticker);
    }
}

bool GameApp::AddState(std::string_view name, FSM::State state) {
    return Instance()->m_pFSM.AddState(name, std::move(state));
}

void GameApp::RemoveState(std::string_view name) {
    Instance()->m_pFSM.RemoveState(name);
}

FSM::State GameApp::GetState(std::string_view name) {
    return Instance()->m_pFSM.GetState(name);
}

void GameApp::RunState(FSM::State state) {
    Instance()->m_pFSM.RunState(std::move(state));
}

void GameApp::OnCreateInstance() {
    for (const ModuleFactory create : Static<GameAppSetup>().modules)
        m_pModules.push_back(create());
}

void GameApp::OnFirstFrame() {
    m_eState = EState::STARTING;
    for (const auto& module : m_pModules)
        module->Initialize();
    if (gameInitializer)
        StartRoutine(gameInitializer({this, &GameApp::OnRun}));
    else
        OnRun();
}

void GameApp::OnRun() {
    for (const auto& module : m_pModules)
        module->Start();
    RegisterRewardPresentativeHandler();
    m_eState = EState::RUNNING;
    Events<StartGameEvent>::Fire({});
}

void GameApp::RegisterRewardPresentativeHandler() {
    Static<GameAppSetup>().registerRewardPresentativeHandler();
}

void GameApp::UnRegisterRewardPresentativeHandler() {
    Static<GameAppSetup>().unRegisterRewardPresentativeHandler();
}

void GameApp::OnFrame() {
    if (m_bIsPaused)
        return;
    Executor::Execute();
    Scheduler::Get().Update();
    Static<GameAppSetup>().updateHints();

    const float delta = Time::DeltaTime();
    RunTickers(delta);
    m_pFSM.Tick(delta);
    if (m_eState == EState::RUNNING) {
        for (const auto& module : m_pModules)
            module->Tick(delta);
    }
}

void GameApp::RunTickers(float delta) {
    for (const Handle<ITicker>& ticker : m_pNewTickers)
        Insert(m_pTickers, ticker);
    m_pNewTickers.clear();

    for (const Handle<ITicker>& ticker : m_pTickers) {
        if (ticker)
            ticker->OnTick(delta);
    }

    std::erase_if(m_pTickers, [&](const auto& ticker) { return !ticker || Holds(m_pRemovedTickers, ticker); });
    m_pRemovedTickers.clear();
}

void GameApp::OnDestroy() {
    if (!IsInstance())
        return;
    ComponentSingleton::OnDestroy();
    Events<StopGameEvent>::Fire({});
    for (const auto& module : m_pModules)
        module->Stop();
    FinaliseModules();
}

void GameApp::FinaliseModules() {
    for (const auto& module : m_pModules)
        module->Finalise();
    m_pModules.clear();
}

} // namespace qv
