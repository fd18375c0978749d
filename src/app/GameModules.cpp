#include "app/GameModules.h"

#include "core/host/GameModuleBase.h"
#include "core/time/GameTimerModule.h"
#include "data/audio/AudioModule.h"

namespace qv {

std::vector<ModuleFactory> GameModules() {
    // The order matters: it is also the order in which the modules hear the events that they share.
    return {
        &GameApp::CreateModule<GameModuleBase>,
        &GameApp::CreateModule<AudioModule>,
        &GameApp::CreateModule<GameTimerModule>,
    };
}

} // namespace qv
