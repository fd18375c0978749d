/*
 * Turns the SDK's notices into controller state, answers to callers and revenue events. `OnNotice`
 * posts a copy of each notice, and `React` handles it in the controller's frame step, so the
 * controller's fields need no lock. The loaded and failed notices release the loading marks set by
 * the load methods; a mark left standing would block every later request for that placement.
 */
#include "platform/ads/TopOnListeners.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/time/GameTimerModule.h"
#include "events/AdEvents.h"
#include "platform/ads/ADHelper.h"
#include "platform/native/Platform.h"

namespace qv {
namespace {

AdRewardInfo RewardInfoOf(const AdImpression& info) {
    return {info.publisherRevenue, ADHelper::SplitAdId(info.rewardCustomData)};
}

} // namespace

void TopOnController::Listener::OnNotice(const AdNotice& notice) {
    Logger::LogDebugFormat("{0}", notice);
    // The controller is tested inside the action because it may go away between posting and
    // running. Holding `self` keeps the listener alive for as long.
    m_pPost([self = shared_from_this(), notice] {
        if (self->m_pController)
            self->React(*self->m_pController, notice);
    });
}

void TopOnController::InitListener::React(TopOnController& controller, const AdNotice& notice) const {
    if (notice.what != EAdNotice::Initialized)
        return;
    Logger::LogDebug("Topon sdk is ready");
    // These loads do not wait for one another; each placement has its own loading mark.
    controller.loadReward();
    controller.loadIntersital(controller.interstitialId);
    controller.loadIntersital(controller.interstitialImageId);
    controller.loadBannerAd();
    controller.loadNative();
}

void TopOnController::ATCallbackListener::React(TopOnController& controller, const AdNotice& notice) const {
    // The timer module may be absent, so both uses below test for it.
    const Handle<GameTimerModule> clock = GameApp::GetModule<GameTimerModule>();
    switch (notice.what) {
    case EAdNotice::Loaded:
        controller.isRvLoading = false;
        controller.rewardFailTimes = 0;
        break;
    case EAdNotice::LoadFailed:
        controller.isRvLoading = false;
        controller.Retry(controller.rewardFailTimes, {&controller, &TopOnController::loadReward});
        break;
    case EAdNotice::VideoStarted:
        if (clock)
            clock->RecordGamePauseTime();
        Platform::Instance()->SetStartAd();
        // The next video is requested while this one plays. The loaded notice has already cleared
        // the mark, so the request goes through.
        controller.loadReward();
        break;
    case EAdNotice::Closed:
        // The event goes out before the callback, which could ask for another video and so
        // overwrite `rewardLocation`. The game clock resumes before it, too.
        Events<ToponIlrdEvent>::Fire({notice.info, "RewardAd", controller.rewardLocation});
        if (clock)
            clock->RecordGameContinueTime();
        Logger::LogDebugFormat("reward custom data: {0}", notice.info.rewardCustomData);
        Logger::LogDebugFormat("reward revenue: {0}", notice.info.publisherRevenue);
        // Shown, whatever the SDK thinks of the reward: the cash server decides whether it pays.
        controller.rewardCallback.Take()(true, RewardInfoOf(notice.info));
        break;
    default: break;
    }
}

void TopOnController::InterstitalCallback::React(TopOnController& controller, const AdNotice& notice) const {
    const Interstitial ad = controller.InterstitialOf(notice.placementId);
    // The id is copied because a retry runs 10 or 15 seconds later, long after this notice is
    // gone.
    const Action load{&controller, [&controller, id = notice.placementId] { controller.loadIntersital(id); }};
    switch (notice.what) {
    case EAdNotice::Loaded:
        ad.isLoading = false;
        ad.failTimes = 0;
        break;
    case EAdNotice::LoadFailed:
        ad.isLoading = false;
        controller.Retry(ad.failTimes, load);
        break;
    case EAdNotice::Shown:
        Logger::LogDebugFormat("interstitial revenue: {0}", notice.info.publisherRevenue);
        // An interstitial is answered at its impression, while a rewarded video is answered when
        // it closes.
        ad.callback(true, RewardInfoOf(notice.info));
        Events<ToponIlrdEvent>::Fire({notice.info, std::string(ad.adType), ad.location});
        break;
    case EAdNotice::VideoStarted: Platform::Instance()->SetStartAd(); break;
    // The replacement is requested without delay once the ad closes.
    case EAdNotice::Closed: load(); break;
    default: break;
    }
}

void TopOnController::BannerCallback::React(TopOnController& controller, const AdNotice& notice) const {
    switch (notice.what) {
    case EAdNotice::Loaded:
        controller.isBannerLoading = false;
        controller.bannerIsReady = true;
        break;
    case EAdNotice::LoadFailed:
        controller.isBannerLoading = false;
        // Banner failures are not counted, so the wait is 10 seconds every time.
        controller.reloadBannerAd();
        break;
    case EAdNotice::Shown:
        // Set before the callback, so that a show made from within it already counts the banner as
        // placed.
        controller.bannerAdImpressed = true;
        controller.bannerCallback(true);
        break;
    default: break;
    }
}

} // namespace qv
