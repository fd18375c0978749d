/*
 * Plays withdrawals through the running game, from the tap on a button to the booking in the local
 * server, and then compares what the two sides hold. The first fixture puts its config in place
 * before it enters a level, its helpers hand out gold or points, and the scripts given to Play
 * tap, wait and check texts. Gold and points both convert at 10000 to the yuan, so 3500 gold reads
 * 0.35元 and a step of 0.3 yuan costs 3000. Gold is set in the game alone, while points are also
 * credited to the server wherever the two balances are compared. The last two scenarios do without
 * this fixture and its rows.
 */
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "cash/withdraw/WithDrawModule.h"
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/TestAds.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "events/CashEvents.h"
#include "events/ProgressionEvents.h"
#include "gameplay/level/LevelSceneManager.h"
#include "playtest/Autoplay.h"
#include "progression/redpacket/RedpacketModule.h"
#include "scenarios/Scenario.h"
#include "support/host/EventRecorder.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace qv {
namespace {

// The dots on the two buttons that open the withdrawal screen, the first for the gold steps and
// the second for the red-packet rows.
constexpr char kGoldDot[] = "recoveryBtn/notify";
constexpr char kRedDot[] = "withdrawBtn/notify";

/// A player past the tutorial, with two gold steps (0.3 and 0.5 yuan, at player levels 2 and 4) and two red-packet rows
/// (5 yuan after a review, and 0.3 yuan twice a day).
class WithdrawalScenario : public Scenario {
protected:
    WithdrawalScenario() {
        // Has to be set before EnterLevel, so that the game finds these rows when it asks for its
        // config. Levels and amounts are joined by id, not by position: step_withdraw lists row 2
        // first, yet withdraw_id 1 (level 2) belongs to wd_type 1 (0.3 yuan). Row 11 has no
        // auto_pay, which is why it ends up under examination while row 12 is paid at once.
        options.prepareServices = [](LocalServices& services) {
            services.SetConfig("withdraw_grads", R"({"h5":"<Table><Row withdraw_id='1' withdraw_level='2'/>)"
                                                 R"(<Row withdraw_id='2' withdraw_level='4'/></Table>"})");
            services.SetConfig("SysControl", R"({"withdrawConf":{
                "step_withdraw":[{"wd_type":2,"withdraw_val":0.5,"auto_pay":1},
                                 {"wd_type":1,"withdraw_val":0.3,"auto_pay":1}],
                "type_withdraw":[{"wd_type":11,"withdraw_val":5,"reduce_val":5,"daycap":1},
                                 {"wd_type":12,"withdraw_val":0.3,"reduce_val":0.3,"auto_pay":1,"daycap":2}]}})");
        };
        EnterLevel(1005);
    }

    static GameCashState& Cash() { return GameCashState::Instance(); }
    static int Gold() { return GameState::Instance().Gold(); }
    static int Interstitials() { return StandIns::Ads().TimesShown(EAdKind::Interstitial); }
    // Needs a user that the server already knows, because the account found is dereferenced
    // unchecked.
    int ServerPoints() { return static_cast<int>(Services().FindAccount(Cash().UserId())->points); }
    size_t ServerRecords() { return Services().Withdrawals(Cash().UserId()).size(); }

    // Replaces the gold instead of adding to it, unlike GivePoints. The level goes first, so that
    // whatever reacts to the change of gold already sees the new level.
    void GiveGold(int gold, int level) {
        GameState::Instance().SetLevel(level);
        GameState::Instance().SetGold(gold);
        Play("run 1");
    }

    // Credits both sides with the same amount. With points in the game only, the server would
    // refuse the withdrawal for want of balance.
    void GivePoints(int points) {
        Services().Credit(Cash().UserId(), points);
        Cash().AddCashPoint(points);
        Play("run 1");
    }

    // The rows share one name, so a row is picked by its place in the list and tapped at its
    // position on the screen. Index 0 is the row of 5 yuan, index 1 the one of 0.3 yuan; an index
    // past the end throws.
    void ChooseRedRow(size_t index) {
        const Vec2 centre = Playtest::Require("WithdrawalRedItem").at(index)->WorldBounds().Center();
        Game().Tap(Camera::MainView().WorldToScreen(centre));
    }

    /// Waits for the outcome's dialog, expects the text, and dismisses it and the ad that may follow.
    void Dismiss(const std::string& text) {
        Play("until OkButton2\nrun 0.6\nexpect Dialog " + text + "\ntap OkButton2\ngone OkButton2\nrun 2");
    }

    /// Two presses that both leave before the first answer is back.
    static void DoubleTap(std::string_view path) {
        // Emits the click directly, because two taps in a script would let the game run in
        // between. No frame passes between the two calls, so the second press cannot see any
        // effect of an answer to the first.
        const Handle<Button> button = Playtest::Require(path).front()->Get<Button>();
        button->onClick.Emit();
        button->onClick.Emit();
    }

    void Close() { Play("tap WithdrawalView/Bg/CloseButton\ngone WithDrawalUIPanel\nrun 0.2"); }

    /// Lets the mirror post first.
    void Restart(int64_t secondsLater = 60) {
        Play("run 11");
        EnterGame(secondsLater);
        Play("run 1");
    }
};

