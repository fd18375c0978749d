#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

#include <string>

namespace qv {

/// What a back end reports of a full-screen ad.
struct AdRewardInfo {
    double PublisherRevenue = 0;
    /// What the cash server is asked about.
    std::string UniqueId;
};

/// The back end that loads and shows advertisements. It is called, and answers, on the main thread. With nothing
/// loaded a request is answered "not shown" at once; an ad that fails on its way to the screen gets no answer.
class IAdvertiseProxy {
public:
    using FullScreenDone = Delegate<void(bool shown, const AdRewardInfo& info)>;
    using ShownDone = Delegate<void(bool shown)>;

    virtual void ShowRewardAd(FullScreenDone done, std::string_view adLocation) = 0;
    virtual bool IsReadyRewardAd() const = 0;

    virtual void ShowInterstitialAd(FullScreenDone done, std::string_view adLocation) = 0;
    virtual bool IsReadyInterstitialAd() const = 0;
    virtual void ShowInterstitialImageAd(FullScreenDone done, std::string_view adLocation) = 0;
    virtual bool IsReadyInterstitialImageAd() const = 0;

    /// `done` hears of every impression of the banner, and of nothing else.
    virtual void ShowBannerAd(ShownDone done, bool showBottom) = 0;
    /// In screen pixels, from the top left corner.
    virtual void ShowBannerAd(ShownDone done, const Rect& rect) = 0;
    virtual bool IsReadyBannerAd() const = 0;
    virtual void HideBannerAd() = 0;
    virtual void RemoveBannerAd() = 0;

    virtual void ShowNativeAd(ShownDone done, std::string_view adLocation, int height) = 0;
    virtual void cleanNativeView() = 0;

protected:
    ~IAdvertiseProxy() = default;
};

} // namespace qv
