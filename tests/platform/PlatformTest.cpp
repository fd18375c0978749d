#include "platform/PlatformTest.h"

#include "cash/account/GameCashState.h"
#include "core/time/GameTimerModule.h"
#include "data/sdk/SDKConfig.h"
#include "desktop/standins/StandIns.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "platform/native/Platform.h"
#include "platform/native/WxPlatform.h"
#include "support/game/LoadGameState.h"

namespace qv {

PlatformTest::PlatformTest() {
    StandIns::Install(Application::DataFolder());
    StartHost<GameTimerModule>();
    LoadGameState();
    // The configuration is published globally and its WeChat values are copied before Platform is
    // initialised, so they are in place by the first login.
    const std::shared_ptr<SDKConfig> config = ReadSdkConfig();
    Global<SDKConfig>::SetValue(config);
    WxPlatform::Instance().APPID = config->wechat->APP_ID;
    WxPlatform::Instance().SECRET = config->wechat->APP_Secret;
    Platform::Instance()->Initialize();
    GameCashState::Instance().Initialize();
}

bool PlatformTest::IsOnScreen(std::string_view text) {
    return std::ranges::any_of(Scene::Find("Canvas")->GetAllInChildren<Text>(), [text](const Handle<Text>& shown) {
        // A part of a shown text is enough, so an empty argument matches as soon as there is a
        // text.
        return shown->GetText().find(text) != std::string::npos;
    });
}

} // namespace qv
