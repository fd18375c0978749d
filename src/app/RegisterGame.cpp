#include "app/RegisterGame.h"

#include "app/GameModules.h"
#include "cash/RegisterCash.h"
#include "data/RegisterData.h"
#include "gameplay/RegisterGameplay.h"
#include "platform/RegisterPlatform.h"
#include "ui/RegisterUI.h"
#include "ui/hints/CommonHintUtil.h"

namespace qv {

void RegisterGame() {
    RegisterComponents<GameApp>();
    RegisterData();
    RegisterUI();
    RegisterGameplay();
    RegisterCash();
    RegisterPlatform();

    GameAppSetup setup;
    setup.modules = GameModules();
    setup.updateHints = &CommonHintUtil::Update;
    GameApp::Configure(std::move(setup));
}

} // namespace qv
