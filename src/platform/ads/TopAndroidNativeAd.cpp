/*
 * Loads, draws and removes the native ad for Android. `showNativeAd` keeps the view it renders,
 * because `removeAd` has to hand the same view back to the SDK.
 */
#include "platform/ads/TopAndroidNativeAd.h"

#include "core/log/Logger.h"
#include "engine/base/Math.h"

namespace qv {
namespace {

NativeAdView LayOut(const AdRect& panel) {
    // The factors turn grid units into pixels. On a panel of 1800 by 1200 both are 2, so the
    // button at (0, 450), 900 by 150, lands at (0, 900), 1800 by 300, and ends on the panel's
    // lower edge.
    const float sx = static_cast<float>(panel.width) / 900;
    const float sy = static_cast<float>(panel.height) / 600;
    const auto cell = [=](float x, float y, float width, float height) {
        return AdRect{SaturateCast(sx * x), SaturateCast(sy * y), SaturateCast(sx * width), SaturateCast(sy * height)};
    };
    return {
        .parent = {panel},
        .adLogo = {cell(0, 0, 90, 60)},
        .appIcon = {cell(0, 100, 180, 150)},
        .callToAction = {cell(0, 450, 900, 150), "#ff21bcab", "#ffffff"},
        .description = {cell(180, 300, 700, 140), "#ffffff", "#777777", 10},
        .mainImage = {cell(180, 20, 700, 290)},
        .title = {cell(0, 300, 180, 150), "#ffffff", "#000000", 12},
    };
}

} // namespace

void TopAndroidNativeAd::loadAd() {
    // Sets the flag and reads its old value in one step. `React` clears it on success and on
    // failure, so calls in between request nothing.
    if (std::exchange(isNativeLoading, true))
        return;
    const AdRect panel = PanelRect();
    Sdk<AdSdk>::Get().Load(EAdKind::Native, nativeId, {{AdSdk::kNativeSize, AdSize{panel.width, panel.height}}});
}

void TopAndroidNativeAd::showNativeAd(int, std::string_view location) {
    nativeLocation = location;
    Logger::LogDebug("Topon show native....");
    nativeAdView = LayOut(PanelRect());
    Logger::LogDebug("Topon renderAdToScene--->");
    Sdk<AdSdk>::Get().RenderNative(nativeId, nativeAdView);
    nativeAdIsShowned = true;
}

bool TopAndroidNativeAd::isAdReady() const {
    return Sdk<AdSdk>::Get().IsReady(EAdKind::Native, nativeId);
}

void TopAndroidNativeAd::removeAd() {
    Logger::LogDebug("Developer cleanView native....");
    // Clearing the flag here makes a second call, or one before any show, do nothing.
    if (std::exchange(nativeAdIsShowned, false))
        Sdk<AdSdk>::Get().RemoveNative(nativeId, nativeAdView);
}

} // namespace qv
