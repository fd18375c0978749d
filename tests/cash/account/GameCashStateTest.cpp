/*
 * Exercises the cash account: balances, counters, saving, the merge with the server's copy,
 * rewards and withdrawals. Changes made through Cash() collect in GameServerData, from which they
 * are posted or, in a test, taken with ResetData(); Merge() brings values in the other way. Many
 * tests compare a whole snapshot or a trace of events and answers, so an unexpected change or a
 * different order fails too.
 */
#include "cash/net/GameCashConfigs.h"
#include "engine/prefs/Prefs.h"
#include "events/AdEvents.h"
#include "events/AnalyticsEvents.h"
#include "events/CashEvents.h"
#include "support/game/CashTest.h"
#include "support/game/LoadGameState.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

class GameCashStateTest : public CashTest {
protected:
    /// Points and tickets, each with its accumulated number.
    static std::array<int, 4> Balances() {
        return {Cash().CashPoint(), Cash().CashAccPoint(), Cash().CashTicket(), Cash().CashAccTicket()};
    }

    static UserData Snapshot() {
        UserData ud;
        Cash().OnSaveUserData(ud);
        return ud;
    }

    static void Merge(const UserData& ud) { GameServerData::Instance().OnSyncData(&ud); }

    /// A callback of any signature that notes its values.
    auto Report() {
        return [this](const auto& first, const auto&... rest) {
            // Joins the values with commas, as in True,201,0.3,0,ok,True.
            m_pTrace.Add((ToText(first) + ... + (',' + ToText(rest))));
        };
    }

    Trace m_pTrace;
};

TEST_F(GameCashStateTest, BalancesAnnounceOnlyRealChangesAndTheAccumulatedOnesNeverFall) {
    LogIn(0.1f);
    const EventRecorder<CashPointChangedEvent> points;
    // LogIn(0.1f) gives 1000 points, so this call changes nothing, and the next would lower the
    // accumulated number. Neither fires an event or leaves anything to post.
    Cash().SetCashPoint(1000);
    Cash().SetCashAccPoint(999);
    EXPECT_EQ(points.Count(), 0);
    EXPECT_TRUE(GameServerData::Instance().ResetData().empty());

    Cash().SubCashPoint(300);
    Cash().AddCashPoint(500);
    EXPECT_EQ(points.Last().Origin, 700);
    // 1000 - 300 + 500 makes 1200, while the accumulated 1000 grows by the 500 alone.
    EXPECT_EQ(GameServerData::Instance().ResetData(), (UserData{{"cash_point", "1200"}, {"cash_acc_point", "1500"}}));

    // The sum stops at INT_MAX instead of overflowing.
    Cash().AddCashPoint(INT_MAX);
    EXPECT_EQ(Balances(), (std::array{INT_MAX, INT_MAX, 0, 0}));
}

TEST_F(GameCashStateTest, EverythingSavedComesBackAfterARestart) {
    LogIn(1);
    Cash().AddCashPoint(5);
    Cash().SetCashTicket(6);
    Cash().SetCashAccTicket(7);
    Cash().OnWatchedRV("packet");
    Cash().SetInterCount(2);
    Cash().SetInterImgCount(3);
    Cash().SetTotalPay(0.3f);
    Cash().AddRaffleTicketNum(4);
    Cash().SetGiveUpRedpacketNums(5);
    Cash().AddWithdrawedCount(201, 1);
    Cash().SetApplyWithDrawal(8, EWithdrawStatus::WITHDRAW_EXPIRED);
    Cash().RecordWithDrawal(1, 0.3f, 201, true);
    Cash().SetUnionId("union");
    Step(5);
    const UserData before = Snapshot();
    // The saved text does not contain the name CashPoint, yet the balances come back below.
    EXPECT_EQ(Prefs::GetString("data").find("CashPoint"), std::string::npos);

    Restart();
    EXPECT_EQ(Snapshot(), before);
    // 10000 from the login plus the 5 added, which count for both numbers.
    EXPECT_EQ(Balances(), (std::array{10005, 10005, 6, 7}));
    EXPECT_EQ(Cash().UserId(), kUserId);
    // The user's id outlasts the restart, but the login does not.
    EXPECT_FALSE(Cash().IsLogined());
    EXPECT_TRUE(Cash().HadWithDrawal(0.3f));
    EXPECT_TRUE(Cash().IsExpiredWithDrawal(8));
    EXPECT_EQ(Cash().UnionId(), "union");
}

