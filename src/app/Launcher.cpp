/*
 * Boots the game in one coroutine, which OnFirstFrame hands to GameApp instead of running it
 * itself. InitializeGame first fills the pools and reads the SDK configuration, then waits for the
 * tables, and only then creates the managers that come after them. Control passes to the state
 * machine at the end, with FSMLauncherState as the first state. The steps share their results
 * through singletons and globals, so their order is the only thing that ties them together.
 */
#include "app/Launcher.h"

#include "app/GameSceneManager.h"
#include "app/states/FSMEntryState.h"
#include "app/states/LaunchStates.h"
#include "cash/net/GameCashNetwork.h"
#include "console/Commander.h"
#include "console/Commands.h"
#include "core/host/GameApp.h"
#include "core/host/Singleton.h"
#include "core/log/EngineConsoleAppender.h"
#include "core/log/Logger.h"
#include "core/text/GameEnv.h"
#include "data/audio/AudioManager.h"
#include "data/audio/AudioSettingMgr.h"
#include "data/cipher/EncriptIniter.h"
#include "data/effects/EffectManager.h"
#include "data/resources/AssetLoadManager.h"
#include "data/resources/IconManager.h"
#include "data/resources/ResHelper.h"
#include "data/sdk/SDKConfig.h"
#include "data/skeletons/SkeletonPlayManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "data/tables/TipsCfgLoader.h"
#include "engine/base/Screen.h"
#include "gameplay/buffers/BufferPools.h"
#include "platform/ads/TopOnController.h"
#include "platform/analytics/SdkTemplates.h"
#include "platform/native/Platform.h"
#include "platform/native/WxPlatform.h"
#include "progression/rewards/RewardsPools.h"
#include "ui/screens/CongraUIModule.h"

namespace qv {
namespace {

struct LaunchLogLevel {
    int level = static_cast<int>(ELogType::WARNING);
};

} // namespace

// The level is kept in a static slot until OnFirstFrame reads it, once; a later call changes the
// slot but no longer reaches the logger.
void Launcher::OverrideLogLevel(int level) {
    Static<LaunchLogLevel>().level = level;
}

void Launcher::OnFirstFrame() {
    Logger::AddAppender(std::make_shared<EngineConsoleAppender>());
    Logger::SetLogLevel(Static<LaunchLogLevel>().level);
    GameApp::Instance()->gameInitializer = {this, &Launcher::InitializeGame};
}

Routine Launcher::InitializeGame(Action done) {
    BufferPools::Initialize();
    RewardsPools::Initialize();
    EncriptIniter::Initialize();
    Commands::Register();
    Commander::Instance().SetPrefixLength(1); // The "@" that opens a command.
    // SetSdkConfig reads the global that this routine fills, so it has to wait for the routine to
    // end.
    co_yield LoadSdkConfig();

    SetSdkConfig();
    Platform::Instance()->Initialize();
    GameEnv::Initalize(nullptr);
    ConfigManager::CreateInstance();
    // Gives up one frame per check, so that loading can go on between checks. What follows reads
    // the tables or builds on them and must stay below this loop.
    while (!ConfigManager::isDone())
        co_yield Wait::Frame();

    ConfigManager::Release<TipsCfgLoader>();
    GameConfiguration::Load();
    CreateManagers();
    GameSceneManager::Instance()->OnEntryScene("launcher");
    // Reports to GameApp only after the tables, the managers and the scene's hint roots exist, and
    // before the first launch state is run.
    done();

    FitToScreen();
    // All states are added before the first one runs, because they ask for each other by type:
    // FSMLauncherState, for example, runs FSMLoginState.
    AddLaunchStates();
    GameApp::RunState<FSMLauncherState>();
    Logger::LogDebugFormat("屏幕宽度:{0}", Screen::Width());
    Logger::LogDebugFormat("屏幕高度:{0}", Screen::Height());
    Object().Destroy();
}

Routine Launcher::LoadSdkConfig() {
    co_yield Wait::Frame();
    Global<SDKConfig>::SetValue(ReadSdkConfig());
}

void Launcher::SetSdkConfig() {
    const std::shared_ptr<SDKConfig> config = Global<SDKConfig>::Value();
    // A missing configuration is logged but does not stop the start; the app id and the WeChat
    // keys are then left as they were.
    if (!config) {
        Logger::LogError("config data error.");
        return;
    }
    GameCashNetwork::Instance()->SetAppId();
    if (config->wechat) {
        WxPlatform::Instance().APPID = config->wechat->APP_ID;
        WxPlatform::Instance().SECRET = config->wechat->APP_Secret;
    }
}

void Launcher::CreateManagers() {
    AssetLoadManager::CreateInstance();
    IconManager::CreateInstance();
    SkeletonPlayManager::CreateInstance();
    TopOnController::Instance()->StartInit();
    AudioManager::CreateInstance();
    AudioSettingMgr::Init();
    EffectManager::CreateInstance();
    LoadSDKTemplates();
    CongraUIModule::CreateInstance();
}

void Launcher::LoadSDKTemplates() {
    // The loaded asset is used without a test, so each path in the list must name an asset that
    // exists.
    for (const std::string_view path : kSdkTemplates)
        ResHelper::LoadAsset<SceneObject>(path)->Clone();
}

// Half the difference between the design height and the scaled screen height becomes the offset.
// With an assumed design height of 1920, a width aspect of 0.9 and a screen 2400 high, the canvas
// is 2160 and the offset (1920 - 2160) * 0.5 = -120. A canvas taller than the design thus gives a
// negative offset. ASPECT_WIDTH must be set before this runs.
void Launcher::FitToScreen() {
    GameConfiguration& constants = GameConfiguration::Instance();
    const float canvasHeight = constants.ASPECT_WIDTH * static_cast<float>(Screen::Height());
    constants.BURIED_OFFSET = (GameConfiguration::DESIGN_HEIGHT - canvasHeight) * 0.5f;
    Logger::LogFormat("scree aspect width:{0} aspect height:{1} height offset:{2}", constants.ASPECT_WIDTH,
                      constants.ASPECT_HEIGHT, constants.BURIED_OFFSET);
}

void Launcher::AddLaunchStates() {
    GameApp::AddState<FSMLauncherState>();
    GameApp::AddState<FSMLoginState>();
    GameApp::AddState<FSMGameState>();
    GameApp::AddState<FSMTimeLineState>();
    GameApp::AddState<FSMEntryState>();
    GameApp::AddState<FSMSyncTimeState>();
}

} // namespace qv
