/*
 * Answers the game's Java calls on the desktop by method name alone. `FindClass` hands out a
 * `Member` for the known classes, and whatever is called, read or constructed through it ends in
 * `Answer` or in another `Member`. The plugin keeps the state, so the members are interchangeable.
 */
#include "desktop/standins/DesktopPlugin.h"

#include "core/records/JsonRecords.h"
#include "core/text/Format.h"
#include "engine/system/Application.h"
#include "platform/native/Platform.h"

namespace qv {

/// Plays every class and every object: no two of their methods share a name.
class DesktopPlugin::Member final : public JavaClass, public JavaObject {
public:
    explicit Member(std::shared_ptr<DesktopPlugin> plugin) : m_pPlugin(std::move(plugin)) {}

private:
    JavaValue Invoke(std::string_view method, const JavaArguments&) override { return m_pPlugin->Answer(method); }
    JavaValue InvokeStatic(std::string_view method, const JavaArguments&) override { return m_pPlugin->Answer(method); }
    JavaValue ReadStatic(std::string_view field) override { return m_pPlugin->Answer(field); }
    JavaRef Construct(const JavaArguments&) override { return m_pPlugin->NewMember(); }

    std::shared_ptr<DesktopPlugin> m_pPlugin;
};

DesktopPlugin::DesktopPlugin() : deviceId("desktop-" + Application::DeviceIdentifier()) {}

// An unknown class gives null, not an error.
std::shared_ptr<JavaClass> DesktopPlugin::FindClass(std::string_view name) {
    const bool known = name == Java::kPlayerClass || name == Platform::kPluginClass || name == Platform::kToolKitClass;
    return known ? NewMember() : nullptr;
}

int DesktopPlugin::TimesCalled(const std::string& method) const {
    return m_pCalls.contains(method) ? m_pCalls.at(method) : 0;
}

// `shared_from_this` needs the plugin to be owned by a `shared_ptr` already. Members hold the
// plugin but it does not hold them, so no cycle forms.
std::shared_ptr<DesktopPlugin::Member> DesktopPlugin::NewMember() {
    return std::make_shared<Member>(shared_from_this());
}

JavaValue DesktopPlugin::Answer(std::string_view method) {
    // Counted before it is answered, so static field reads and names that end in an error count
    // too.
    ++m_pCalls[std::string(method)];
    if (method == "getUserPlugin" || method == Java::kActivityField)
        return JavaRef(NewMember());
    if (method == "getChannelName")
        return channel;
    if (method == "getShumengDid")
        return deviceId;
    if (method == "isShowStartAd")
        return splashShown;
    if (method == "isNetworkConnected")
        return true;

    if (method == "login") {
        // Written as JSON, the text brings its own quotes, which is why {1} has none around it
        // below. A refused login sends an empty uid.
        const std::string uid = JsonRecords::Write(loginCode == 0 ? authorizationCode : "");
        Java::PostMessage("_Platform", "OnLogin", Format(R"({{"code":{0},"uid":{1},"token":""}})", loginCode, uid));
    } else if (method == "shareToWechat") {
        Java::PostMessage("_Platform", "ShareToWechatSuccess", "");
    } else if (method != "setShowAd" && method != "startShock" && method != "stopShock") {
        // A new Java call in the game fails loudly here until it gets an answer above.
        throw JavaError(Format("the desktop plugin has no {0}", method));
    }
    return {};
}

} // namespace qv
