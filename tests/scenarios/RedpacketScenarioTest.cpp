/*
 * Shows red packets of several kinds and checks who pays for them, how often, and when they may be
 * closed or appear by themselves. Packets are brought up by firing the level-completed event or by
 * asking the module directly, so no level has to be played. Taps then lead through a video or a
 * server request to the common reward screen, where ConfirmReward names the source and
 * AgreedPoints compares the game with the server. Failures are staged in the ads, the server or
 * the transport key, and each is followed by a working second try.
 */
#include "cash/account/GameCashState.h"
#include "cash/net/CashTransport.h"
#include "cash/net/GameCashConfigs.h"
#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/TestAds.h"
#include "events/AppEvents.h"
#include "events/CashEvents.h"
#include "events/LevelEvents.h"
#include "progression/redpacket/RedpacketModule.h"
#include "scenarios/PayoutScenario.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

constexpr char kScreen[] = "SpecialRedpacketUIPanel";

class RedpacketScenario : public PayoutScenario {
protected:
    void CompleteMap(int id) {
        // The id decides the packet: in these tests 1001 brings the newcomer's free one and 1005
        // one that needs a video.
        Events<LevelTargetCompletedEvent>::Fire({id});
        Play("until SpecialRedpacketUIPanel\nrun 0.6");
    }
    void ShowPacket(RedpacketType type = RedpacketType::BuriedRedpacket) {
        RedpacketModule::ShowRedpacket(type);
        Play("until SpecialRedpacketUIPanel\nrun 0.6");
    }
    // The close button appears only after a while, so it has to be awaited before the tap.
    void GiveUp() { Play("until Buttons/close\ntap Buttons/close\ngone SpecialRedpacketUIPanel"); }
};

TEST_F(RedpacketScenario, AVideoPaysOnceForADoubleTap) {
    EventRecorder<RedPacketShowEvent> shown;
    EventRecorder<RedPacketOpenEvent> opened;
    CompleteMap(1005);
    EXPECT_TRUE(Shows("PassingRedpacketView"));
    EXPECT_FALSE(Shows("open_noadv"));
    EXPECT_EQ(shown.Last().showTimes, 1);

    DoubleTap("Buttons/open");
    EXPECT_EQ(ConfirmReward(), "通关红包");
    EXPECT_FALSE(Shows(kScreen));
    EXPECT_EQ(opened.All().at(0).openTimes, 1);
    // Two taps may lead to only one paid video.
    EXPECT_EQ(Services().Requests("/check/imp_callback").size(), 1u);
    EXPECT_GT(AgreedPoints(), 0);
}

TEST_F(RedpacketScenario, TheNewcomersPacketIsFreeSurvivesAFailureAndComesOnce) {
    CompleteMap(1001);
    // Four seconds are enough for an ordinary packet to show its close button, but this one offers
    // neither closing nor a video.
    Play("run 4");
    EXPECT_FALSE(Shows("Buttons/open"));
    EXPECT_FALSE(Shows("Buttons/close"));

    // The server pays, but its answer is lost.
    Services().Fail("/get/server_reward", {.times = 1, .carriedOut = true});
    Play("tap open_noadv\nrun 0.5");
    // The lost answer is expected to log a problem, which is taken out of the log here.
    m_pLog.TakeProblems();
    EXPECT_FALSE(Shows("WaitingUIPanel"));
    // Without an answer the packet must not count as received, or the second try would be
    // impossible.
    EXPECT_FALSE(GameState::Instance().NewerRedpacket());

    Services().ClearRequests();
    DoubleTap("open_noadv");
    EXPECT_EQ(ConfirmReward(), "新人红包");
    EXPECT_EQ(Services().Requests("/get/server_reward").size(), 1u);
    // The server has carried out the request twice by now, but the account may hold the 2000 only
    // once.
    EXPECT_EQ(AgreedPoints(), 2000);

    CompleteMap(1001);
    // The newcomer's packet has been used, so the same level now brings one with the video button.
    EXPECT_TRUE(Shows("Buttons/open"));
}

TEST_F(RedpacketScenario, ARequestThatCannotBeSentLeavesNoWaitingScreen) {
    CompleteMap(1001);
    // The key is spoilt only for this one tap and put back straight after it, so the second try
    // can succeed.
    const std::string key = std::exchange(CashTransport::Instance().KEY, "too short");
    Play("tap open_noadv");
    CashTransport::Instance().KEY = key;
    EXPECT_NE(m_pLog.TakeProblems(), "");
    EXPECT_FALSE(Shows("WaitingUIPanel"));

    Play("tap open_noadv");
    EXPECT_EQ(ConfirmReward(), "新人红包");
}

