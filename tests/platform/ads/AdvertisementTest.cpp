#include "platform/ads/Advertisement.h"

#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "core/text/Format.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/TestAds.h"
#include "events/AdEvents.h"
#include "platform/PlatformTest.h"
#include "platform/ads/TopOnController.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

class AdvertisementTest : public PlatformTest {
protected:
    AdvertisementTest() {
        TopOnController::Instance()->StartInit();
        RunFor(0.5f);
        m_pTrace.Watch<FirstAdRvShowEvent, AdRvShowEvent, AdRvShowButtonnoneEvent, ShowInterstitialADEvent,
                       AdIntShowEvent, AdIntShowButnoneEvent, AdInterstitialedShowEvent,
                       AdInterstitialedShowButnoneEvent, AdNativeShowEvent, AdNativeShowButnoneEvent>();
    }

    /// Each asks, lets the ad run its course, and gives the events and the answer.
    std::string Video() {
        const auto done = [this](AdResultCode code, double revenue, double money, double tickets) {
            // The parts are the result code, the revenue, the money and the tickets, so
            // "0,0.02,0,0" is code 0 with a revenue of 0.02.
            m_pTrace.Add(Format("{0},{1},{2},{3}", code, revenue, money, tickets));
        };
        m_pAds.ShowRewardAd(done, false, true, 0, "test");
        return Outcome();
    }
    std::string Interstitial() {
        m_pAds.ShowInterstitialAd({this, &AdvertisementTest::OnInterstitial}, "test");
        return Outcome();
    }
    std::string Picture() {
        m_pAds.ShowInterstitialImageAd({this, &AdvertisementTest::OnInterstitial}, "test");
        return Outcome();
    }
    std::string BannerAndNative() {
        m_pAds.ShowBannerAd([this](bool shown) { m_pTrace.Add(ToText(shown)); });
        m_pAds.ShowNativeAd("test");
        return Outcome();
    }
    std::string Everything() {
        std::string all = Video();
        for (const auto ask :
             {&AdvertisementTest::Interstitial, &AdvertisementTest::Picture, &AdvertisementTest::BannerAndNative})
            all += " | " + (this->*ask)();
        return all;
    }

    void OnInterstitial(bool shown, double revenue) { m_pTrace.Add(Format("{0},{1}", shown, revenue)); }
    std::string Outcome() {
        // Waits a little longer than a video lasts, so an answer given at its end is still caught.
        RunFor(TestAds::kVideoSeconds + 0.4f);
        return m_pTrace.Take();
    }

    Advertisement& m_pAds = *Advertisement::Instance();
    GameCashConfigs& m_pSwitches = GameCashConfigs::Instance();
    GameCashState& m_pCash = GameCashState::Instance();
    Trace m_pTrace;
};

TEST_F(AdvertisementTest, ShownAdsAreCountedAndAnnounced) {
    const EventRecorder<FirstAdRvShowEvent> first;
    StandIns::Ads().SetRevenue(0.0237);
    EXPECT_EQ(Everything(), "FirstAdRvShowEvent 0,0.0237,0,0 | AdInterstitialedShowEvent True,0.0237 | "
                            "ShowInterstitialADEvent AdIntShowEvent True,0.0237 | True AdNativeShowEvent");
    // The event carries the revenue for a thousand shows, cut to a whole number: 0.0237 * 1000 =
    // 23.7 becomes 23.
    EXPECT_EQ(first.Last().ecpm, 23);

    // A video closed early still answers with code 0 and its revenue, and it is counted. Together
    // with the second picture that makes 2 videos, 1 interstitial and 2 pictures.
    StandIns::Ads().Script(ETestAdOutcome::ClosedEarly);
    EXPECT_EQ(Video(), "0,0.0237,0,0");
    Picture();
    EXPECT_EQ(Format("{0} {1} {2}", m_pCash.RvCount(), m_pCash.InterCount(), m_pCash.InterImgCount()), "2 1 2");
}

