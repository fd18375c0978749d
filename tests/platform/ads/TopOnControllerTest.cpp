/*
 * Runs the ad controller against an SDK object that records calls and sends nothing back by
 * itself, so each test speaks for the SDK. Start brings the controller up and answers its Init;
 * Tell then delivers a notice through the listener registered for the ad kind and runs the frame
 * that takes it in. The outcome is read from the SDK's call trace, from the answers given to show
 * requests and from the recorded impression events. Taking a trace empties it, so an expectation
 * on one covers only what came since it was last taken.
 */
#include "platform/ads/TopOnController.h"

#include "core/host/Singleton.h"
#include "core/text/Format.h"
#include "data/sdk/SDKConfig.h"
#include "desktop/standins/DesktopPlugin.h"
#include "desktop/standins/StandIns.h"
#include "engine/base/Screen.h"
#include "events/AdEvents.h"
#include "platform/PlatformTest.h"
#include "platform/ads/ADHelper.h"
#include "platform/ads/TopIosNativeAd.h"
#include "support/host/EventRecorder.h"

#include <set>
#include <thread>

namespace qv {
namespace {

using enum EAdNotice;

/// Notes every call, and says nothing by itself.
class MuteSdk final : public AdSdk {
public:
    // Keeps the listener without calling it, so the start stays open until a test sends
    // Initialized or InitFailed.
    void Init(std::string_view appId, std::string_view, std::shared_ptr<IAdListener> listener) override {
        calls.Add(Format("init:{0}", appId));
        initListener = std::move(listener);
    }
    // Keyed by kind, so both interstitial placements share one listener and are told apart by the
    // id in the notice.
    void SetListener(EAdKind kind, std::shared_ptr<IAdListener> listener) override { listeners[kind] = listener; }
    void Load(EAdKind, std::string_view id, const AdExtras& given) override {
        calls.Add(Format("load:{0}", id));
        // A repeated load replaces the extras of the same id; the trace shows the id alone.
        extras[std::string(id)] = given;
    }
    // Answers from the set that a test fills by hand. A Loaded notice does not touch it, so tests
    // of full-screen and native shows fill it themselves.
    bool IsReady(EAdKind, std::string_view id) const override { return ready.contains(std::string(id)); }
    // Uses the ad up: a second request for the same id finds nothing ready until the test fills
    // the set again.
    void Show(EAdKind, std::string_view id) override {
        calls.Add(Format("show:{0}", id));
        ready.erase(std::string(id));
    }
    void ShowBanner(std::string_view, const BannerPlace& given) override { place = given; }
    void HideBanner(std::string_view) override { calls.Add("hide"); }
    void RemoveBanner(std::string_view) override { calls.Add("remove"); }
    // Keeps the latest view only, leaves no mark in the trace and, unlike Show, does not use up
    // the ready id.
    void RenderNative(std::string_view, const NativeAdView& given) override { view = given; }
    void RemoveNative(std::string_view, const NativeAdView&) override { calls.Add("clean"); }

    Trace calls;
    std::shared_ptr<IAdListener> initListener;
    std::map<EAdKind, std::shared_ptr<IAdListener>> listeners;
    std::map<std::string, AdExtras> extras;
    std::set<std::string> ready;
    BannerPlace place;
    NativeAdView view;
};

struct Placement {
    EAdKind kind;
    const char* id;
};

// These ids must equal the ones that the fixture writes into the configuration, because the
// expected calls are built from them.
constexpr Placement kReward{EAdKind::Rewarded, "rv"};
constexpr Placement kVideo{EAdKind::Interstitial, "video"};
constexpr Placement kImage{EAdKind::Interstitial, "image"};
constexpr Placement kBanner{EAdKind::Banner, "banner"};
constexpr Placement kNative{EAdKind::Native, "native"};

class TopOnControllerTest : public PlatformTest {
protected:
    // The SDK and the configuration have to be in place before a test first asks for the
    // controller. The member m_pSdk already exists here, since member initialisers run before the
    // constructor's body.
    TopOnControllerTest() {
        Sdk<AdSdk>::Install(m_pSdk);
        Global<SDKConfig>::Value()->topon = {"key", "app", "rv", "video", "image", "splash", "native", "banner"};
    }

    static TopOnController& Controller() { return *TopOnController::Instance(); }
    std::string Calls() { return m_pSdk->calls.Take(); }

