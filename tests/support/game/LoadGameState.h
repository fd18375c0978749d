#pragma once

#include "data/cipher/EncriptIniter.h"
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

} // namespace qv
