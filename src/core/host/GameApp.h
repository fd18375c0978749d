#pragma once

#include "core/host/ComponentSingleton.h"
#include "core/host/FSM.h"
#include "core/host/IGameModule.h"
#include "core/host/ITicker.h"

namespace qv {

using ModuleFactory = std::unique_ptr<IGameModule> (*)();

/// What the layers above hand to the host before it is created.
struct GameAppSetup {
    /// Every operation reaches the modules in this order.
    std::vector<ModuleFactory> modules;
    /// Advances the paced hint queues, each frame after the timers.
    Action updateHints;
    /// Runs once, after the modules have started.
    Action registerRewardPresentativeHandler;
    /// Undoes that.
    Action unRegisterRewardPresentativeHandler;
};

/// The application's root. It owns the modules, the tickers and the launch state machine, and each frame runs the
/// posted actions, the timers, the hint queues, the tickers, the launch state and the modules, in that order. It
/// catches nothing: a failure ends the frame's pump, which starts afresh in the next.
class GameApp final : public ComponentSingleton<GameApp> {
public:
    enum class EState { INITING, STARTING, RUNNING, STOPPING, STOPED };

    static void Configure(GameAppSetup setup);
    /// The `ModuleFactory` of `T`.
    template <class T>
    static std::unique_ptr<IGameModule> CreateModule() {
        auto module = std::make_unique<T>();
        Static<ModuleSlot<T>>().module = module.get();
        return module;
    }

    /// The module of exactly that class, or none. It still answers while the modules are stopped and finalised.
    template <class T>
    static Handle<T> GetModule() {
        return Static<ModuleSlot<T>>().module;
    }

    /// It ticks from the next round of tickers on, until it is removed or destroyed.
    static void AddTicker(Handle<ITicker> ticker);
    /// It leaves after the next round, or the one under way, so it may tick once more.
    static void RemoveTicker(Handle<ITicker> ticker);

    // The launch states; see `FSM`. The typed forms name a state after its class.

    static bool AddState(std::string_view name, FSM::State state);
    static void RemoveState(std::string_view name);
    static FSM::State GetState(std::string_view name);
    static void RunState(FSM::State state);
    template <class T>
    static bool AddState() {
        return AddState(TypeName<T>(), std::make_shared<T>());
    }
    template <class T>
    static void RemoveState() {
        RemoveState(TypeName<T>());
    }
    template <class T>
    static std::shared_ptr<T> GetState() {
        return Instance()->m_pFSM.GetState<T>();
    }
    template <class T>
    static void RunState() {
        RunState(GetState<T>());
    }

    EState State() const { return m_eState; }
    /// Stops the frame's pump. Nothing is made up for afterwards.
    void Pause() { m_bIsPaused = true; }
    void Resume() { m_bIsPaused = false; }
    bool IsPaused() const { return m_bIsPaused; }

    /// Makes the start-up routine, which calls the action it is given once the modules may start. Set it before the
    /// host's first frame; without one they start at once.
    Delegate<Routine(Action)> gameInitializer;

private:
    template <class T>
    struct ModuleSlot {
        Handle<T> module;
    };

    void OnCreateInstance() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnRun();
    /// Lets the rewards of the level map and of the screens around the HUD fly to it.
    static void RegisterRewardPresentativeHandler();
    /// Nothing calls it: the handlers last as long as the run.
    static void UnRegisterRewardPresentativeHandler();
    void RunTickers(float delta);
    /// A module that fails leaves the table as it was.
    void FinaliseModules();

    std::vector<std::unique_ptr<IGameModule>> m_pModules;
    std::vector<Handle<ITicker>> m_pTickers;
    std::vector<Handle<ITicker>> m_pNewTickers;
    std::vector<Handle<ITicker>> m_pRemovedTickers;
    EState m_eState = EState::INITING;
    bool m_bIsPaused = false;
    FSM m_pFSM;
};

} // namespace qv