TEST_F(RedpacketScenario, AMissingVideoLeavesThePacketForAnotherTry) {
    ShowPacket();
    StandIns::Ads().FailLoads(EAdKind::Rewarded, 0);
    Play("tap Buttons/open\nuntil Dialog 1\nrun 0.6\ntap OkButton2\ngone Dialog");
    // A video that never loaded pays nothing and leaves the packet open.
    EXPECT_EQ(AgreedPoints(), 0);

    Play("tap Buttons/open");
    EXPECT_EQ(ConfirmReward(), "掩埋物红包");
    EXPECT_GT(AgreedPoints(), 0);
}

TEST_F(RedpacketScenario, EachPacketWaitsItsOwnTimeForTheCloseButton) {
    ShowPacket();
    Play("run 1.5");
    // The second packet replaces one that is already about two seconds old. Its close button must
    // come roughly three seconds after its own start, not at the time due for the first.
    ShowPacket(RedpacketType::CompleteLevelRedpacket);
    Play("run 2");
    EXPECT_FALSE(Shows("Buttons/close"));
    Play("until Buttons/close 1");

    ShowPacket();
    // The wait begun by the ordinary packet must not bring a close button to the newcomer's packet
    // that follows it.
    CompleteMap(1001);
    Play("run 4");
    EXPECT_FALSE(Shows("Buttons/close"));
}

TEST_F(RedpacketScenario, InterstitialsComeAtEveryNthGiveUpAndAfterEveryNthReward) {
    GameCashConfigs::Instance().AdInterShowEveryCloseNumber = 2;
    GameCashConfigs::Instance().GetRedPacketInterShow = 2;
    EventRecorder<RedPacketGiveUpEvent> givenUp;
    for (int packet = 1; packet <= 4; ++packet) {
        ShowPacket();
        GiveUp();
        Play("run 3");
        EXPECT_EQ(givenUp.Last().giveUpTimes, packet);
        // Integer division gives the expected number of interstitials: after give-ups 1 to 4 it is
        // 0, 1, 1, 2.
        EXPECT_EQ(Cash().InterCount(), packet / 2);
    }
    for (int packet = 1; packet <= 3; ++packet) {
        ShowPacket();
        Play("tap Buttons/open");
        ConfirmReward();
        // Rewards have a count of their own: 0, 1, 1 after the first three.
        EXPECT_EQ(Cash().InterImgCount(), packet / 2);
    }
}

TEST_F(RedpacketScenario, TheTimedPacketNeedsAnUntouchedScreenThatHasCooledDown) {
    GameConfiguration::Instance().REDPACKET_POPUP_TIME_WAIT = 2;
    GameConfiguration::Instance().REDPACKET_POPUP_TIME_CD = 30;
    const EventRecorder<RedPacketShowEvent> shown;
    const auto shownAfter = [&](double seconds) {
        Game().RunFor(seconds);
        return shown.Count();
    };
    // Not every screen brings timed packets; this one stays without, although three seconds exceed
    // the wait of two.
    Events<OpenUIPanelEvent>::Fire({"TaskUIPanel"});
    EXPECT_EQ(shownAfter(3), 0);

    Events<OpenUIPanelEvent>::Fire({"HookUIPanel"});
    // The touch comes 1.5 seconds into the wait of 2. After another 1.5 seconds there is still no
    // packet, and one more second brings it.
    Play("run 1.5\ntap 1 1");
    EXPECT_EQ(shownAfter(1.5), 0) << "a touch starts the wait again";
    EXPECT_EQ(shownAfter(1), 1);
    EXPECT_TRUE(Shows("TimeAppearRedpacketView"));

    Events<OpenUIPanelEvent>::Fire({"DrwaUIPanel"});
    EXPECT_EQ(shownAfter(3), 1) << "one at a time";
    GiveUp();
    // The first packet is only seconds old, far less than the cool-down of 30, yet another screen
    // may already show its own.
    EXPECT_EQ(shownAfter(2.5), 2) << "each screen has its own cool-down";
    GiveUp();
    EXPECT_EQ(shownAfter(20), 2);
    Events<CloseUIPanelEvent>::Fire({"DrwaUIPanel"});
    // More than 30 seconds have passed since this screen's packet, but the screen is closed, so
    // none appears. Once it is open again, the wait of 2 seconds is enough.
    EXPECT_EQ(shownAfter(15), 2);
    Events<OpenUIPanelEvent>::Fire({"DrwaUIPanel"});
    EXPECT_EQ(shownAfter(2.5), 3);
}

} // namespace
} // namespace qv
