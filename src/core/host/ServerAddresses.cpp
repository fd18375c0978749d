#include "core/host/ServerAddresses.h"

#include "settings/BuildSettings.h"

namespace qv {

ServerAddresses::ServerAddresses()
    : cash(BuildSettings::kCashHost), weChat(BuildSettings::kWeChatHost), risk(BuildSettings::kRiskHost) {}

} // namespace qv
