#pragma once

#include "core/host/ComponentSingleton.h"

namespace qv {

/// Starts the product-analytics SDK, as soon as it is created, with the token in the SDK configuration. Without one
/// the SDK stays off.
class ProductAnalyticsHost final : public ComponentSingleton<ProductAnalyticsHost> {
private:
    void OnCreateInstance() override;
};

} // namespace qv
