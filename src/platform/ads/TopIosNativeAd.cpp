/*
 * Loads, draws and removes the native ad for iOS. The stored view doubles as the record that an ad
 * was rendered: `showNativeAd` fills it and `removeAd` empties it.
 */
#include "platform/ads/TopIosNativeAd.h"

#include "core/log/Logger.h"
#include "engine/base/Screen.h"

namespace qv {
namespace {

NativeAdView LayOut(int width, int height) {
    return {
        .parent = {{0, Screen::Height() - height, width, height}, "clearColor"},
        .adLogo = {{width - 45, 0, 30, 30}, "nil"},
        .appIcon = {{0, 0, 60, 60}, "#ffffff", "#000000", 34},
        .callToAction = {{65, 41, width, 18}, "#ff21bcab", "#ffffff", 15},
        .description = {{65, 23, width, 13}, "#ffffff", "#777777", 10},
        .mainImage = {{0, 64, width, height - 64}},
        .title = {{65, 0, width - 95, 18}, "clearColor", "#000000", 18},
    };
}

} // namespace

void TopIosNativeAd::loadAd() {
    // A wrapper without an id never loads, and an ad that is ready is not requested over again.
    if (adId.empty() || isNativeLoading || isAdReady())
        return;
    const AdRect panel = PanelRect();
    Sdk<AdSdk>::Get().Load(EAdKind::Native, adId, {{AdSdk::kNativeSize, AdSize{panel.width, panel.height, true}}});
    isNativeLoading = true;
}

void TopIosNativeAd::showNativeAd(int, std::string_view location) {
    nativeLocation = location;
    const AdRect panel = PanelRect();
    mNativeAdView = LayOut(panel.width, panel.height);
    Logger::LogDebug("Developer renderAdToScene--->");
    Sdk<AdSdk>::Get().RenderNative(adId, *mNativeAdView);
}

bool TopIosNativeAd::isAdReady() const {
    return Sdk<AdSdk>::Get().IsReady(EAdKind::Native, adId);
}

void TopIosNativeAd::removeAd() {
    if (!mNativeAdView || adId.empty())
        return;
    Sdk<AdSdk>::Get().RemoveNative(adId, *mNativeAdView);
    // Without the reset a second call would remove the same view again.
    mNativeAdView.reset();
}

} // namespace qv
