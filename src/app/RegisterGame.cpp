#include "app/RegisterGame.h"

#include "app/GameModules.h"
#include "data/RegisterData.h"
#include "gameplay/RegisterGameplay.h"

namespace qv {

void RegisterGame() {
    RegisterComponents<GameApp>();
    RegisterData();
    RegisterGameplay();

    GameAppSetup setup;
    setup.modules = GameModules();
    GameApp::Configure(std::move(setup));
}

} // namespace qv