TEST_F(GameCashStateTest, DamagedSavedTextsAreLoggedAndStartEmpty) {
    for (const char* key : {"data", "withdrawals", "withdraw_state", "withdrawal_show_ids"})
        Prefs::SetString(key, "{damaged");
    // Kept apart from the damaged texts, so it survives them.
    Cash().SetRvCount(3);
    Restart();
    EXPECT_EQ(Balances(), (std::array{0, 0, 0, 0}));
    EXPECT_TRUE(Cash().WithDrawList().empty());
    EXPECT_EQ(Cash().RvCount(), 3);
    EXPECT_NE(m_pLog.TakeProblems(), "");
}

TEST_F(GameCashStateTest, OnlyAWeChatLoginReplacesALoginAndNoRecordChangesNothing) {
    const EventRecorder<SetUserAttributeEvent> attributes;
    GameCashLoginData device;
    device.ID = 3;
    device.total_money = 9;
    Cash().SetLoginData(ELoginPlatform::DEVICE, &device, false);
    EXPECT_FALSE(Cash().IsWechatLogin());

    LogIn(2);
    // The device's total_money of 9 would raise the accumulated points to 90000, but a device
    // login is ignored now.
    Cash().SetLoginData(ELoginPlatform::DEVICE, &device, false);
    Cash().SetLoginData(ELoginPlatform::WECHAT, nullptr, true);
    EXPECT_TRUE(Cash().IsWechatLogin());
    EXPECT_EQ(Cash().OpenId(), "open");
    EXPECT_EQ(Balances(), (std::array{20000, 20000, 0, 0}));
    EXPECT_EQ(attributes.Last().userAttribute, (PropertyMap{{"account_id", kUserId}}));
}

TEST_F(GameCashStateTest, ChangesWaitForAUserAndAreThenPostedEveryTenSeconds) {
    AnswerData("/user/data", R"({"effect":1})");
    Cash().SetRvCount(1);
    RunFor(15);
    LogIn();
    Cash().SetTotalPay(0.00002f);
    RunFor(4);
    EXPECT_TRUE(Posted("/user/data").empty());

    // Time for two rounds or more, but one post goes out with both changes in it: a round with
    // nothing new sends nothing.
    RunFor(22);
    EXPECT_EQ(Posted("/user/data"),
              std::vector<std::string>{R"({"user_id":7,"app_id":62,"data":[{"data_k":"rv_count","data_v":"1"},)"
                                       R"({"data_k":"total_pay","data_v":"0.00002"}]})"});
}

TEST_F(GameCashStateTest, OnlyANewDayLowersTheDailyVideoCount) {
    Cash().SetDailyRvCount(190);
    // A lower number is ignored on the same day, and Ready(false) does not reset the count either.
    Cash().SetDailyRvCount(5);
    Cash().Ready(false);
    EXPECT_EQ(Cash().DailyRvCount(), 190);

    m_pTrace.Watch<DataRvCountChangeEvent, DataDailyRvCountChangeEvent, AdSplashShowButnoneEvent>();
    Cash().Ready(true);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("daily_rv_count", -1), 0);
    EXPECT_EQ(GameServerData::Instance().ResetData().at("daily_rv_count"), "0");
    Cash().OnWatchedRV("packet");
    EXPECT_EQ(Cash().DailyRvCount(), 1);
    // The daily count is announced twice, for its reset and for the video, and the total count
    // once.
    EXPECT_EQ(m_pTrace.Take(), "DataDailyRvCountChangeEvent AdSplashShowButnoneEvent DataRvCountChangeEvent "
                               "DataDailyRvCountChangeEvent");
}

