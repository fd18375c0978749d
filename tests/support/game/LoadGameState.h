#pragma once

#include "data/cipher/EncriptIniter.h"
#include "data/state/GameServerData.h"
#include "data/state/GameState.h"

namespace qv {

/// Does for the player's state what the first launch state does, once after each boot. The host must exist. `Ready`,
/// with its day-change check, is left to the test.
inline GameState& LoadGameState() {
    EncriptIniter::Initialize();
    GameState& state = GameState::Instance();
    state.Initialize();
    state.Load();
    return state;
}

/// Posts the changes recorded so far to a server that takes them all, as earlier runs would have, so that the server's
/// copy wins over them at a merge. The mirror stays connected to that server.
inline void ConfirmMirroredChanges() {
    GameServerData& mirror = GameServerData::Instance();
    mirror.Connect({.post = [](GameServerData::PostDone done, int, const UserData&) { done(true); }});
    mirror.PostUserDataToSrv(1, mirror.ResetData());
}

} // namespace qv
