#include "platform/native/Platform.h"

#include "cash/account/GameCashState.h"
#include "cash/net/GameCashNetwork.h"
#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/records/JsonUtil.h"
#include "data/tables/GameConfiguration.h"
#include "engine/system/Application.h"
#include "events/CashEvents.h"
#include "platform/native/WxPlatform.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

constexpr int kLoginTimeoutSeconds = 90;
constexpr std::string_view kLoginRefused = R"({"code":-1, "uid":"", "token":""})";

bool IsAndroid() {
    return Application::Platform() == EPlatform::Android;
}

/// The game says 0 for once and -1 for ever; Android says the reverse.
int AndroidRepeat(int repeat) {
    return repeat == 0 ? -1 : repeat == -1 ? 0 : repeat;
}

/// Empty unless the plugin reports a success.
std::string AuthorizationCode(std::string_view text) {
    const std::shared_ptr<const Json> answer = JsonUtil::Parse(text);
    if (!answer->is_object())
        return {};
    const Json* member = JsonUtil::GetObject(*answer, "code");
    const int64_t code = member && member->is_number_integer() ? member->get<int64_t>() : -1;
    Logger::LogFormat("Platform::OnLogin: code {0}", code);
    return code == 0 ? JsonUtil::GetString(*answer, "uid", "") : "";
}

} // namespace

Platform::Platform() {
    FindPlugin();
}

bool Platform::FindPlugin() {
    if (!m_pjcPlugin)
        Logger::Guard([this] { m_pjcPlugin = Java::FindClass(kPluginClass); });
    return m_pjcPlugin != nullptr;
}

bool Platform::Initialize() {
    if (!FindPlugin()) {
        Logger::Log("create com.kelvo.plugin.Plugins fail ...");
        return false;
    }
    try {
        if (!FindActivity())
            Logger::LogError("the engine's player or its activity is null");
        if (const std::shared_ptr<JavaClass> toolKit = Java::FindClass(kToolKitClass))
            m_pjToolKit = toolKit->New();
        if (!m_pjToolKit)
            Logger::LogError("platform initialize failed(com.kelvo.tools.ToolKit class not found.) ");
        m_pjoUser = m_pjcPlugin->CallStatic<JavaRef>("getUserPlugin");
        if (!m_pjoUser)
            Logger::Log("cant user plugin...");
    } catch (const std::exception& error) {
        Logger::LogError("Initialize platform error... ");
        Logger::LogException(error);
    }
    return m_pjoUser != nullptr;
}

bool Platform::FindActivity() {
    if (!m_pjcEnginePlayer || !m_pjoEngineActivity) {
        m_pjcEnginePlayer = Java::FindClass(Java::kPlayerClass);
        m_pjoEngineActivity = Java::CurrentActivity();
    }
    return m_pjcEnginePlayer && m_pjoEngineActivity;
}

bool Platform::OnMessage(std::string_view method, std::string_view argument) {
    if (method == "OnLogin")
        OnLogin(argument);
    else if (method == "ShareToWechatSuccess")
        Logger::LogDebug("wechatMsgSuccess");
    else
        return false;
    return true;
}

// The login.

void Platform::Login(LoginDone done) {
    doneUser = std::move(done);
    if (!m_pjoUser || !Logger::Guard([this] { m_pjoUser->Call("login"); }))
        OnLogin(kLoginRefused);
}

void Platform::OnLogin(std::string_view text) {
    Logger::Log("Platform::OnLogin:");
    std::string code;
    Logger::Guard([&] { code = AuthorizationCode(text); });
    if (code.empty())
        AnswerLogin(false);
    else
        WxPlatform::Instance().GetAccessToken(code, {this, &Platform::OnAccessToken});
}

void Platform::OnAccessToken(bool ok) {
    if (!ok) {
        Logger::LogDebug("Platform::OnLogin: get access token failed...");
        return AnswerLogin(false);
    }
    const WxPlatform& weChat = WxPlatform::Instance();
    const GameCashState& cash = GameCashState::Instance();
    GameCashNetwork::Instance()->LoginByWeChat({this, &Platform::OnServerLogin}, weChat.openid(), weChat.accessToken(),
                                               cash.ShumentDid(), cash.UserId(), kLoginTimeoutSeconds);
}

void Platform::OnServerLogin(bool ok, ELoginPlatform platform, const GameCashLoginData* data) {
    if (!ok) {
        AnswerLogin(false);
        return Logger::LogDebug("Platform::OnLogin: login by server failed...");
    }
    GameCashState& cash = GameCashState::Instance();
    cash.SetLoginData(platform, data, false);
    AnswerLogin(cash.IsWechatLogin());
    Events<LoginedServerEvent>::Fire({platform});
}

void Platform::AnswerLogin(bool ok) {
    const WxPlatform& weChat = WxPlatform::Instance();
    doneUser.Take()(ok, ok ? weChat.openid() : "", ok ? weChat.accessToken() : "");
}

// Vibration.

bool Platform::CheckToolKit() const {
    if (!m_pjToolKit)
        Logger::LogError("toolkit object not found");
    return m_pjToolKit != nullptr;
}

void Platform::StartShock(const std::optional<std::vector<int64_t>>& pattern, int repeat) {
    if (!IsAndroid() || !CheckToolKit())
        return;
    const int64_t pulse = GameConfiguration::Instance().VIBRATETIME;
    m_pjToolKit->Call("startShock", m_pjoEngineActivity, pattern.value_or(std::vector{pulse, pulse}),
                      AndroidRepeat(repeat));
    Logger::LogTrace("震动了.......");
}

void Platform::StopShock() {
    if (!IsAndroid())
        return;
    FindActivity();
    if (!CheckToolKit())
        return;
    m_pjToolKit->Call("stopShock", m_pjoEngineActivity);
    Logger::LogTrace("取消震动了.......");
}

// The plugin's other services.

bool Platform::IsShownSatrtAd() {
    return m_pjcPlugin && m_pjcPlugin->CallStatic<bool>("isShowStartAd");
}

void Platform::SetStartAd() {
    if (m_pjcPlugin)
        m_pjcPlugin->CallStatic("setShowAd");
}

std::string Platform::GetChannelName() {
    return m_pjoUser ? m_pjcPlugin->CallStatic<std::string>("getChannelName") : "None";
}

bool Platform::GetNetworkState() {
    return !m_pjoUser || m_pjcPlugin->CallStatic<bool>("isNetworkConnected");
}

std::string Platform::GetShumengDid() {
    return m_pjoUser ? m_pjcPlugin->CallStatic<std::string>("getShumengDid") : "";
}

void Platform::ShareToWechat(const std::string& content) {
    Logger::LogDebug("wechatShare");
    if (m_pjoUser)
        m_pjcPlugin->CallStatic("shareToWechat", content);
}

} // namespace qv
