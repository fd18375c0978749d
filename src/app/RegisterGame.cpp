#include "app/RegisterGame.h"

#include "app/GameModules.h"

namespace qv {

void RegisterGame() {
    RegisterComponents<GameApp>();

    GameAppSetup setup;
    setup.modules = GameModules();
    GameApp::Configure(std::move(setup));
}

} // namespace qv