TEST_F(WithdrawalScenario, OneOfEachKindIsPaidRecordedAndRemembered) {
    GiveGold(3500, 2);
    Play("expect Goldvalue 0.35元\ntap ReceiveButton");
    Dismiss("提现成功");
    Play("expect Goldvalue 0.05元\nexpect AddPoint 500/5000\nuntil ReceivedButton");
    Close();

    // 51000 points are 5.1 yuan; the row of 5 yuan takes 50000 and leaves 1000, shown as 0.1元.
    GivePoints(51000);
    Play("expect Redvalue 5.1元\nexpect TypeCondProgressText 50000/50000\ntap RedWithdraw");
    Dismiss("审核");
    Play("expect Redvalue 0.1元\nuntil RedDone");
    EXPECT_EQ(Interstitials(), 2) << "one follows each success";

    // The first pass reads the state that the running game built up, the second what is left of it
    // after a restart. Both must give the same records, oldest first, and the same balances.
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Restart();
            Play("tap recoveryBtn\nuntil ReceivedButton\nrun 2");
        }
        Play("tap RecordButton\nuntil WithDrawalRecordUIPanel\nrun 0.6");
        const auto rows = Playtest::Require("WithdrawalRecordItem");
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(Bind<Text>(*rows[0], "Number")->GetText(), "0.3");
        EXPECT_TRUE(rows[0]->Find("Buttons/Received")->ActiveSelf());
        EXPECT_EQ(Bind<Text>(*rows[1], "Number")->GetText(), "5");
        EXPECT_TRUE(rows[1]->Find("Buttons/Examine")->ActiveSelf());
        EXPECT_EQ(std::tuple(Gold(), Cash().CashPoint(), ServerPoints()), std::tuple(500, 1000, 1000));
        EXPECT_EQ(Cash().WithdrawSuccessTimes(), 2);
        EXPECT_EQ(ServerRecords(), 2u);
    }
}

TEST_F(WithdrawalScenario, TheNextStepIsJudgedWithTheGoldThatIsLeft) {
    // 6000 gold pays for either step but not for both. After the first, 3000 is left of the 5000
    // that the second needs, so a button judged with the old 6000 would wrongly stay active.
    GiveGold(6000, 4);
    Trace trace;
    trace.Watch<WithdrawTimesChangedEvent, WithDrawalPaySucceedEvent, WithDrawalSucceedEvent, DataGoldChangedEvent>();
    Play("tap ReceiveButton");
    Dismiss("提现成功");
    // The order matters: the gold changes last, so listeners to the three events before it cannot
    // count on the gold event having reached anyone yet.
    EXPECT_EQ(trace.Take(),
              "WithdrawTimesChangedEvent WithDrawalPaySucceedEvent WithDrawalSucceedEvent DataGoldChangedEvent");
    EXPECT_FALSE(Shows("ReceiveButton"));
    Play("expect AddPoint 3000/5000\ntap GotoButton\ngone WithDrawalUIPanel");
    EXPECT_FALSE(Shows(kGoldDot));

    GiveGold(5000, 4);
    EXPECT_TRUE(Shows(kGoldDot));
}

