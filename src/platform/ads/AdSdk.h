#pragma once

#include "events/types/AdImpression.h"
#include "platform/Sdk.h"

#include <map>
#include <string_view>
#include <variant>

namespace qv {

/// The SDK's four facilities.
enum class EAdKind { Rewarded, Interstitial, Banner, Native };

enum class EAdNotice {
    Initialized,
    InitFailed,
    Loaded,
    LoadFailed,
    Shown, ///< An impression.
    ShowFailed,
    VideoStarted,
    VideoProgress,
    VideoEnded,
    VideoFailed,
    Rewarded,
    Clicked,
    Refreshed,
    RefreshFailed,
    CloseButtonTapped,
    Closed
};

/// One callback of the SDK.
struct AdNotice {
    EAdNotice what = EAdNotice::Initialized;
    std::string placementId;
    /// Of an ad that is on the screen.
    AdImpression info;
    /// With `Closed`: whether the SDK thinks the reward earned.
    bool isReward = false;
    /// Of a failure.
    std::string code;
    std::string message;

    /// One line for the log.
    std::string ToString() const;
};

/// Hears the SDK, on any thread.
class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void OnNotice(const AdNotice& notice) = 0;
};

struct AdSize {
    int width = 0;
    int height = 0;
    bool usesPixel = false;

    friend bool operator==(const AdSize&, const AdSize&) = default;
};

/// From the top left corner of the screen, or of the view that holds it.
struct AdRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool usesPixel = true;

    friend bool operator==(const AdRect&, const AdRect&) = default;
};

enum class EBannerPosition { Top, Bottom };

/// Where a banner goes; with neither, where it was last.
using BannerPlace = std::variant<std::monostate, EBannerPosition, AdRect>;

/// The layout of a native ad: a panel, and the ad's parts inside it.
struct NativeAdView {
    struct Element {
        AdRect rect;
        std::string_view background = "#ffffff";
        std::string_view textColor = "#000000";
        int textSize = 17;
    };

    Element parent;
    Element adLogo;
    Element appIcon;
    Element callToAction;
    Element description;
    Element mainImage;
    Element title;
};

/// What a load tells the SDK beside its placement.
using AdExtras = std::map<std::string, std::variant<std::string, int, AdSize>, std::less<>>;

/// What the game needs of an ad mediation SDK; see `Sdk`. It is called on the main thread. Showing uses the loaded ad
/// up, but for a banner.
class AdSdk {
public:
    // The keys of the extras. The impression of a rewarded video returns the custom data of its own load.
    static constexpr char kUserId[] = "UserId";
    static constexpr char kCustomData[] = "UserExtraData";
    static constexpr char kUseRewardedVideo[] = "UseRewardedVideoAsInterstitial";
    static constexpr char kWidth[] = "Width";
    static constexpr char kBannerSize[] = "BannerSize";
    static constexpr char kAdaptiveWidth[] = "AdaptiveWidth";
    static constexpr char kAdaptiveOrientation[] = "AdaptiveOrientation";
    static constexpr char kNativeSize[] = "NativeSize";
    static constexpr int kCurrentOrientation = 0;

    virtual ~AdSdk() = default;

    virtual void SetDebugLog(bool /*on*/) {}
    // NOLINTBEGIN(performance-unnecessary-value-param): an SDK keeps its listener, though this one has none to keep.
    virtual void Init(std::string_view /*appId*/, std::string_view /*appKey*/, std::shared_ptr<IAdListener>) {}
    virtual void SetListener(EAdKind, std::shared_ptr<IAdListener>) {}
    // NOLINTEND(performance-unnecessary-value-param)

    virtual void Load(EAdKind, std::string_view /*placementId*/, const AdExtras&) {}
    virtual bool IsReady(EAdKind, std::string_view /*placementId*/) const { return false; }

    /// A rewarded video or an interstitial.
    virtual void Show(EAdKind, std::string_view /*placementId*/) {}

    virtual void ShowBanner(std::string_view /*placementId*/, const BannerPlace&) {}
    virtual void HideBanner(std::string_view /*placementId*/) {}
    virtual void RemoveBanner(std::string_view /*placementId*/) {}

    virtual void RenderNative(std::string_view /*placementId*/, const NativeAdView&) {}
    virtual void RemoveNative(std::string_view /*placementId*/, const NativeAdView&) {}
};

} // namespace qv
