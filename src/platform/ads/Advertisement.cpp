/*
 * Takes the game's requests for ads, checks them against the switches in GameCashConfigs and hands
 * them to the proxy that OnCreateInstance fetched. For full-screen ads the answer comes back
 * through a handler that updates counters and fires events around the caller's callback. With
 * Organic_ShowAd_Local off, full-screen ads and banners that pass the earlier checks report
 * success without being shown. With it on but no proxy, full-screen ads count as shown, at
 * kSubstituteRevenue.
 */
#include "platform/ads/Advertisement.h"

#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "events/AdEvents.h"
#include "platform/ads/ADHelper.h"
#include "platform/ads/TopOnController.h"
#include "ui/hints/CommonHintUtil.h"

namespace qv {
namespace {

using enum AdResultCode;

/// What an ad counts for when there is no back end to show it.
constexpr float kSubstituteRevenue = 0.1f;

const GameCashConfigs& Switches() {
    return GameCashConfigs::Instance();
}

// An empty location is only logged; the request goes on.
void CheckLocation(std::string_view adLocation, std::string_view income) {
    if (adLocation.empty())
        Logger::LogErrorFormat("ad location is null(income:{0} stacks:{1}", income, "not imp");
}

void OnShownInterstitialAd(bool shown, const std::string& adLocation) {
    if (!shown)
        return Events<AdInterstitialedShowButnoneEvent>::Fire({adLocation});
    GameCashState& cash = GameCashState::Instance();
    // Adding 1.0 makes the sum a floating-point number, so it cannot overflow an integer before
    // SaturateCast narrows it.
    cash.SetInterCount(SaturateCast(cash.InterCount() + 1.0));
    Events<AdInterstitialedShowEvent>::Fire({adLocation});
}

void OnShownInterstitialImageAd(bool shown, const std::string& adLocation) {
    if (!shown)
        return Events<AdIntShowButnoneEvent>::Fire({adLocation});
    GameCashState& cash = GameCashState::Instance();
    cash.SetInterImgCount(SaturateCast(cash.InterImgCount() + 1.0));
    Events<AdIntShowEvent>::Fire({adLocation});
}

/// What tells the two interstitials apart.
struct InterstitialForm {
    void (IAdvertiseProxy::*show)(IAdvertiseProxy::FullScreenDone, std::string_view);
    void (*onShown)(bool shown, const std::string& adLocation);
};

constexpr InterstitialForm kVideoForm{&IAdvertiseProxy::ShowInterstitialAd, &OnShownInterstitialAd};
constexpr InterstitialForm kImageForm{&IAdvertiseProxy::ShowInterstitialImageAd, &OnShownInterstitialImageAd};

void ShowInterstitial(InterstitialForm form, IAdvertiseProxy* proxy, const Advertisement::InterstitialDone& done,
                      std::string_view adLocation) {
    // This way out touches neither the counters nor the events, unlike the substitute below, which
    // runs the whole handler.
    if (!Switches().Organic_ShowAd_Local)
        return done(true, 0);
    // The location is copied into a string because the handler may run after the caller's text is
    // gone.
    const auto handler = [form, done, location = std::string(adLocation)](bool shown, const AdRewardInfo& info) {
        // The counter and the event come first, so `done` already sees the new count.
        form.onShown(shown, location);
        done(shown, info.PublisherRevenue);
    };
    if (proxy)
        (proxy->*form.show)(handler, adLocation);
    else
        handler(true, {kSubstituteRevenue});
}

} // namespace

// What has to be kept from the request until the ad, and perhaps the server's check after it, has
// finished.
struct Advertisement::RewardRequest {
    RewardDone done;
    bool checkS2S;
    bool isServerMoney;
    int moneyType;
    std::string adLocation;
};

void Advertisement::OnCreateInstance() {
    m_adProxy = TopOnController::Instance();
}

IAdvertiseProxy* Advertisement::Proxy() const {
    return m_adProxy.Get();
}

// Null both when the switch is off and when there is no proxy, so callers treat the two alike.
IAdvertiseProxy* Advertisement::PackageProxy() const {
    return Switches().Organic_ShowAd_Local ? Proxy() : nullptr;
}

void Advertisement::ShowRewardAd(RewardDone done, bool checkS2S, bool isServerMoney, int moneyType,
                                 std::string_view adLocation, std::string_view income) {
    // The order of the checks matters. With All_AD_Show off the reward is given even beyond the
    // daily limit, but the limit still holds when only Organic_ShowAd_Local is off.
    if (!Switches().All_AD_Show)
        return done(AD_RESULT_SUCCEED, 0, 0, 0);
    // The limit is the number of videos allowed: with a limit of 20, a count of 19 passes and 20
    // brings up the dialog. `done` is not called then.
    if (GameCashState::Instance().DailyRvCount() >= Switches().Daily_rv_show_limit)
        return CommonHintUtil::ShowDialog("今日广告观看次数已达上限，请明日再来。", "广告已达上限",
                                          DialogType::SURE_AND_CANCEL);
    CheckLocation(adLocation, income);
    Logger::LogFormat("topon应用包开关---------- :{0}", Switches().Organic_ShowAd_Local);
    if (!Switches().Organic_ShowAd_Local)
        return done(AD_RESULT_SUCCEED, 0, 0, 0);

    const RewardRequest request{std::move(done), checkS2S, isServerMoney, moneyType, std::string(adLocation)};
    const auto handler = [this, request](bool shown, const AdRewardInfo& info) {
        OnShownRewardAd(request, shown, info);
    };
    if (IAdvertiseProxy* proxy = Proxy())
        return proxy->ShowRewardAd({this, handler}, adLocation);
    Logger::LogFormat("af_revnue is---------- :{0}", kSubstituteRevenue);
    // The substitute takes the same path as a real ad, server check included, so it needs a unique
    // id of its own.
    handler(true, {kSubstituteRevenue, ADHelper::GenerateUniqueId("RV")});
}

void Advertisement::OnShownRewardAd(const RewardRequest& request, bool shown, const AdRewardInfo& info) {
    if (!shown) {
        Events<AdRvShowButtonnoneEvent>::Fire({request.adLocation});
        return request.done(AD_RESULT_RV_FAIL, info.PublisherRevenue, 0, 0);
    }
    GameCashState& cash = GameCashState::Instance();
    cash.OnWatchedRV(request.adLocation);
    // Read after OnWatchedRV has been told of this video. The event carries the revenue in
    // thousandths: 0.1 becomes 100.
    if (cash.RvCount() == 1)
        Events<FirstAdRvShowEvent>::Fire({SaturateCast(info.PublisherRevenue * 1000)});
    // With the check, `done` waits for the server's answer; without it, success is reported at
    // once with no money or tickets.
    if (request.checkS2S)
        CheckAdS2S(request, info);
    else
        request.done(AD_RESULT_SUCCEED, info.PublisherRevenue, 0, 0);
}

void Advertisement::CheckAdS2S(const RewardRequest& request, const AdRewardInfo& info) {
    // The revenue is copied because `info` is a reference that need not last until the answer.
    const auto handler = [request, revenue = info.PublisherRevenue](AdResultCode code, double, double money,
                                                                    double tickets) {
        if (code != AD_RESULT_SUCCEED) {
            // A failed check still reaches `done`, with its code and the ad's revenue but nothing
            // to pay out, and the event then carries 0 tickets.
            money = tickets = 0;
            CommonHintUtil::ShowTips("广告验证失败,请重试");
        }
        request.done(code, revenue, money, tickets);
        Events<AdRvShowEvent>::Fire({1, request.adLocation, static_cast<float>(tickets)});
    };
    GameCashState::Instance().CheckAdS2S(request.adLocation, info.UniqueId, info.PublisherRevenue,
                                         request.isServerMoney, request.moneyType, {this, handler});
}

bool Advertisement::IsReadyRewardAd() const {
    // Asks the proxy alone and ignores the switches. Without a proxy it is false, although
    // ShowRewardAd would then still use the substitute.
    return Proxy() && Proxy()->IsReadyRewardAd();
}

void Advertisement::ShowInterstitialAd(InterstitialDone done, std::string_view adLocation, std::string_view income) {
    // The request ends here without a call to `done`.
    if (!Switches().All_AD_Show)
        return;
    CheckLocation(adLocation, income);
    ShowInterstitial(kVideoForm, Proxy(), done, adLocation);
}

void Advertisement::ShowInterstitialImageAd(InterstitialDone done, std::string_view adLocation,
                                            std::string_view income) {
    if (!Switches().All_AD_Show || !Switches().Interstitial_AD_Show)
        return;
    // Fired for the attempt, before it is known whether an ad will show.
    Events<ShowInterstitialADEvent>::Fire();
    CheckLocation(adLocation, income);
    ShowInterstitial(kImageForm, Proxy(), done, adLocation);
}

bool Advertisement::IsReadyInterstitialAd() const {
    return Proxy() && Proxy()->IsReadyInterstitialAd();
}

bool Advertisement::IsReadyInterstitialImageAd() const {
    return Proxy() && Proxy()->IsReadyInterstitialImageAd();
}

// Null means the request is already settled: silently when a banner switch is off, or with
// `done(true)` when there is no proxy to use. It only borrows `done`, so callers may move it on
// once they have a proxy.
IAdvertiseProxy* Advertisement::BannerProxy(const BannerDone& done) const {
    if (!Switches().All_AD_Show || !Switches().Banner_AD_Show)
        return nullptr;
    IAdvertiseProxy* proxy = PackageProxy();
    if (!proxy)
        done(true);
    return proxy;
}

void Advertisement::ShowBannerAd(BannerDone done) {
    if (IAdvertiseProxy* proxy = BannerProxy(done))
        proxy->ShowBannerAd(std::move(done), true);
}

void Advertisement::ShowBannerAd(BannerDone done, const Rect& rect) {
    if (IAdvertiseProxy* proxy = BannerProxy(done))
        proxy->ShowBannerAd(std::move(done), rect);
}

bool Advertisement::IsReadyBannerAd() const {
    // A non-null PackageProxy is the same pointer as Proxy, so the second call needs no check.
    return PackageProxy() && Proxy()->IsReadyBannerAd();
}

void Advertisement::HideBannerAd() {
    // All_AD_Show and Banner_AD_Show are not consulted, so a banner can still be hidden after they
    // are turned off; the same goes for removing it.
    if (IAdvertiseProxy* proxy = PackageProxy())
        proxy->HideBannerAd();
}

void Advertisement::RemoveBannerAd() {
    if (IAdvertiseProxy* proxy = PackageProxy())
        proxy->RemoveBannerAd();
}

void Advertisement::ShowNativeAd(std::string_view adLocation, int height) {
    if (!Switches().All_AD_Show || !Switches().Native_AD_Show || !PackageProxy())
        return;
    // Reports the result by events alone, and a request stopped above fires neither.
    const auto handler = [location = std::string(adLocation)](bool shown) {
        if (shown)
            Events<AdNativeShowEvent>::Fire({location});
        else
            Events<AdNativeShowButnoneEvent>::Fire({location});
    };
    Proxy()->ShowNativeAd(handler, adLocation, height);
}

void Advertisement::cleanNativeView() {
    if (IAdvertiseProxy* proxy = PackageProxy())
        proxy->cleanNativeView();
}

} // namespace qv