TEST_F(WithdrawalScenario, AStepWaitsForItsLevelAndForTheStepBeforeIt) {
    GiveGold(9000, 1);
    EXPECT_FALSE(Shows(kGoldDot));
    Play("tap recoveryBtn\nrun 2\nexpect Needlevel 1/2\nuntil LevelButton\ntap ReceiveGreyButton\nexpect tips 上一档");

    GiveGold(9000, 4);
    // 9000 gold and level 4 would satisfy both steps (3000 and 5000), yet just one can be
    // received, as step 2 waits for step 1.
    EXPECT_EQ(Playtest::FindAll("ReceiveButton").size(), 1u);
    // Goes past the button straight to the module, which has to hold the step back itself, before
    // a request leaves.
    GameApp::GetModule<WithDrawModule>()->DoWithdrawStep(2, 0);
    Play("run 1");
    EXPECT_TRUE(Services().Requests("/set/withdraw").empty());
}

TEST_F(WithdrawalScenario, ADoubleTapIsDebitedAndRecordedAsOftenAsTheServerBooksIt) {
    GiveGold(7000, 2);
    DoubleTap("ReceiveButton");
    Dismiss("提现成功");
    // Both presses reach the server, but it books a step once. The game must follow the booking
    // and not the number of answers: 7000 - 3000 = 4000 gold, one record, one success.
    EXPECT_EQ(Services().Requests("/set/withdraw").size(), 2u);
    EXPECT_EQ(Gold(), 4000);
    EXPECT_EQ(ServerRecords(), 1u);
    EXPECT_EQ(Cash().WithDrawList().size(), 1u);
    EXPECT_EQ(Cash().WithdrawSuccessTimes(), 1);

    // 4000 points cover one withdrawal of 3000 and not two. The row's daycap of 2 would allow the
    // second press, so it is the balance that stops it.
    GivePoints(4000);
    ChooseRedRow(1);
    DoubleTap("RedWithdraw");
    Play("run 1\nexpect TypeCondProgressText 1000/3000");
    EXPECT_EQ(std::tuple(Cash().CashPoint(), ServerPoints()), std::tuple(1000, 1000));
    EXPECT_EQ(ServerRecords(), 2u);
    EXPECT_EQ(Cash().WithDrawList().size(), 2u);
    EXPECT_EQ(Cash().GetWithdrawedCount(12), 1);
    m_pLog.TakeProblems();
}

TEST_F(WithdrawalScenario, ARefusalOrAFailureShowsItsTextAndTakesNothing) {
    // Exactly the price of step 1 and of the 5 yuan row. If a failed attempt took anything, the
    // attempts after it could no longer be afforded.
    GiveGold(3000, 2);
    GivePoints(50000);
    const std::pair<ServiceFault, std::string> faults[] = {
        {{.kind = EFault::Refusal, .code = 10000007}, "余额不足"},
        {{.kind = EFault::HttpError}, "网络"},
        {{.kind = EFault::Truncated}, "网络"},
        // Taken, but without effect.
        {{.kind = EFault::Reply, .text = R"({"code":0,"message":"","data":{"effect":0}})"}, "提现没有成功"},
        // The payment failed, and the server passes on why.
        {{.kind = EFault::Refusal, .code = 7, .text = R"({"data":{"err_code":"NOTENOUGH"}})"}, "打款资金暂时不足"},
    };
    // Each fault meets both kinds of withdrawal, so there are ten attempts, and each must end in a
    // dialog with the text for its fault.
    for (const auto& [fault, text] : faults) {
        Services().Fail("/set/withdraw", fault);
        for (const char* script : {"tap GoldButton\ntap ReceiveButton", "tap RedButton\ntap RedWithdraw"}) {
            Play(script);
            Dismiss(text);
        }
    }
    EXPECT_EQ(std::tuple(Gold(), Cash().CashPoint(), ServerPoints()), std::tuple(3000, 50000, 50000));
    EXPECT_TRUE(Cash().WithDrawList().empty());
    EXPECT_EQ(ServerRecords(), 0u);
    EXPECT_EQ(Cash().WithdrawSuccessTimes(), 0);
    EXPECT_EQ(Interstitials(), 0);
    m_pLog.TakeProblems();
}

