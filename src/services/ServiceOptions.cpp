/*
 * Fills the keys that ServiceOptions starts with from the build's constants, copying the texts so
 * that a caller may replace them.
 */
#include "services/ServiceOptions.h"

#include "settings/BuildSettings.h"

namespace qv {

ServiceKeys ServiceKeys::OfBuild() {
    return {.appId = BuildSettings::kApplicationId,
            .protocolKey = std::string(BuildSettings::kProtocolKey),
            .protocolIv = std::string(BuildSettings::kProtocolIv),
            .weChatAppId = std::string(BuildSettings::kWeChatAppId),
            .weChatSecret = std::string(BuildSettings::kWeChatSecret)};
}

} // namespace qv