TEST_F(GameCashStateTest, TheMergeNeverLowersACounterButTheTicketsFollowTheServer) {
    Cash().SetRvCount(7);
    Cash().SetDailyRvCount(3);
    Cash().SetShowRedpacketNums(9);
    Cash().AddRaffleTicketNum(5);
    Cash().SetShowedWithDrawal(1);
    Cash().SetWithdrawedCount(201, 2);
    ConfirmMirroredChanges();

    UserData expected = Snapshot();
    const UserData taken{
        {"daily_rv_count", "5"}, {"total_withdraw", "1.5"}, {"raffle_ticket_nums", "2"}, {"get_redpacket_count", "4"}};
    // The server's 5 and 1 lose to the local 7 and 9, and "many" is not a number, so that counter
    // stays as it is.
    UserData server{{"rv_count", "5"},
                    {"show_redpacket_count", "1"},
                    {"opened_redpacket_count", "many"},
                    {"withdrawal_show_ids", R"({"2":1})"},
                    {"withdraw_state", R"({"201":2305,"202":257,"203":256})"}};
    for (const auto& [key, value] : taken)
        server[key] = expected[key] = value;
    expected["withdrawal_show_ids"] = R"({"1":1,"2":1})";
    // An entry is 256 times the total plus today's count. The local 514 (2 and 2) stays against
    // 2305 (9 and 1), which has the lower count for today; 257 (1 and 1) is taken, and 256, with 0
    // for today, is left out.
    expected["withdraw_state"] = R"({"201":514,"202":257})";

    Merge(server);
    EXPECT_EQ(Snapshot(), expected);
    EXPECT_NE(m_pLog.TakeProblems(), "");
    // The account already has the merged 5, but the stored number is still 3 at this point.
    EXPECT_EQ(Prefs::GetInt("daily_rv_count"), 3);
    // Values that came from the server are not queued to go back to it.
    EXPECT_TRUE(GameServerData::Instance().ResetData().empty());
}

TEST_F(GameCashStateTest, AFailedOrBrokenMergeIsStillAnnounced) {
    const EventRecorder<SyncUserDataFromSrvEvent> merges;
    GameServerData::Instance().OnSyncData(nullptr);
    // The broken key is logged and skipped, and the other one is still merged.
    Merge({{"withdraw_state", "[broken"}, {"giveup_redpacket_count", "2"}});
    EXPECT_EQ(merges.Count(), 2);
    EXPECT_EQ(Cash().GiveUpRedpacketNums(), 2);
    EXPECT_TRUE(m_pLog.TakeProblem("not JSON"));
}

TEST_F(GameCashStateTest, AConfirmedVideoChangesTheBalancesByTheServersWord) {
    LogIn(1);
    // Confirms one video and returns what the caller was told, with the balance at that moment as
    // the last value.
    const auto watch = [this](const std::string& userInfo) {
        AnswerData("/check/imp_callback", R"({"isValid":true,"money":0.5,"max_money":1,"user_info":)" + userInfo + '}');
        const auto done = [this](AdResultCode code, double revenue, double money, double ticket) {
            Report()(code, revenue, money, ticket, Cash().CashPoint());
        };
        Cash().CheckAdS2S("packet", "id", 0.02, true, 0, done);
        Settle();
        return m_pTrace.Take();
    };
    EXPECT_EQ(watch("null"), "0,0.02,0.5,1,15000");
    // Without account data the reward is added: 0.5 yuan are 5000 points on top of 10000, and the
    // 1 gives 10000 tickets. The accumulated numbers do not move.
    EXPECT_EQ(Balances(), (std::array{15000, 10000, 10000, 0}));

    // The account's numbers arrive after the caller's answer.
    EXPECT_EQ(watch(R"({"ID":7,"money":0.2,"total_money":0.9,"max_money":2,"total_max_money":3})"),
              "0,0.02,0.5,1,15000");
    // The account's numbers replace the balances: 0.2 yuan are 2000 points. Its total of 0.9 is
    // 9000, below the 10000 already reached, and is not taken.
    EXPECT_EQ(Balances(), (std::array{2000, 10000, 20000, 30000}));

    // Another user's record is dropped and logged; its 50 yuan would have been 500000 points.
    watch(R"({"ID":8,"money":50})");
    EXPECT_EQ(Cash().CashPoint(), 2000);
    EXPECT_TRUE(m_pLog.TakeProblem("user id cant match"));
}

