#pragma once

#include "core/host/ComponentSingleton.h"
#include "engine/java/Java.h"
#include "events/types/ELoginPlatform.h"

#include <optional>

namespace qv {

struct GameCashLoginData;

/// The bridge to the Android plugin: the WeChat login, the channel, the device id, vibration and sharing. The plugin
/// answers by messages to this object, "_Platform". Without a plugin every operation gives a fixed default.
class Platform final : public ComponentSingleton<Platform> {
public:
    using LoginDone = Delegate<void(bool ok, const std::string& openid, const std::string& accessToken)>;

    static constexpr std::string_view kPluginClass = "com.kelvo.plugin.Plugins";
    static constexpr std::string_view kToolKitClass = "com.kelvo.tools.ToolKit";

    Platform();

    /// Binds the plugin; true when it offers a user plugin. What is missing is logged.
    bool Initialize();

    /// Logs in to WeChat, and with that to the cash server. A newer call takes over the answer of a pending one.
    void Login(LoginDone done);

    /// Whether the splash ad was shown at this start.
    bool IsShownSatrtAd();
    /// Tells the plugin that a full-screen ad has started.
    void SetStartAd();

    /// Only on Android. The pattern is pauses and pulses in turn, in milliseconds; none gives a short one. `repeat` is
    /// 0 for once, -1 for until stopped, or the index to repeat from.
    void StartShock(const std::optional<std::vector<int64_t>>& pattern, int repeat);
    void StopShock();

    /// "None" without a user plugin.
    std::string GetChannelName();
    /// True without one.
    bool GetNetworkState();
    /// The risk service's id of this device; empty without one.
    std::string GetShumengDid();
    void ShareToWechat(const std::string& content);

    /// The plugin's answer to a login: JSON with "code", 0 for success, and the authorisation code as "uid".
    void OnLogin(std::string_view text);

private:
    bool OnMessage(std::string_view method, std::string_view argument) override;

    bool FindPlugin();
    /// False when the player class or the activity is missing.
    bool FindActivity();
    bool CheckToolKit() const;
    void OnAccessToken(bool ok);
    void OnServerLogin(bool ok, ELoginPlatform platform, const GameCashLoginData* data);
    void AnswerLogin(bool ok);

    std::shared_ptr<JavaClass> m_pjcEnginePlayer;
    JavaRef m_pjoEngineActivity;
    std::shared_ptr<JavaClass> m_pjcPlugin;
    JavaRef m_pjoUser;
    JavaRef m_pjToolKit;
    LoginDone doneUser;
};

} // namespace qv
