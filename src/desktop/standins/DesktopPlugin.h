#pragma once

#include "engine/java/Java.h"

#include <map>

namespace qv {

/// Stands in for the Android host and its plugin, with no Java behind it. A login is answered in the next frame, as if
/// the player had agreed in WeChat; vibration and sharing are only counted. Tests may change the public values.
class DesktopPlugin final : public IJavaBridge, public std::enable_shared_from_this<DesktopPlugin> {
public:
    DesktopPlugin();

    std::shared_ptr<JavaClass> FindClass(std::string_view name) override;

    /// How often the game has called that Java method.
    int TimesCalled(const std::string& method) const;

    /// Any other code than 0 is a player who refuses.
    int loginCode = 0;
    /// The local services take any text for the one player, and "name@..." for another.
    std::string authorizationCode = "desktop-authorization";
    std::string channel = "desktop";
    std::string deviceId;
    bool splashShown = false;

private:
    class Member;

    JavaValue Answer(std::string_view method);
    std::shared_ptr<Member> NewMember();

    std::map<std::string, int> m_pCalls;
};

} // namespace qv