TEST_F(GameCashStateTest, AnAnswerOverTakenByANewerOneLeavesTheNewerBalances) {
    LogIn();
    // The server made the second reward first, and its answers came back in the order of sending.
    const ServerUserInfo both{
        .ID = kUserId, .money = 0.08f, .total_money = 0.08f, .max_money = 2, .total_max_money = 2};
    const ServerUserInfo first{
        .ID = kUserId, .money = 0.05f, .total_money = 0.05f, .max_money = 1, .total_max_money = 1};
    Cash().UpsetServerUser(&both, true);
    // Both of its totals are lower than those already held, 0.05 against 0.08 and 1 against 2, so
    // its balances are dropped as well.
    Cash().UpsetServerUser(&first, true);
    Settle();
    EXPECT_EQ(Balances(), (std::array{800, 800, 20000, 20000}));

    Cash().UpsetServerUser(&first, false);
    EXPECT_EQ(Cash().CashPoint(), 800);

    // A withdrawal lowers the balances but not what was ever earned: it is no older.
    const ServerUserInfo spent{
        .ID = kUserId, .money = 0.01f, .total_money = 0.08f, .max_money = 0, .total_max_money = 2};
    Cash().UpsetServerUser(&spent, false);
    EXPECT_EQ(Balances(), (std::array{100, 800, 0, 20000}));
}

TEST_F(GameCashStateTest, AWithdrawalIsBookedBeforeItsAnswerAndAnnouncedAfter) {
    EXPECT_FALSE(Cash().WithDrawal(Report(), 201, 0.3f, 0, 1, 0));
    EXPECT_TRUE(m_pLog.TakeProblem("please login by wechat..."));

    LogIn(12);
    m_pTrace.Watch<WithdrawSucceedEvent, CashPointChangedEvent, PaySucceedEvent>();
    const EventRecorder<PaySucceedEvent> payments;
    AnswerData("/set/withdraw", R"({"effect":0,"auto_pay":2,"user_info":{"ID":7,"money":1}})");
    Cash().WithDrawal(Report(), 201, 0.3f, 0, 1, 0);
    Settle();
    // An effect of 0 is a refusal: no event is fired, and the money of 1 in the reply is not taken
    // over.
    EXPECT_EQ(m_pTrace.Take(), "False,201,0.3,0,ok,False");

    AnswerData("/set/withdraw", R"({"effect":1,"auto_pay":2,"user_info":{"ID":7,"money":11.75}})");
    Cash().WithDrawal(Report(), 201, 0.3f, 0, 1, 0);
    Settle();
    EXPECT_EQ(m_pTrace.Take(), "WithdrawSucceedEvent CashPointChangedEvent True,201,0.3,0,ok,True PaySucceedEvent");
    // The payment is what the balance lost, 12 - 11.75 = 0.25 yuan, while the withdrawal is booked
    // with the 0.3 asked for.
    EXPECT_EQ(payments.Last().RealAmount, 0.25f);
    EXPECT_EQ(Cash().TotalPay(), 0.25f);
    EXPECT_EQ(Cash().TotalWithdraw(), 0.3f);
    ASSERT_EQ(Cash().WithDrawList().size(), 1u);
    // The balance in yuan from before the withdrawal.
    EXPECT_EQ(Cash().WithDrawList()[0].current_value, 12);
    EXPECT_EQ(Cash().WithDrawList()[0].status, 2);
}