    /// Starts the SDK, and gives the calls that followed.
    std::string Start(EAdNotice answer = Initialized) {
        Controller().StartInit();
        // Uses the listener that Init has just stored, so StartInit must have got as far as the
        // SDK.
        m_pSdk->initListener->OnNotice({answer});
        Step();
        return Calls();
    }

    /// A callback from another thread, and the frame that takes it in.
    void Tell(Placement placement, EAdNotice what, const AdImpression& info = {}) {
        // Joining at once keeps the captured references valid and has the notice delivered before
        // the frame runs. Without a listener for the kind, at() would throw inside the thread and
        // end the whole process, so something must have registered one first.
        std::thread([&] { m_pSdk->listeners.at(placement.kind)->OnNotice({what, placement.id, info}); }).join();
        Step();
    }

    // Writes an answer as name:shown,revenue,id, for example "first:True,0.25,RV1". An empty id
    // leaves the trailing comma, as in "a:False,0,". The callback holds the fixture's pointer, so
    // it must not outlive the test.
    IAdvertiseProxy::FullScreenDone Notes(std::string name) {
        return [this, name = std::move(name)](bool shown, const AdRewardInfo& info) {
            m_pAnswers.Add(Format("{0}:{1},{2},{3}", name, shown, info.PublisherRevenue, info.UniqueId));
        };
    }

