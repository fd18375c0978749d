// The account and its client, over real HTTP against the local services.

#include "cash/net/GameCashConfigs.h"
#include "cash/net/GameCashNetwork.h"
#include "cash/net/GameServerError.h"
#include "core/host/ServerAddresses.h"
#include "core/text/GameEnv.h"
#include "data/sdk/SDKConfig.h"
#include "desktop/standins/StandIns.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "platform/native/Platform.h"
#include "platform/native/WxPlatform.h"
#include "services/LocalServices.h"
#include "support/game/CashTest.h"
#include "support/game/LoadGameState.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

// Logs a player in against a LocalServices of its own, so that a test can read the server's side
// through m_pServices and the client's through Cash(). Answers are noted in m_pTrace and compared
// as text.
class CashServicesTest : public CashTest {
protected:
    CashServicesTest() { ConnectAndLogIn(); }

    void ConnectAndLogIn() {
        Web::SetTransport(nullptr);
        ServerAddresses& addresses = ServerAddresses::Instance();
        addresses.cash = addresses.weChat = addresses.risk = m_pServices.Url();
        const std::shared_ptr<SDKConfig> config = ReadSdkConfig();
        Global<SDKConfig>::SetValue(config);
        WxPlatform::Instance().APPID = config->wechat->APP_ID;
        WxPlatform::Instance().SECRET = config->wechat->APP_Secret;
        GameCashNetwork::SetAppId();
        StandIns::Install({});
        Platform::Instance()->Initialize();
        Platform::Instance()->Login({});
        Settle();
        ASSERT_TRUE(Cash().IsWechatLogin());
    }

    /// A callback of any signature that notes its first value.
    auto Outcome() {
        return [this](auto first, const auto&...) { m_pTrace.Add(ToText(first)); };
    }
    // Takes everything noted so far, so a request answered twice shows as an extra word in the
    // text.
    std::string Outcomes() {
        Settle();
        return m_pTrace.Take();
    }

    std::string ClaimNewcomerPacket() {
        Cash().GetServerReward(ServerRewardType::NEWER, 11001, Outcome(), 2000);
        return Outcomes();
    }
    std::string WatchVideo(std::string_view id) {
        Cash().CheckAdS2S("packet", id, 0.02, true, 0, Outcome());
        return Outcomes();
    }
    std::string Withdraw() {
        // 0.3 yuan cost 3000 points, at 10000 points to the yuan.
        Cash().WithDrawal(Outcome(), 201, 0.3f, 0, static_cast<int>(EWithdrawKind::TYPE), 0);
        return Outcomes();
    }

    int64_t ServerPoints() const { return m_pServices.FindAccount(Cash().UserId()).value().points; }

    LocalServices m_pServices{{.contentFolder = BuiltContentFolder()}};
    Trace m_pTrace;
};

TEST_F(CashServicesTest, TheServersConfigurationParsesWithoutAWarning) {
    GameCashConfigs& configs = GameCashConfigs::Instance();
    m_pServices.PatchConfig("adshow", R"({"inter_show":false})");
    for (const auto& [key, parse] : {std::pair("adshow", &GameCashConfigs::SetAdShow),
                                     std::pair("func_control", &GameCashConfigs::SetFuncControl)}) {
        // The answers can arrive as late as Outcomes(), when the loop's pair is gone, so parse is
        // copied.
        const auto done = [&, parse = parse](bool ok, const std::string&, const std::string& value) {
            Outcome()(ok && (configs.*parse)(value));
        };
        GameCashNetwork::Instance()->GetCashConfig(done, key);
    }
    configs.RequestUpgradeInfo(Outcome());
    // One True for each of the two configurations and one for the upgrade request.
    EXPECT_EQ(Outcomes(), "True True True");
    EXPECT_TRUE(configs.All_AD_Show);
    EXPECT_FALSE(configs.Interstitial_AD_Show);
    EXPECT_FALSE(configs.LatestVersion);
}

