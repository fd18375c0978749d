#include "fuzz/targets/FuzzGame.h"

#include "console/Commands.h"
#include "fuzz/targets/FuzzTargets.h"
#include "support/game/LoadGameState.h"

#include <utility>

namespace qv {
namespace {

/// Not a static object: the statics that the game makes must outlive it, and they end before it would. A fuzzer
/// leaves it to the end of its process.
FuzzGame*& Instance() {
    static FuzzGame* game = nullptr;
    return game;
}

} // namespace

FuzzGame::FuzzGame() {
    m_pTransport->Handle("", [this](const WebCall&) { return std::optional(m_pReply); });
    LoadGameState();
    Commands::Register();
    Forget();
}

FuzzGame& FuzzGame::Get() {
    if (!Instance())
        Instance() = new FuzzGame();
    return *Instance();
}

void FuzzGame::End() {
    delete std::exchange(Instance(), nullptr);
}

void FuzzGame::Forget() {
    m_pLog.Forget();
    m_pTransport->ForgetCalls();
}

void EndFuzzGame() {
    FuzzGame::End();
}

} // namespace qv
