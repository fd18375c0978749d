/*
 * Gathers the registrations of the subsystems and then configures GameApp with what the core needs
 * from the layers above it. The module list and three function addresses travel in one
 * GameAppSetup.
 */
#include "app/RegisterGame.h"

#include "app/GameModules.h"
#include "app/Launcher.h"
#include "app/intro/SignalHandlers.h"
#include "app/intro/Timeline.h"
#include "cash/RegisterCash.h"
#include "console/RegisterConsole.h"
#include "data/RegisterData.h"
#include "gameplay/RegisterGameplay.h"
#include "gameplay/rewards/RewardHandlers.h"
#include "platform/RegisterPlatform.h"
#include "progression/RegisterProgression.h"
#include "ui/RegisterUI.h"
#include "ui/hints/CommonHintUtil.h"

namespace qv {

void RegisterGame() {
    RegisterComponents<GameApp, Launcher, TimelineTrack, TimelineCue, EntrySignalHandler, StockSignalHandler>();
    RegisterData();
    RegisterUI();
    RegisterGameplay();
    RegisterProgression();
    RegisterCash();
    RegisterConsole();
    RegisterPlatform();

    // Through these addresses the core can call the hints and the reward handlers without
    // including their headers. The setup is moved away at the end, so fill in new fields before
    // Configure.
    GameAppSetup setup;
    setup.modules = GameModules();
    setup.updateHints = &CommonHintUtil::Update;
    setup.registerRewardPresentativeHandler = &RegisterRewardPresentativeHandler;
    setup.unRegisterRewardPresentativeHandler = &UnRegisterRewardPresentativeHandler;
    GameApp::Configure(std::move(setup));
}

} // namespace qv