TEST_F(AdvertisementTest, AdsThatAreNotLoadedAreRefusedAndOneThatFailsToPlayIsNotAnswered) {
    // This ad is loaded but fails to play: there is no event, no answer and, as the sum at the end
    // shows, no count.
    StandIns::Ads().Script(ETestAdOutcome::FailsToShow);
    EXPECT_EQ(Video(), "");

    for (const EAdKind kind : {EAdKind::Rewarded, EAdKind::Interstitial, EAdKind::Banner, EAdKind::Native})
        StandIns::Ads().FailLoads(kind);
    // With nothing loaded the video gives code 1 and the full-screen kinds give False, each after
    // its own event. The banner's callback is not called at all.
    EXPECT_EQ(Everything(), "AdRvShowButtonnoneEvent 1,0,0,0 | AdInterstitialedShowButnoneEvent False,0 | "
                            "ShowInterstitialADEvent AdIntShowButnoneEvent False,0 | AdNativeShowButnoneEvent");
    EXPECT_EQ(m_pCash.RvCount() + m_pCash.InterCount() + m_pCash.InterImgCount(), 0);
}

TEST_F(AdvertisementTest, EachSwitchStopsItsOwnAds) {
    m_pSwitches.All_AD_Show = false;
    // With the main switch off the video's caller still gets an answer, with code 0 and no
    // revenue, while the other kinds stay silent.
    EXPECT_EQ(Everything(), "0,0,0,0 |  |  | ");

    m_pSwitches.All_AD_Show = true;
    m_pSwitches.Organic_ShowAd_Local = false;
    // This switch lets callers go on as if the ad had been shown: they get code 0 or True, but
    // with a revenue of 0, no event for a shown ad and no count.
    EXPECT_EQ(Everything(), "0,0,0,0 | True,0 | ShowInterstitialADEvent True,0 | True");
    EXPECT_EQ(m_pCash.RvCount(), 0);

    m_pSwitches.Organic_ShowAd_Local = true;
    m_pSwitches.Interstitial_AD_Show = m_pSwitches.Banner_AD_Show = m_pSwitches.Native_AD_Show = false;
    // The interstitial switch stops the picture ad, not the one asked for through Interstitial,
    // which still plays and earns.
    EXPECT_EQ(Everything(), "FirstAdRvShowEvent 0,0.02,0,0 | AdInterstitialedShowEvent True,0.02 |  | ");
}

TEST_F(AdvertisementTest, AtTheDailyLimitThePlayerGetsADialogAndTheCallerNoAnswer) {
    m_pSwitches.Daily_rv_show_limit = 1;
    EXPECT_EQ(Video(), "FirstAdRvShowEvent 0,0.02,0,0");
    EXPECT_FALSE(IsOnScreen("广告已达上限"));

    // This switch alone would give the answer "0,0,0,0". The empty result shows that the daily
    // limit is looked at first.
    m_pSwitches.Organic_ShowAd_Local = false;
    EXPECT_EQ(Video(), "");
    EXPECT_TRUE(IsOnScreen("今日广告观看次数已达上限，请明日再来。"));
}

TEST_F(AdvertisementTest, WithoutABackEndFullScreenAdsCountAsShown) {
    TopOnController::Instance()->DestroyImmediate();
    // The long number is the float 0.1 widened to a double, a fixed revenue that takes the place
    // of a real one.
    EXPECT_EQ(Everything(), "FirstAdRvShowEvent 0,0.10000000149011612,0,0 | "
                            "AdInterstitialedShowEvent True,0.10000000149011612 | "
                            "ShowInterstitialADEvent AdIntShowEvent True,0.10000000149011612 | True");
    // Being counted as shown does not make a video ready: without the controller this stays false.
    EXPECT_FALSE(m_pAds.IsReadyRewardAd());
}

} // namespace
} // namespace qv