    std::shared_ptr<MuteSdk> m_pSdk = std::make_shared<MuteSdk>();
    Trace m_pAnswers;
    EventRecorder<ToponIlrdEvent> m_pImpressions;
};

TEST_F(TopOnControllerTest, TheStartLoadsEveryPlacementWithItsExtras) {
    // Set before the start, because the sizes in the extras are worked out when the loads go out.
    Screen::SetSize(720, 1600);
    EXPECT_EQ(Start(), "init:app load:rv load:video load:image load:banner load:native");

    auto& extras = m_pSdk->extras;
    // operator[] adds an empty entry for an absent key, so a lost extra shows up as a failed get
    // or comparison.
    const std::string customData = std::get<std::string>(extras["rv"]["UserExtraData"]);
    EXPECT_TRUE(customData.starts_with("62_RVS") && customData.ends_with("S000001S000000")) << customData;
    EXPECT_EQ(std::get<std::string>(extras["rv"]["UserId"]), "0");
    // Both interstitials are compared as whole maps, so an additional key would fail here too.
    EXPECT_EQ(extras["video"], (AdExtras{{"UseRewardedVideoAsInterstitial", "0"}}));
    EXPECT_EQ(extras["image"], (AdExtras{{"Width", "720"}}));
    EXPECT_EQ(std::get<AdSize>(extras["banner"][AdSdk::kBannerSize]), (AdSize{720, 112, true}));
    EXPECT_EQ(std::get<AdSize>(extras["native"][AdSdk::kNativeSize]), (AdSize{720, 516, false}));
}

// A failed start is followed by no loads. Later shows are refused within the call itself, as no
// frame runs before the answers are read, and each placement shown asks for its ad.
TEST_F(TopOnControllerTest, WithoutAStartedSdkAShowIsRefusedAtOnceAndAsksForOneLoad) {
    EXPECT_EQ(Start(InitFailed), "init:app");
    Controller().ShowRewardAd(Notes("a"), "here");
    Controller().ShowRewardAd(Notes("b"), "here");
    Controller().ShowInterstitialImageAd(Notes("c"), "here");
    Controller().ShowNativeAd([&](bool shown) { m_pAnswers.Add(ToText(shown)); }, "here", 0);
    EXPECT_EQ(m_pAnswers.Take(), "a:False,0, b:False,0, c:False,0, False");
    // Four shows make three loads: the two reward requests share one, as the first is still under
    // way.
    EXPECT_EQ(Calls(), "load:rv load:image load:native");

    // Without its section the start ends in a logged problem and never reaches Init, so the trace
    // stays empty.
    Global<SDKConfig>::Value()->topon.reset();
    Controller().StartInit();
    EXPECT_TRUE(m_pLog.TakeProblem("sdk配置读取失败,topon初始化失败"));
    EXPECT_EQ(Calls(), "");
}

TEST_F(TopOnControllerTest, FailedLoadsAreRetriedAndFullScreenOnesSlowDownUntilASuccess) {
    Start();
    // Returns the delay in whole seconds. The half second puts the checks at 0.5, 1.5 and so on,
    // so a retry after 10 s is first seen at 10.5, when the counter stands at 10. The limit of 20
    // ends the loop if no retry comes. Each check empties the trace and needs the load to be the
    // only call in it.
    const auto secondsToRetry = [&](Placement placement) {
        Tell(placement, LoadFailed);
        int seconds = 0;
        RunFor(0.5f);
        for (; seconds < 20 && Calls() != Format("load:{0}", placement.id); ++seconds)
            RunFor(1);
        return seconds;
    };
    // The third failure in a row waits 15 s for full-screen ads, while banner and native stay at
    // 10.
    for (const auto& [placement, third] :
         {std::pair{kReward, 15}, {kVideo, 15}, {kImage, 15}, {kBanner, 10}, {kNative, 10}}) {
        SCOPED_TRACE(placement.id);
        for (const int expected : {10, 10, third})
            EXPECT_EQ(secondsToRetry(placement), expected);
        Tell(placement, Loaded);
        // Loaded clears the count, so this failure waits 10 s again. It also leaves one failure
        // behind for the video; the image, of the same kind, still starts with 10 and 10, which
        // shows that each placement has its own count.
        EXPECT_EQ(secondsToRetry(placement), 10);
    }
}

// The request is answered at Closed and not at Rewarded, and the next video is loaded as soon as
// this one starts.
TEST_F(TopOnControllerTest, AVideoIsAnsweredOnceAtItsCloseDespiteARefusedRequestMeanwhile) {
    Start();
    Tell(kReward, Loaded);
    m_pSdk->ready = {"rv"};
    Controller().ShowRewardAd(Notes("first"), "packet");
    Tell(kReward, VideoStarted);
    EXPECT_EQ(Calls(), "show:rv load:rv");
    EXPECT_EQ(StandIns::Plugin().TimesCalled("setShowAd"), 1);

    // The first show has used up the ready id, so this request is refused while the video runs. It
    // must not replace the callback or the location "packet" of the running one.
    Controller().ShowRewardAd(Notes("second"), "lottery");
    Tell(kReward, Rewarded);
    EXPECT_EQ(m_pAnswers.Take(), "second:False,0,");

    // The answer's id is the part behind the underscore: "62_RV1" becomes "RV1".
    const AdImpression info{.publisherRevenue = 0.25, .rewardCustomData = "62_RV1"};
    Tell(kReward, Closed, info);
    // A repeated close finds no request left to answer.
    Tell(kReward, Closed, info);
    EXPECT_EQ(m_pAnswers.Take(), "first:True,0.25,RV1");
    EXPECT_EQ(m_pImpressions.Last().adType, "RewardAd");
    EXPECT_EQ(m_pImpressions.Last().adLocation, "packet");
}

TEST_F(TopOnControllerTest, EachInterstitialAnswersItsOwnRequestAndReloadsAtItsClose) {
    Start();
    m_pSdk->ready = {"video", "image"};
    Controller().ShowInterstitialAd(Notes("video"), "video-place");
    Controller().ShowInterstitialImageAd(Notes("image"), "image-place");
    EXPECT_EQ(Calls(), "show:video show:image");
    // The notices come in the reverse order of the shows, so an answer matched by order instead of
    // by id would fail.
    for (const auto& [placement, adType] : {std::pair{kImage, "IntersImageAd"}, {kVideo, "InterstitialAd"}}) {
        Tell(placement, Loaded);
        // An interstitial is answered when it is shown, whereas a rewarded video waits for its
        // close.
        Tell(placement, Shown, {.publisherRevenue = 2});
        EXPECT_EQ(m_pAnswers.Take(), Format("{0}:True,2,", placement.id));
        EXPECT_EQ(m_pImpressions.Last().adType, adType);
        EXPECT_EQ(m_pImpressions.Last().adLocation, Format("{0}-place", placement.id));
        Tell(placement, Closed);
        EXPECT_EQ(Calls(), Format("load:{0}", placement.id));
    }
}

TEST_F(TopOnControllerTest, TheBannerIsPlacedOnlyUntilItsFirstImpression) {
    Start();
    Tell(kBanner, Loaded);
    Controller().HideBannerAd();
    Controller().ShowBannerAd({}, Rect{1.9f, 2, 300, 50});
    // Coordinates are cut to whole numbers, so 1.9 becomes 1.
    EXPECT_EQ(m_pSdk->place, BannerPlace(AdRect{1, 2, 300, 50}));
    Controller().ShowBannerAd(m_pAnswers.Adds("shown"), true);
    EXPECT_EQ(m_pSdk->place, BannerPlace(EBannerPosition::Bottom));
    Tell(kBanner, Shown);
    // The callback stays for further impressions and answers both; a native ad answers just the
    // first.
    Tell(kBanner, Shown);
    EXPECT_EQ(m_pAnswers.Take(), "shown shown");

    Controller().ShowBannerAd({}, false);
    // After an impression the SDK gets an empty place, so the banner stays where it was put.
    EXPECT_EQ(m_pSdk->place, BannerPlace());
    Controller().HideBannerAd();
    Controller().HideBannerAd();
    // Hiding keeps the banner ready. The SDK's ready set is empty throughout this test, so the
    // Loaded notice alone decides.
    EXPECT_TRUE(Controller().IsReadyBannerAd());
    Controller().RemoveBannerAd();
    EXPECT_FALSE(Controller().IsReadyBannerAd());
    // Of the three hide requests just one reached the SDK. Removing loads the next banner at once.
    EXPECT_EQ(Calls(), "hide remove load:banner");
}

TEST_F(TopOnControllerTest, ANativeAdIsLaidOutAnsweredAtItsImpressionAndRemovedOnce) {
    Start();
    Tell(kNative, Loaded);
    m_pSdk->ready = {"native"};
    Controller().ShowNativeAd(m_pAnswers.Adds("shown"), "dialog", 0);
    EXPECT_EQ(m_pSdk->view.parent.rect, (AdRect{0, 1300, 1080, 620}));
    // The button's 465 + 155 = 620 ends exactly at the lower edge of its parent.
    EXPECT_EQ(m_pSdk->view.callToAction.rect, (AdRect{0, 465, 1080, 155}));

    Tell(kNative, Shown);
    Tell(kNative, Shown);
    EXPECT_EQ(m_pAnswers.Take(), "shown");
    EXPECT_EQ(m_pImpressions.Last().adLocation, "dialog");
    Tell(kNative, CloseButtonTapped);
    EXPECT_EQ(Calls(), "load:native clean");
    // The close button has already removed the view, so this call must not reach the SDK again.
    Controller().cleanNativeView();
    EXPECT_EQ(Calls(), "");
}

TEST_F(TopOnControllerTest, TheIosWrapperLoadsOnlyWhatIsMissingAndRemovesOnlyWhatIsShown) {
    // The wrapper is used without the controller's start. Its executor runs actions on the spot,
    // so loads and removals need no frame.
    const auto wrapper = NativeAdWrap::Create<TopIosNativeAd>("native", [](Action action) { action(); }, {});
    wrapper->loadAd();
    wrapper->loadAd();
    Tell(kNative, Loaded);
    m_pSdk->ready = {"native"};
    // The earlier loadAd was skipped because a load was under way, this one because an ad is
    // ready.
    wrapper->loadAd();
    wrapper->removeAd();
    wrapper->showNativeAd(0, "dialog");
    wrapper->removeAd();
    wrapper->removeAd();
    EXPECT_EQ(Calls(), "load:native clean");
    EXPECT_EQ(m_pSdk->view.mainImage.rect, (AdRect{0, 64, 1080, 556}));
}

TEST_F(TopOnControllerTest, AFailingActionSparesItsBatchAndLateCallbacksAreHarmless) {
    Start();
    Controller().PostAction([] { throw std::runtime_error("broken"); });
    // An action posted while a batch runs waits for the next frame, so "later" is absent after the
    // first Step.
    Controller().PostAction([&] { Controller().PostAction(m_pAnswers.Adds("later")); });
    Controller().PostAction(m_pAnswers.Adds("now"));
    Step();
    EXPECT_TRUE(m_pLog.TakeProblem("broken"));
    EXPECT_EQ(m_pAnswers.Take(), "now");
    Step();
    EXPECT_EQ(m_pAnswers.Take(), "later");

    // The SDK still holds the listeners after this, so late notices do reach them and must end
    // without an event.
    Controller().DestroyImmediate();
    Step();
    Tell(kReward, Closed);
    Tell(kNative, Shown);
    EXPECT_EQ(m_pImpressions.Count(), 0);
}

// The second piece is returned only when there are exactly two; empty text, one piece or three
// pieces come back unchanged.
TEST(ADHelperTest, OnlyATextOfExactlyTwoPiecesIsSplit) {
    EXPECT_EQ(ADHelper::SplitAdId("10001_RVS6553F100S000001S0004D2"), "RVS6553F100S000001S0004D2");
    for (const char* text : {"", "plain", "a_b_c"})
        EXPECT_EQ(ADHelper::SplitAdId(text), text);
}

} // namespace
} // namespace qv
