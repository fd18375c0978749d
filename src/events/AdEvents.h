#pragma once

// What became of each advertisement, and where the install came from. An `adLocation` names the place that asked.

#include "events/types/AdImpression.h"

#include <string>

namespace qv {

/// One impression, with its revenue.
struct ToponIlrdEvent {
    AdImpression info;
    std::string adType; ///< "NativeAd", "RewardAd", "InterstitialAd" or "IntersImageAd".
    std::string adLocation;
};

/// The cash server has judged a watched rewarded video.
struct AdRvShowEvent {
    int count = 0; ///< Always 1.
    std::string adLocation;
    float adExp = 0; ///< The tickets granted.
};

/// A rewarded video was asked for and not watched.
struct AdRvShowButtonnoneEvent {
    std::string adLocation;
};

/// The player has watched a rewarded video for the first time.
struct FirstAdRvShowEvent {
    int ecpm = 0; ///< Its revenue times 1000, truncated.
};

/// The lifetime count of watched rewarded videos has risen.
struct DataRvCountChangeEvent {
    int Count = 0;
};

/// Today's count of watched rewarded videos has risen.
struct DataDailyRvCountChangeEvent {
    int Count = 0;
};

/// An image interstitial is being asked for.
struct ShowInterstitialADEvent {};

/// An image interstitial was shown.
struct AdIntShowEvent {
    std::string adLocation;
};

/// An image interstitial was asked for and not shown.
struct AdIntShowButnoneEvent {
    std::string adLocation;
};

/// A video interstitial was shown.
struct AdInterstitialedShowEvent {
    std::string adLocation;
};

/// A video interstitial was asked for and not shown.
struct AdInterstitialedShowButnoneEvent {
    std::string adLocation;
};

/// A native ad was shown.
struct AdNativeShowEvent {
    std::string adLocation;
};

/// A native ad was asked for and not shown.
struct AdNativeShowButnoneEvent {
    std::string adLocation;
};

/// The splash ad was shown at this start.
struct AdSplashShowEvent {};

/// No splash ad was shown at this start.
struct AdSplashShowButnoneEvent {};

/// The player's organic status is being set, changed or not.
struct AFStatusChangeEvent {
    bool isorigonic = false;
};

/// The attribution service has reported the install's status.
struct AFStatusTransmitEvent {
    std::string afstatus; ///< "Organic" or "Non-organic".
};

} // namespace qv
