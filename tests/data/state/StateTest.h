#pragma once

#include "data/cipher/NumberEncripter.h"
#include "data/state/GameServerData.h"
#include "engine/prefs/Prefs.h"
#include "support/game/LoadGameState.h"
#include "support/host/EventRecorder.h"
#include "support/host/HostTest.h"

namespace qv {

/// A first launch whose state is loaded and not yet ready, at 23:00 in a zone eight hours ahead of UTC.
class StateTest : public HostTest {
protected:
    static constexpr int kHour = 3600;
    static constexpr int kFirstLaunch = 1'800'000'000 + 7 * kHour;

    StateTest() {
        m_pClock = std::make_shared<ManualClock>(kFirstLaunch, 8 * kHour);
        Relaunch();
    }

    /// Quits, and loads the state in a new run that many seconds later.
    void Relaunch(int secondsLater = 0) {
        m_pClock->Advance(secondsLater);
        Boot();
        StartHost<>();
        LoadGameState();
    }

    static GameState& State() { return GameState::Instance(); }
    static GameServerData& Mirror() { return GameServerData::Instance(); }
    static void MergeFromServer(const UserData& data) { Mirror().OnSyncData(&data); }
    static std::string Masked(int value) { return std::to_string(NumberEncripter::Encript(value)); }
};

} // namespace qv
