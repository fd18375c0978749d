#pragma once

#include "core/events/ActionQueue.h"
#include "core/host/ComponentSingleton.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/IAdvertiseProxy.h"

namespace qv {

class TopAndroidNativeAd;

/// The controller over the ad mediation SDK. It keeps an ad of each placement loaded, tries a failed load again after
/// a while, shows what `Advertisement` asks for, and brings the SDK's callbacks over to the main thread.
class TopOnController final : public ComponentSingleton<TopOnController>, public IAdvertiseProxy {
public:
    /// Reads the ids from the SDK configuration and starts the SDK; the first loads follow by themselves.
    void StartInit();

    /// From any thread. The action runs in the controller's next frame step; one that fails is logged.
    void PostAction(Action action) { actions->Post(std::move(action)); }

    /// Replaces `map` with what tells the cash server whose impression this is, and which.
    static void FillCustomAdData(std::string_view prefix, AdExtras& map);

    void ShowRewardAd(FullScreenDone done, std::string_view adLocation) override;
    bool IsReadyRewardAd() const override;
    void ShowInterstitialAd(FullScreenDone done, std::string_view adLocation) override;
    bool IsReadyInterstitialAd() const override;
    void ShowInterstitialImageAd(FullScreenDone done, std::string_view adLocation) override;
    bool IsReadyInterstitialImageAd() const override;
    void ShowBannerAd(ShownDone done, bool showBottom) override;
    void ShowBannerAd(ShownDone done, const Rect& rect) override;
    bool IsReadyBannerAd() const override { return bannerIsReady; }
    void HideBannerAd() override;
    void RemoveBannerAd() override;
    void ShowNativeAd(ShownDone done, std::string_view adLocation, int height) override;
    void cleanNativeView() override;

private:
    class Listener;
    class InitListener;
    class ATCallbackListener;
    class InterstitalCallback;
    class BannerCallback;

    /// The state of one of the two interstitial placements.
    struct Interstitial {
        std::string_view adType;
        FullScreenDone& callback;
        std::string& location;
        bool& isLoading;
        int& failTimes;
    };

    void OnFrame() override { actions->Run(); }

    bool InitConfig();
    void initSDK();
    /// `PostAction` for the SDK's threads, which may outlast the controller.
    Delegate<void(Action)> Poster() const;
    template <class T>
    void Listen(EAdKind kind, std::shared_ptr<IAdListener>& listener);

    void loadReward();
    void loadIntersital(const std::string& placementId);
    void loadBannerAd();
    void loadNative();
    void reloadBannerAd();
    void reloadNativeAd();
    /// Counts the failure, and waits longer from the third in a row.
    void Retry(int& failTimes, Action load);

    Interstitial InterstitialOf(std::string_view placementId);
    void ShowInterstitial(const std::string& placementId, FullScreenDone done, std::string_view adLocation);
    void ShowBanner(ShownDone done, const BannerPlace& firstPlace);
    void showNative(int height);

    std::shared_ptr<ActionQueue> actions = std::make_shared<ActionQueue>();
    std::string appId;
    std::string appKey;

    std::string rewardId;
    std::shared_ptr<IAdListener> rewardCallbackListener;
    FullScreenDone rewardCallback;
    std::string rewardLocation;
    bool isRvLoading = false;
    int rewardFailTimes = 0;

    std::string interstitialId;
    std::shared_ptr<IAdListener> intersitCallbackListener;
    FullScreenDone intersCallback;
    std::string intersLocation;
    bool isInterLoading = false;
    int interstitalFailTimes = 0;

    std::string interstitialImageId;
    FullScreenDone intersImageCallback;
    std::string intersImageLocation;
    bool isInterImgLoading = false;
    int interstitalImageFailTimes = 0;

    std::string bannerId;
    std::shared_ptr<IAdListener> bannerListenerCallback;
    ShownDone bannerCallback;
    bool isBannerLoading = false;
    bool bannerIsReady = false;
    /// Put on the screen, and not hidden since.
    bool bannerAdIsShowned = false;
    /// At least once; from then on the SDK knows its place.
    bool bannerAdImpressed = false;

    std::string nativeId;
    std::shared_ptr<TopAndroidNativeAd> nativeAd;
    ShownDone nativeCallback;
    std::string nativeLocation;
};

} // namespace qv