TEST_F(GameCashStateTest, TheOtherTwoWithdrawalsHaveTheirOwnConditions) {
    LogIn(1);
    m_pTrace.Watch<PaySucceedEvent>();
    // 2 yuan are more than the balance of 1, and the small withdrawal needs its configuration to
    // be switched on first.
    EXPECT_FALSE(Cash().StartWithDrawal(Report(), 2, 4, 1));
    EXPECT_FALSE(Cash().StartSmallWithDrawal(Report(), 0.5f));
    EXPECT_TRUE(m_pLog.TakeProblem("new user exclusive not open..."));

    GameCashConfigs::Instance().SetNewUserExclusive(R"({"newuserexclusive_control":true})");
    AnswerData("/set/userwithdraw", R"({"effect":1,"auto_pay":2,"user_info":{"ID":7,"money":0.5}})");
    EXPECT_TRUE(Cash().StartSmallWithDrawal(Report(), 0.5f));
    EXPECT_TRUE(Cash().StartWithDrawal(Report(), 0.25f, 4, 1));
    Settle();
    // Both requests are made before Settle(), and there is one PaySucceedEvent for the two.
    EXPECT_EQ(m_pTrace.Take(), "True,0.5,0,ok,True True,4,0.25,0,ok,True PaySucceedEvent");
    EXPECT_EQ(Cash().TotalWithdraw(), 0.75f);
    EXPECT_EQ(Cash().TotalPay(), 0);
    EXPECT_EQ(Cash().WithDrawList().at(0).wd_type, 3);
}

TEST_F(GameCashStateTest, TodaysWithdrawalCountWrapsAndTheTotalNeverFalls) {
    const auto counts = [] { return std::pair(Cash().GetWithdrawedCount(7), Cash().GetWithdrawedTotalCount(7)); };
    Cash().SetWithdrawedCount(7, 5);
    Cash().SetWithdrawedCount(7, 1);
    EXPECT_EQ(counts(), std::pair(1, 5));
    // Today's count is kept in a byte, so 300 becomes 44 with a total of 300. The 255 leaves that
    // total alone, and one more wraps today's count to 0 and makes the total 301.
    Cash().SetWithdrawedCount(7, 300);
    Cash().SetWithdrawedCount(7, 255);
    Cash().AddWithdrawedCount(7, 1);
    EXPECT_EQ(counts(), std::pair(0, 301));
}

TEST_F(GameCashStateTest, AResetThatFailsAtEitherStepPutsEverythingBack) {
    LogIn();
    Cash().SetShowedWithDrawal(1);
    Cash().SetTotalPay(2);
    Cash().SetWithdrawSuccessTimes(3);
    const UserData before = Snapshot();
    const auto reset = [this] {
        Cash().ResetUser(Report(), false);
        Settle();
        return m_pTrace.Take();
    };

    // Neither address has an answer yet, so the reset fails at its first step. In the next call
    // /user/data answers, and it fails at /reset/user.
    EXPECT_EQ(reset(), "False");
    AnswerData("/user/data", R"({"effect":1})");
    EXPECT_EQ(reset(), "False");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Posted("/user/data").size(), 4u);
    // The last post carries the old value again, so the server's copy is put back as well.
    EXPECT_NE(Posted("/user/data").back().find(R"("withdrawtimes","data_v":"3")"), std::string::npos);

    AnswerData("/reset/user", R"({"effect":1})");
    EXPECT_EQ(reset(), "True");
    EXPECT_FALSE(Cash().IsShowedTipWithDrawal(1));
    EXPECT_EQ(Cash().TotalPay(), 0);
    EXPECT_TRUE(
        Posted("/reset/user").back().ends_with(R"(["money","rv_count","max_money","total_max_money","coin"]})"));
    m_pLog.TakeProblems();
}

} // namespace
} // namespace qv
