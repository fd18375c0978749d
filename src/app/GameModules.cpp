/*
 * Lists the factories from which the game's modules are made, one instantiation of
 * GameApp::CreateModule for each module type. RegisterGame stores the returned vector in the setup
 * that it hands to GameApp::Configure, so building the list does not create a module yet. Entries
 * are made from function addresses and not from objects, so the list carries no state between
 * calls.
 */
#include "app/GameModules.h"

#include "cash/account/CheatModule.h"
#include "cash/withdraw/WithDrawModule.h"
#include "core/host/GameModuleBase.h"
#include "core/time/GameTimerModule.h"
#include "data/audio/AudioModule.h"
#include "data/effects/EffectModule.h"
#include "gameplay/actors/BuriedMoudle.h"
#include "gameplay/buffers/BufferModule.h"
#include "gameplay/level/LevelModule.h"
#include "gameplay/machine/MachineModule.h"
#include "progression/conditions/ConditionModule.h"
#include "progression/dispatch/HookModule.h"
#include "progression/guide/GuideModule.h"
#include "progression/jump/JumpConfigModule.h"
#include "progression/jump/JumpToModule.h"
#include "progression/level/PlayerLevelModule.h"
#include "progression/lottery/LotteryModule.h"
#include "progression/redpacket/RedpacketModule.h"
#include "progression/rewards/RewardItemModule.h"
#include "progression/rewards/RewardModule.h"
#include "progression/superminer/SuperMinerModule.h"
#include "progression/tasks/AchieveModule.h"
#include "progression/tasks/TaskModule.h"

namespace qv {

// A new module needs its header above and one entry here. After the first three entries the names
// run alphabetically up to TaskModule, but GameTimerModule and WithDrawModule follow out of that
// order, so sorting the whole list would move modules. JumpToModule, for example, now hears a
// shared event before RewardModule does.
std::vector<ModuleFactory> GameModules() {
    // The order matters: it is also the order in which the modules hear the events that they share.
    // clang-format off
    return {
        &GameApp::CreateModule<GameModuleBase>,
        &GameApp::CreateModule<JumpToModule>,
        &GameApp::CreateModule<RewardModule>,
        &GameApp::CreateModule<AchieveModule>,
        &GameApp::CreateModule<AudioModule>,
        &GameApp::CreateModule<BufferModule>,
        &GameApp::CreateModule<BuriedMoudle>,
        &GameApp::CreateModule<CheatModule>,
        &GameApp::CreateModule<ConditionModule>,
        &GameApp::CreateModule<EffectModule>,
        &GameApp::CreateModule<GuideModule>,
        &GameApp::CreateModule<HookModule>,
        &GameApp::CreateModule<JumpConfigModule>,
        &GameApp::CreateModule<LevelModule>,
        &GameApp::CreateModule<LotteryModule>,
        &GameApp::CreateModule<MachineModule>,
        &GameApp::CreateModule<PlayerLevelModule>,
        &GameApp::CreateModule<RedpacketModule>,
        &GameApp::CreateModule<RewardItemModule>,
        &GameApp::CreateModule<SuperMinerModule>,
        &GameApp::CreateModule<TaskModule>,
        &GameApp::CreateModule<GameTimerModule>,
        &GameApp::CreateModule<WithDrawModule>,
    };
    // clang-format on
}

} // namespace qv
