/*
 * Takes the support addresses from the SDK configuration at each call and hands them to the system
 * to open, so a configuration that is set later is picked up by the next call.
 */
#include "platform/launch/SupportLinks.h"

#include "cash/account/GameCashState.h"
#include "core/text/Format.h"
#include "data/sdk/SDKConfig.h"
#include "engine/net/Url.h"
#include "engine/system/Application.h"
#include "platform/analytics/ProductAnalyticsSdk.h"

namespace qv {
namespace {

// Returns a copy, default-constructed when the configuration or its section is absent, so callers
// need no null check.
SDKConfig::Uerservice UserService() {
    const std::shared_ptr<SDKConfig> config = Global<SDKConfig>::Value();
    return config && config->uerservice ? *config->uerservice : SDKConfig::Uerservice{};
}

void Open(const std::string& url) {
    if (!url.empty())
        Application::OpenUrl(url);
}

} // namespace

void SupportLinks::OpenPrivacyPolicy() {
    Open(UserService().privacy);
}

void SupportLinks::OpenUserAgreement() {
    Open(UserService().service);
}

void SupportLinks::OpenFeedbackMail() {
    const std::string subject = Format("{0}-{1}-{2}-{3}-{4}", Application::ProductName(), Application::Version(),
                                       Application::DeviceIdentifier(), Sdk<ProductAnalyticsSdk>::Get().DeviceId(),
                                       GameCashState::Instance().UserId());
    // Only the subject is escaped, since a space or "&" in it would break the address. The text is
    // never empty, so it passes the check in Open even without a configured recipient.
    Open(Format("mailto:{0}?subject={1}", UserService().email, Url::Escape(subject)));
}

} // namespace qv