TEST_F(CashServicesTest, ANewPlayerEarnsEachRewardOnceAndWithdrawsIt) {
    EXPECT_EQ(ClaimNewcomerPacket(), "True");
    // The server accepts the repeated claim but adds nothing: the balance stays at 2000.
    EXPECT_EQ(ClaimNewcomerPacket(), "True");
    EXPECT_EQ(Cash().CashPoint(), 2000);

    const auto refused = [this](bool ok, int, float, int code, const std::string& message, bool) {
        EXPECT_EQ(GameServerError::GetErrorString(code, message), GameEnv::GetString("10000007"));
        Outcome()(ok);
    };
    // Refused with 2000 points in hand; the same withdrawal goes through once the video has been
    // paid.
    Cash().WithDrawal(refused, 201, 0.3f, 0, 1, 0);
    EXPECT_EQ(Outcomes(), "False");
    EXPECT_TRUE(m_pLog.TakeProblem("game with draw fail"));

    EXPECT_EQ(WatchVideo("first"), ToText(AdResultCode::AD_RESULT_SUCCEED));
    // The same video id does not pay twice.
    EXPECT_EQ(WatchVideo("first"), ToText(AdResultCode::AD_RESULT_SS_FAIL));
    const int earned = Cash().CashPoint();
    EXPECT_EQ(earned, ServerPoints());

    EXPECT_EQ(Withdraw(), "True");
    EXPECT_EQ(Cash().CashPoint(), earned - 3000);
    // Spending lowers the balance but not the accumulated points.
    EXPECT_EQ(Cash().CashAccPoint(), earned);
    EXPECT_NEAR(Cash().TotalPay(), 0.3, 1e-6);

    // Puts the server's own list into the account, so the checks below read what the server
    // recorded.
    const auto keep = [](bool, int, const auto& list) { Cash().SetWithDrawList(list); };
    GameCashNetwork::Instance()->ListUserWithDraw(keep, Cash().UserId(), Cash().OpenId(), 0, 0);
    Settle();
    ASSERT_EQ(Cash().WithDrawList().size(), 1u);
    EXPECT_GT(Cash().WithDrawList()[0].id, 0);
    EXPECT_EQ(Cash().WithDrawList()[0].status, static_cast<int>(EWdStatus::DONE));
}

TEST_F(CashServicesTest, AFailedExchangeIsAnsweredOnceAndChangesNoBalance) {
    // Together with the newcomer's 2000 this makes 12000 points, enough for a withdrawal, so a
    // lack of points cannot be why one fails.
    m_pServices.Credit(Cash().UserId(), 10000);
    ClaimNewcomerPacket();
    for (const EFault kind : {EFault::HttpError, EFault::Refusal, EFault::Drop, EFault::Empty, EFault::Truncated,
                              EFault::Garbage, EFault::Reply}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The text is well-formed JSON, but isValid and effect are strings. Had its money been
        // taken over, the balance would be 90000 instead of 12000.
        m_pServices.Fail(
            "*", {.kind = kind, .text = R"({"data":{"isValid":"true","effect":"1","user_info":{"ID":1,"money":9}}})"});
        EXPECT_EQ(ClaimNewcomerPacket(), "False");
        EXPECT_EQ(WatchVideo("video"), ToText(AdResultCode::AD_RESULT_SS_FAIL));
        EXPECT_EQ(Withdraw(), "False");
        EXPECT_EQ(Cash().CashPoint(), 12000);
    }
    // With the services stopped the account can still be read directly, and it shows that none of
    // the failed withdrawals was booked.
    m_pServices.Stop();
    EXPECT_EQ(Withdraw(), "False");
    EXPECT_EQ(ServerPoints(), 12000);
    EXPECT_TRUE(Cash().WithDrawList().empty());
    m_pLog.TakeProblems();
}

TEST_F(CashServicesTest, TheMirrorOutlastsAFailedPostAndARestartWithoutTheSave) {
    LoadGameState().SetTotalCompletedLevels(6);
    ClaimNewcomerPacket();
    Cash().OnWatchedRV("packet");
    Cash().AddRaffleTicketNum(4);
    Cash().SetTotalWithdraw(0.3f);
    Cash().AddWithdrawedCount(201, 1);
    // Makes the first post fail, so the values reach the server only if the changes are kept for
    // the second round.
    m_pServices.Fail("/user/data", {.times = 1});
    for (int post = 0; post < 2; ++post) {
        RunFor(10);
        Settle();
    }
    EXPECT_TRUE(m_pLog.TakeProblem("save ud to server failed."));

    // Without the save, the values checked at the end have to come from the server. The video
    // count of 0 after the restart shows that the save is gone.
    Prefs::DeleteAll();
    Restart();
    const GameState& state = LoadGameState();
    EXPECT_EQ(Cash().RvCount(), 0);
    ConnectAndLogIn();
    Cash().GetUserDataFromSrv(Outcome());
    EXPECT_EQ(Outcomes(), "True");
    EXPECT_EQ(state.TotalCompletedLevels(), 6);
    EXPECT_EQ(Cash().CashPoint(), 2000);
    EXPECT_EQ(Cash().RvCount(), 1);
    EXPECT_EQ(Cash().RaffleTicketNums(), 4);
    EXPECT_EQ(Cash().TotalWithdraw(), 0.3f);
    EXPECT_EQ(Cash().GetWithdrawedCount(201), 1);
}

} // namespace
} // namespace qv
