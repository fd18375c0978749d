#pragma once

#include "platform/Sdk.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Named texts, in order.
using TextMap = std::vector<std::pair<std::string, std::string>>;

/// What the game needs of an install-attribution SDK; see `Sdk`. It is called on the main thread.
class AttributionSdk {
public:
    // The messages that it sends to its listener, each with a JSON text or an error text.
    static constexpr std::string_view kConversionData = "OnConversionData";
    static constexpr std::string_view kConversionDataFailed = "OnConversionDataFailed";
    static constexpr std::string_view kOpenAttribution = "OnOpenAttribution";
    static constexpr std::string_view kOpenAttributionFailed = "OnOpenAttributionFailed";

    virtual ~AttributionSdk() = default;

    virtual void SetDebugLog(bool /*on*/) {}
    /// The listener is the name of a scene object; empty for none.
    virtual void Init(std::string_view /*devKey*/, std::string_view /*appId*/, std::string_view /*listener*/) {}
    virtual void Start() {}
    virtual void SetCollectOaid(bool /*allowed*/) {}
    virtual void SetCollectImei(bool /*allowed*/) {}

    virtual void SendEvent(std::string_view /*name*/, const TextMap& /*values*/) {}
    virtual void SetCustomerUserId(std::string_view /*id*/) {}

    /// Writes to the SDK's own log.
    virtual void Log(std::string_view /*label*/, std::string_view /*text*/) {}
    virtual TextMap ParseCallback(std::string_view /*text*/) const { return {}; }
};

} // namespace qv
