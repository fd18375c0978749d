#pragma once

#include "cash/account/AdResultCode.h"
#include "core/host/ComponentSingleton.h"
#include "platform/ads/IAdvertiseProxy.h"

namespace qv {

class TopOnController;

/// The single entry for every advertisement. It applies the server's switches and the daily limit, counts what was
/// shown, has the cash server confirm a rewarded video, and fires the ad events.
///
/// `adLocation` names the screen or feature that asks. `income` appears only in the complaint about a missing location.
/// Every `done` may be empty; bind one to its owner, since the answer can come seconds later.
class Advertisement final : public ComponentSingleton<Advertisement> {
public:
    /// The money and the tickets are what the server's check has paid.
    using RewardDone = Delegate<void(AdResultCode result, double revenue, double rewardMoney, double rewardTicket)>;
    using InterstitialDone = Delegate<void(bool shown, double revenue)>;
    using BannerDone = IAdvertiseProxy::ShownDone;

    /// Pay only for `AD_RESULT_SUCCEED`, which comes at once, with zeros, while ads are switched off. There is no
    /// answer at the daily limit, where the player gets a dialog, nor for a video that fails to play.
    void ShowRewardAd(RewardDone done, bool checkS2S, bool isServerMoney, int moneyType, std::string_view adLocation,
                      std::string_view income = {});
    bool IsReadyRewardAd() const;

    /// Neither answers while the server has its kind of ad switched off.
    void ShowInterstitialAd(InterstitialDone done, std::string_view adLocation, std::string_view income = {});
    void ShowInterstitialImageAd(InterstitialDone done, std::string_view adLocation, std::string_view income = {});
    bool IsReadyInterstitialAd() const;
    bool IsReadyInterstitialImageAd() const;

    /// Across the bottom of the screen, 169 units high, until it is hidden.
    void ShowBannerAd(BannerDone done = {});
    void ShowBannerAd(BannerDone done, const Rect& rect);
    bool IsReadyBannerAd() const;
    void HideBannerAd();
    void RemoveBannerAd();

    /// A panel over the bottom 620 units, until `cleanNativeView`.
    void ShowNativeAd(std::string_view adLocation, int height = 0);
    void cleanNativeView();

private:
    struct RewardRequest;

    void OnCreateInstance() override;

    /// Null while the application quits.
    IAdvertiseProxy* Proxy() const;
    /// Null, too, while ads are off for this package.
    IAdvertiseProxy* PackageProxy() const;
    /// Null when no banner is to be shown; `done` has then had its answer, if it gets one.
    IAdvertiseProxy* BannerProxy(const BannerDone& done) const;

    void OnShownRewardAd(const RewardRequest& request, bool shown, const AdRewardInfo& info);
    void CheckAdS2S(const RewardRequest& request, const AdRewardInfo& info);

    Handle<TopOnController> m_adProxy;
};

} // namespace qv