// The server makes no difference between a repeat and a second application of a red-packet row.
TEST_F(WithdrawalScenario, ARowWhoseAnswerWasLostIsCheckedBeforeItIsAppliedForAgain) {
    GivePoints(9000);
    ChooseRedRow(1);
    // The server carries the withdrawal out and drops the answer: it holds 6000 points and one
    // record, while the game knows only of a network failure.
    Services().Fail("/set/withdraw", {.kind = EFault::Drop, .times = 1, .carriedOut = true});
    Play("tap RedWithdraw");
    Dismiss("网络");
    // After a lost answer, the next press asks for the server's list before it applies again. With
    // the list refused, the game can't tell whether the row was booked, so it must neither apply
    // nor report a success.
    Services().Fail("/withdraw/list", {.kind = EFault::Refusal, .times = 1});
    Play("tap RedWithdraw\nrun 1");
    EXPECT_FALSE(Shows("OkButton2")) << "a refused list gets no answer";
    Play("run 10");
    // The level's red packet may have come up meanwhile.
    PanelManager::ClosePanel("SpecialRedpacketUIPanel");
    Play("gone SpecialRedpacketUIPanel\ntap RedWithdraw");
    // The list now shows the booking, so this press reports the success of the lost one and debits
    // it, without a second record.
    Dismiss("提现成功");
    EXPECT_EQ(ServerRecords(), 1u);
    EXPECT_EQ(Cash().GetWithdrawedCount(12), 1);
    EXPECT_EQ(std::tuple(Cash().CashPoint(), ServerPoints()), std::tuple(6000, 6000));

    // With the doubt settled, a press is a new application again. It needs no list, hence two list
    // requests in all: the refused one and the answered one.
    Play("tap RedWithdraw");
    Dismiss("提现成功");
    EXPECT_EQ(ServerRecords(), 2u);
    EXPECT_EQ(Services().Requests("/withdraw/list").size(), 2u);
    m_pLog.TakeProblems();
}

TEST_F(WithdrawalScenario, ANewDayRenewsTheRedPacketRowsButNotTheSteps) {
    GiveGold(3000, 2);
    Play("tap ReceiveButton");
    Dismiss("提现成功");
    GivePoints(9000);
    ChooseRedRow(1);
    // Two withdrawals use up the daycap of 2 but leave 3000 of the 9000 points, enough for a
    // third. A dot that stays away after the restart is therefore due to the cap, not to the
    // balance.
    for (int i = 0; i < 2; ++i) {
        Play("tap RedWithdraw");
        Dismiss("提现成功");
    }
    Play("until RedDone");
    Restart();
    EXPECT_FALSE(Shows(kRedDot));

    // A full day later the count for the day is back to 0 while the total stays at 2, and the
    // finished step stays finished.
    Restart(24 * 3600);
    EXPECT_TRUE(Shows(kRedDot));
    EXPECT_EQ(std::tuple(Cash().GetWithdrawedCount(12), Cash().GetWithdrawedTotalCount(12)), std::tuple(0, 2));
    EXPECT_TRUE(GameApp::GetModule<WithDrawModule>()->WithdrawStepIsDone(1));
}

