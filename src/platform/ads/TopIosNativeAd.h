#pragma once

#include "platform/ads/NativeAdWrap.h"

#include <optional>

namespace qv {

/// The native ad as iOS shows it: a heading of fixed size above the picture. The controller does not use it.
class TopIosNativeAd final : public NativeAdWrap {
public:
    explicit TopIosNativeAd(std::string placementId) : adId(std::move(placementId)) {}

    void loadAd() override;
    void showNativeAd(int height, std::string_view location) override;
    bool isAdReady() const override;
    void removeAd() override;

private:
    std::string adId;
    std::optional<NativeAdView> mNativeAdView;
};

} // namespace qv
