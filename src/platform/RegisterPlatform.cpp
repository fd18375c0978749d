#include "platform/RegisterPlatform.h"

#include "data/tables/GameConfiguration.h"
#include "platform/analytics/AttributionObjectScript.h"
#include "platform/analytics/ProductAnalyticsHost.h"
#include "platform/native/Platform.h"

namespace qv {

void RegisterPlatform() {
    RegisterComponents<AttributionObjectScript, ProductAnalyticsHost>();
    GameConfiguration::SetChannelSource([] { return Platform::Instance()->GetChannelName(); });
}

} // namespace qv
