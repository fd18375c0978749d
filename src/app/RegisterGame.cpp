#include "app/RegisterGame.h"

#include "app/GameModules.h"
#include "gameplay/RegisterGameplay.h"

namespace qv {

void RegisterGame() {
    RegisterComponents<GameApp>();
    RegisterGameplay();

    GameAppSetup setup;
    setup.modules = GameModules();
    GameApp::Configure(std::move(setup));
}

} // namespace qv
