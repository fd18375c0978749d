#pragma once

#include "platform/analytics/ProductAnalyticsSdk.h"

namespace qv {

/// The picture of the player that goes with every product-analytics event. It reads the game's state without a lock,
/// so it may be asked on the main thread only.
class DynamicProp final : public IDynamicSuperProperties {
public:
    /// Also sets the user property "#distinct_id", once.
    PropertyMap GetDynamicSuperProperties() override;
};

} // namespace qv
