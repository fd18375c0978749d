/*
 * Reads the SDK configuration once, at creation, and either starts product analytics with its app
 * id and server address or switches them off.
 */
#include "platform/analytics/ProductAnalyticsHost.h"

#include "core/host/Singleton.h"
#include "core/log/Logger.h"
#include "data/sdk/SDKConfig.h"
#include "platform/analytics/ProductAnalyticsSdk.h"

namespace qv {

void ProductAnalyticsHost::OnCreateInstance() {
    const std::shared_ptr<SDKConfig> config = Global<SDKConfig>::Value();
    if (!config || !config->tga) {
        Logger::LogError("the SDK configuration has no \"tga\" section; product analytics stay off");
        return Sdk<ProductAnalyticsSdk>::Install(nullptr);
    }
    // The token's mode and time zone keep their defaults, Normal and Local.
    Sdk<ProductAnalyticsSdk>::Get().Start({config->tga->APP_ID, config->tga->SERVER_URL});
}

} // namespace qv
