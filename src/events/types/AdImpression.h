#pragma once

#include <string>

namespace qv {

/// What the ad mediation reports about one shown advertisement.
struct AdImpression {
    std::string adUnitId;
    std::string adFormat;
    std::string currency;
    double publisherRevenue = 0; ///< For this one impression.
    int networkFirmId = 0;
    std::string precision; ///< How exact the revenue is.
    std::string networkPlacementId;
    int adSourceIndex = 0;
    std::string adSourceId;
    std::string id;
    int segmentId = 0;
    std::string rewardCustomData; ///< What the game attached to its request.
    std::string rawJson;          ///< The report as it came.
};

} // namespace qv