TEST_F(WithdrawalScenario, TheScreenOpensByItselfOnceAndThenWithoutAnAd) {
    GameCashConfigs::Instance().TixianEnterInterShow = 1;
    GameCashConfigs::Instance().TiXianExitInterShow = 1;
    GivePoints(3000);
    EXPECT_TRUE(Shows("RedBag"));
    // Closing a screen that opened by itself shows no ad either, although both settings are on;
    // the count of 0 below covers entry and exit.
    Close();
    GivePoints(1);
    EXPECT_FALSE(Shows("WithDrawalUIPanel"));
    EXPECT_TRUE(Shows(kRedDot));
    EXPECT_EQ(Interstitials(), 0);

    // Opened by hand, the same screen brings one ad on entry and one on exit.
    Play("tap withdrawBtn\nrun 3");
    EXPECT_EQ(Interstitials(), 1);
    Close();
    Play("run 1");
    EXPECT_EQ(Interstitials(), 2);
}

TEST_F(WithdrawalScenario, TheRewardScreenUnderTheScreenThatOpenedByItselfShowsTheBalanceThatIsLeft) {
    // One point short of the 0.3 yuan row, so that the reward from the red packet carries the
    // balance over it and the withdrawal screen opens on top of the reward screen.
    GivePoints(2999);
    RedpacketModule::ShowRedpacket(RedpacketType::BuriedRedpacket);
    Play("until SpecialRedpacketUIPanel\nrun 0.6\ntap Buttons/open\nuntil WithDrawalUIPanel\nrun 0.6");
    ASSERT_TRUE(PanelManager::IsOpen("CongraUIPanel"));
    ChooseRedRow(1);
    Play("tap RedWithdraw");
    Dismiss("提现成功");
    Close();
    // Makes sure that the 3000 points were really taken, so that the text below is compared with
    // the lowered balance and not with the one from before the withdrawal.
    ASSERT_LT(Cash().CashPoint(), 3000);
    Play(fmt::format("expect Rednum {}/50000", Cash().CashPoint()));
}

TEST_F(WithdrawalScenario, ADeviceLoginIsAskedForWeChatFirst) {
    GameCashLoginData login;
    // Keeps the user's ID, so that the platform is what sends the tap to the WeChat panel instead
    // of to the server.
    login.ID = Cash().UserId();
    Cash().SetLoginData(ELoginPlatform::DEVICE, &login, true);
    GiveGold(3000, 2);
    Play("tap ReceiveButton\nuntil WechatUIPanel");
    EXPECT_TRUE(Services().Requests("/set/withdraw").empty());
}

using MissingRowsScenario = Scenario;

TEST_F(MissingRowsScenario, TheScreenAsksAgainForTheRowsThatTheLaunchCouldNotGet) {
    EnterLevel(1005);
    // Fails a single request, so the next one for the same config gets its rows.
    options.prepareServices = [](LocalServices& services) { services.Fail("SysControl", {.times = 1}); };
    EnterGame();
    m_pLog.TakeProblems();
    Play("run 1\ntap withdrawBtn\nuntil WithDrawalUIPanel\nrun 1");
    EXPECT_FALSE(Shows("WithdrawalRedItem"));
    Play("tap WithdrawalView/Bg/CloseButton\ngone WithDrawalUIPanel\nrun 1\ntap withdrawBtn\nuntil WithdrawalRedItem");
    EXPECT_EQ(Services().Requests("SysControl").size(), 2u);
}

using TutorialWithdrawalScenario = Scenario;

// The first cash video brings the first withdrawal within reach, in the middle of the tutorial.
TEST_F(TutorialWithdrawalScenario, TheNextGuideWaitsForTheScreenThatOpenedByItself) {
    EnterLevel(1002);
    Autoplay player(Game());
    // The bound turns a tutorial that never gets there into a failed test instead of an endless
    // loop.
    for (int move = 0; !LevelSceneManager::Instance()->IsMoving(); ++move) {
        ASSERT_LT(move, 40'000);
        player.Act();
    }
    // Reaches the 0.3 yuan mark in the game alone; nothing is withdrawn here, so the server needs
    // no matching credit.
    GameCashState::Instance().AddCashPoint(3000);
    Play("until WithDrawalUIPanel\nrun 10");
    EXPECT_FALSE(Shows("GuideUIPanel")) << "above the screen, it could never be finished";
    Play("autoplay 1");
}

} // namespace
} // namespace qv
