/*
 * Requests ads from the SDK ahead of time and shows them on demand. Each load method registers its
 * listener at first use and marks the placement as loading; the listeners clear the mark, and a
 * failed load is repeated after a delay. A full-screen or native request that finds nothing ready
 * is answered false and starts a load; otherwise the callback and location are stored for use when
 * the SDK reports back. `StartInit` has to run first, since it fills in the ids that all of this
 * relies on.
 */
#include "platform/ads/TopOnController.h"

#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "core/log/Logger.h"
#include "data/sdk/SDKConfig.h"
#include "engine/base/Screen.h"
#include "platform/ads/ADHelper.h"
#include "platform/ads/TopAndroidNativeAd.h"
#include "platform/ads/TopOnListeners.h"

namespace qv {
namespace {

constexpr float kRetrySeconds = 10;
constexpr float kSlowRetrySeconds = 15;
constexpr int kSlowRetryFailures = 3;

AdSdk& Ads() {
    return Sdk<AdSdk>::Get();
}

// The action is taken by value, so the coroutine owns it throughout the wait.
Routine After(float seconds, Action action) {
    co_yield Wait::Seconds(seconds);
    action();
}

} // namespace

void TopOnController::StartInit() {
    // Without a configuration the SDK is not started, so the first loads, which wait for its ready
    // notice, do not happen either.
    if (InitConfig())
        initSDK();
}

bool TopOnController::InitConfig() {
    const std::shared_ptr<SDKConfig> config = Global<SDKConfig>::Value();
    // The configuration can exist and still lack this section, so both are tested before the ids
    // are copied.
    if (!config || !config->topon) {
        Logger::LogError("sdk配置读取失败,topon初始化失败");
        return false;
    }
    const SDKConfig::Topon& section = *config->topon;
    appId = section.APP_ID;
    appKey = section.Key;
    rewardId = section.RV_ID;
    interstitialId = section.Inter_ID;
    interstitialImageId = section.InterImage_ID;
    nativeId = section.Native_ID;
    bannerId = section.Banner_ID;
    return true;
}

void TopOnController::initSDK() {
    Logger::LogDebug("Topon init sdk");
    Ads().SetDebugLog(Logger::LogLevel() == static_cast<int>(ELogType::DEBUG));
    Ads().Init(appId, appKey, std::make_shared<InitListener>(*this));
}

Delegate<void(Action)> TopOnController::Poster() const {
    // The weak pointer keeps a listener from prolonging the queue's life. Once the queue is gone,
    // actions are dropped silently.
    return [weak = std::weak_ptr(actions)](Action action) {
        if (const std::shared_ptr<ActionQueue> queue = weak.lock())
            queue->Post(std::move(action));
    };
}

template <class T>
void TopOnController::Listen(EAdKind kind, std::shared_ptr<IAdListener>& listener) {
    // Registers only once per listener field, which lets the load methods call this every time.
    // Both interstitial placements share one field and so one listener.
    if (listener)
        return;
    listener = std::make_shared<T>(*this);
    Ads().SetListener(kind, listener);
}

void TopOnController::FillCustomAdData(std::string_view prefix, AdExtras& map) {
    // The full text goes to the SDK, while the log gets just the part that the listeners later
    // split out again for the cash server's check.
    const std::string customData = ADHelper::GenerateCustomAdID(prefix);
    Logger::LogDebugFormat("unique id is ：{0}", ADHelper::SplitAdId(customData));
    map = {{AdSdk::kUserId, ToText(GameCashState::Instance().UserId())}, {AdSdk::kCustomData, customData}};
}

// Loading.

void TopOnController::loadReward() {
    // The listener is null only before the first load, so the id is logged once. This test has to
    // stay above `Listen`, which fills the field.
    if (!rewardCallbackListener)
        Logger::LogDebugFormat("Topon load reward, unit id = {0}", rewardId);
    Listen<ATCallbackListener>(EAdKind::Rewarded, rewardCallbackListener);
    // Stays set until the listener hears that the load succeeded or failed. Calls in between
    // return before any custom data is made.
    if (std::exchange(isRvLoading, true))
        return;
    AdExtras extras;
    FillCustomAdData("RV", extras);
    Ads().Load(EAdKind::Rewarded, rewardId, extras);
}

void TopOnController::loadIntersital(const std::string& placementId) {
    Listen<InterstitalCallback>(EAdKind::Interstitial, intersitCallbackListener);
    // `InterstitialOf` returns references, so setting the flag on this temporary changes the
    // controller's own field.
    if (std::exchange(InterstitialOf(placementId).isLoading, true))
        return Logger::LogDebug("Don't InterstitialAd, InterstitialAd is requesting... ");
    AdExtras extras;
    if (placementId == interstitialId)
        extras[AdSdk::kUseRewardedVideo] = "0";
    else
        extras[AdSdk::kWidth] = ToText(Screen::Width());
    Ads().Load(EAdKind::Interstitial, placementId, extras);
}

void TopOnController::loadBannerAd() {
    Listen<BannerCallback>(EAdKind::Banner, bannerListenerCallback);
    if (std::exchange(isBannerLoading, true))
        return;
    const int width = Screen::Width();
    // Multiplying before dividing keeps the precision: a width of 1080 gives 108000 / 640 = 168,
    // whereas 1080 / 640 * 100 would give 100.
    Ads().Load(EAdKind::Banner, bannerId,
               {{AdSdk::kBannerSize, AdSize{width, width * 100 / 640, true}},
                {AdSdk::kAdaptiveWidth, width},
                {AdSdk::kAdaptiveOrientation, AdSdk::kCurrentOrientation}});
}

void TopOnController::loadNative() {
    Logger::LogDebugFormat("Topon load native, unit id = {0}", nativeId);
    // The wrapper is made at the first load, when the id has been read. Its reload action leads
    // back here after the delay, and then finds the wrapper in place.
    if (!nativeAd)
        nativeAd =
            NativeAdWrap::Create<TopAndroidNativeAd>(nativeId, Poster(), {this, &TopOnController::reloadNativeAd});
    nativeAd->loadAd();
}

void TopOnController::reloadBannerAd() {
    StartRoutine(After(kRetrySeconds, {this, &TopOnController::loadBannerAd}));
}

void TopOnController::reloadNativeAd() {
    StartRoutine(After(kRetrySeconds, {this, &TopOnController::loadNative}));
}

void TopOnController::Retry(int& failTimes, Action load) {
    // The count goes up before it is compared: failures one and two wait 10 seconds, the third and
    // later ones 15. A successful load sets it back to zero in the listener.
    StartRoutine(After(++failTimes < kSlowRetryFailures ? kRetrySeconds : kSlowRetrySeconds, std::move(load)));
}

// Showing.

void TopOnController::ShowRewardAd(FullScreenDone done, std::string_view adLocation) {
    // A request that is refused leaves alone the one whose video may be playing.
    if (!IsReadyRewardAd()) {
        done(false, {});
        return loadReward();
    }
    // Both are stored before the SDK is asked to show, because the closing notice reads them.
    rewardLocation = adLocation;
    rewardCallback = std::move(done);
    Ads().Show(EAdKind::Rewarded, rewardId);
}

bool TopOnController::IsReadyRewardAd() const {
    return Ads().IsReady(EAdKind::Rewarded, rewardId);
}

// Picks the fields that belong to a placement. Any id other than `interstitialId` counts as the
// image placement.
TopOnController::Interstitial TopOnController::InterstitialOf(std::string_view placementId) {
    if (placementId == interstitialId)
        return {"InterstitialAd", intersCallback, intersLocation, isInterLoading, interstitalFailTimes};
    return {"IntersImageAd", intersImageCallback, intersImageLocation, isInterImgLoading, interstitalImageFailTimes};
}

void TopOnController::ShowInterstitial(const std::string& placementId, FullScreenDone done,
                                       std::string_view adLocation) {
    if (!Ads().IsReady(EAdKind::Interstitial, placementId)) {
        done(false, {});
        return loadIntersital(placementId);
    }
    // The struct is const but its members are references, so the assignments below reach the
    // controller's fields.
    const Interstitial ad = InterstitialOf(placementId);
    ad.location = adLocation;
    ad.callback = std::move(done);
    Ads().Show(EAdKind::Interstitial, placementId);
}

void TopOnController::ShowInterstitialAd(FullScreenDone done, std::string_view adLocation) {
    ShowInterstitial(interstitialId, std::move(done), adLocation);
}

bool TopOnController::IsReadyInterstitialAd() const {
    return Ads().IsReady(EAdKind::Interstitial, interstitialId);
}

void TopOnController::ShowInterstitialImageAd(FullScreenDone done, std::string_view adLocation) {
    ShowInterstitial(interstitialImageId, std::move(done), adLocation);
}

bool TopOnController::IsReadyInterstitialImageAd() const {
    return Ads().IsReady(EAdKind::Interstitial, interstitialImageId);
}

void TopOnController::ShowBanner(ShownDone done, const BannerPlace& firstPlace) {
    // While banners are switched off, `done` gets no answer and the earlier callback stays in
    // place.
    if (!GameCashConfigs::Instance().Banner_AD_Show)
        return;
    bannerCallback = std::move(done);
    // Until an impression has been reported, each show passes the caller's place. After that an
    // empty place goes to the SDK instead.
    Ads().ShowBanner(bannerId, bannerAdImpressed ? BannerPlace() : firstPlace);
    bannerAdIsShowned = true;
}

void TopOnController::ShowBannerAd(ShownDone done, bool showBottom) {
    ShowBanner(std::move(done), showBottom ? EBannerPosition::Bottom : EBannerPosition::Top);
}

void TopOnController::ShowBannerAd(ShownDone done, const Rect& rect) {
    ShowBanner(std::move(done),
               AdRect{SaturateCast(rect.x), SaturateCast(rect.y), SaturateCast(rect.width), SaturateCast(rect.height)});
}

void TopOnController::HideBannerAd() {
    // The SDK is called only if a banner was put up since the last hide or removal.
    if (std::exchange(bannerAdIsShowned, false))
        Ads().HideBanner(bannerId);
}

void TopOnController::RemoveBannerAd() {
    Ads().RemoveBanner(bannerId);
    bannerIsReady = false;
    bannerAdIsShowned = false;
    // Removal discards the banner, so a new one is requested at once, unless a load is already
    // running.
    loadBannerAd();
}

void TopOnController::ShowNativeAd(ShownDone done, std::string_view adLocation, int height) {
    if (!GameCashConfigs::Instance().Native_AD_Show)
        return;
    nativeLocation = adLocation;
    nativeCallback = std::move(done);
    // Readiness is asked of the SDK, not of the wrapper, which may not exist yet.
    if (Ads().IsReady(EAdKind::Native, nativeId))
        return showNative(height);
    nativeCallback(false);
    loadNative();
}

void TopOnController::showNative(int height) {
    Logger::LogDebug("Topon show native....");
    if (!nativeAd)
        return;
    // The wrapper gives the answer at the impression, so it needs the callback before it renders.
    nativeAd->nativeCallback = nativeCallback;
    nativeAd->showNativeAd(height, nativeLocation);
}

void TopOnController::cleanNativeView() {
    Logger::LogDebug("Developer cleanView native....");
    // Harmless when no panel is up, as the wrapper then ignores the call.
    if (nativeAd)
        nativeAd->removeAd();
}

} // namespace qv
