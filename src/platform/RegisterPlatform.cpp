/*
 * Registers the platform layer's components and screens, and gives GameConfiguration a function
 * that yields the channel name.
 */
#include "platform/RegisterPlatform.h"

#include "data/tables/GameConfiguration.h"
#include "platform/analytics/AttributionObjectScript.h"
#include "platform/analytics/ProductAnalyticsHost.h"
#include "platform/launch/LoadingUIPanel.h"
#include "platform/launch/PolicyUIPanel.h"
#include "platform/launch/UpdateUIPanel.h"
#include "platform/launch/WechatUIPanel.h"
#include "platform/native/Platform.h"
#include "ui/panels/UIRegistry.h"

namespace qv {

void RegisterPlatform() {
    RegisterComponents<AttributionObjectScript, ProductAnalyticsHost>();
    RegisterScreens<UpdateUIPanel, PolicyUIPanel, LoadingUIPanel, WechatUIPanel>();
    // The platform is looked up inside the function, so each call asks it afresh and no name is
    // stored here.
    GameConfiguration::SetChannelSource([] { return Platform::Instance()->GetChannelName(); });
}

} // namespace qv
