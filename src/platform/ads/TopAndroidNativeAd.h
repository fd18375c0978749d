#pragma once

#include "platform/ads/NativeAdWrap.h"

namespace qv {

/// The native ad as Android shows it: its parts lie on a grid of 900 by 600 that is stretched over the panel.
class TopAndroidNativeAd final : public NativeAdWrap {
public:
    explicit TopAndroidNativeAd(std::string placementId) : nativeId(std::move(placementId)) {}

    void loadAd() override;
    /// The height is not used.
    void showNativeAd(int height, std::string_view location) override;
    bool isAdReady() const override;
    void removeAd() override;

private:
    std::string nativeId;
    NativeAdView nativeAdView;
    bool nativeAdIsShowned = false;
};

} // namespace qv
