#pragma once

#include "core/host/ComponentSingleton.h"

#include <string>

namespace qv {

/// Starts the install-attribution SDK in its first frame, and takes its word on where the install came from: that goes
/// into the player's state and the user properties. Without a section in the SDK configuration the SDK stays off.
class AttributionObjectScript final : public ComponentSingleton<AttributionObjectScript> {
private:
    struct AfConversionObject;

    void OnFirstFrame() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;

    /// Raises, with nothing stored, when the text is no JSON object.
    static void OnConversionData(std::string_view conversionData);
    static void StoreStatus(const AfConversionObject& data);
    static void ReportCampaign(const AfConversionObject& data);

    std::string devKey;
    std::string appID;
    bool isDebug = false;
    bool getConversionData = false;
};

} // namespace qv
