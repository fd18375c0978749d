#pragma once

#include "core/host/FSM.h"

namespace qv {

// The road from the first scene to the game, in order. `FSMEntryState` lies between the clock and the scenes.

/// Loads the saved state, starts the analytics and asks whether there is a newer version. If there is one, or no
/// answer, the update screen takes over and leads to the loading screen itself.
class FSMLauncherState final : public IFSMState {
public:
    void Enter() override;

private:
    void RequesCallBack(bool success);
    static void OnFinish();

    bool isrequest = false;
};

/// Opens the consent screen, or after consent the loading screen, which logs in and then asks for the next state.
class FSMLoginState final : public IFSMState {
public:
    void Enter() override;
};

/// Sets the server's clock. Without an answer the device's serves.
class FSMSyncTimeState final : public IFSMState {
public:
    void Enter() override { SyncSrvTime(); }

private:
    void SyncSrvTime();
    static void OnSyncFinsh();
    static void OnSyncFail() { OnSyncFinsh(); }
};

/// Plays the intro to a new player. The scene asks for the next state when it ends.
class FSMTimeLineState final : public IFSMState {
public:
    void Enter() override;
};

/// Loads the main scene, enters the game and opens the HUD. It lasts for the rest of the run.
class FSMGameState final : public IFSMState {
public:
    void Enter() override;
    void Exit() override;

private:
    static void OnLoadGameScene();
};

} // namespace qv
