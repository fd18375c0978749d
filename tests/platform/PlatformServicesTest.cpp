// The login and a paid video, over real HTTP against the local services.

#include "cash/account/GameCashState.h"
#include "core/host/ServerAddresses.h"
#include "core/log/Logger.h"
#include "desktop/standins/DesktopPlugin.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/TestAds.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "events/AdEvents.h"
#include "events/CashEvents.h"
#include "platform/PlatformTest.h"
#include "platform/ads/Advertisement.h"
#include "platform/ads/TopOnController.h"
#include "platform/native/Platform.h"
#include "platform/native/WxPlatform.h"
#include "services/LocalServices.h"
#include "services/Wire.h"
#include "settings/BuildSettings.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

// Replaces the test transport with the real one and points the cash, WeChat and risk addresses at
// one local server. Tests start an operation, wait for its single answer and then compare the
// client's state with the requests and accounts the server holds.
class PlatformServicesTest : public PlatformTest {
protected:
    struct VideoAnswer {
        AdResultCode code;
        double money;
    };

    PlatformServicesTest() {
        // Without this, requests would go on to the transport that the base fixture uses, and the
        // server would see none.
        Web::SetTransport(nullptr);
        ServerAddresses& addresses = ServerAddresses::Instance();
        addresses.cash = addresses.weChat = addresses.risk = m_pServices.Url();
        Logger::SetLogLevel(ELogType::DEBUG);
        TopOnController::Instance()->StartInit();
        RunFor(0.5f);
    }

    /// Steps until there is an answer, and on for long enough that a second one would have come.
    template <class T>
    T OnlyAnswer(const std::vector<T>& answers) {
        // Replies take real time, not frames, so each attempt waits for them before it looks;
        // otherwise the steps could run out first.
        const auto answered = [&] {
            Web::WaitForReplies();
            return !answers.empty();
        };
        EXPECT_TRUE(StepUntil(answered));
        for (int frame = 0; frame < 10; ++frame, Step())
            Web::WaitForReplies();
        EXPECT_EQ(answers.size(), 1u);
        // If no answer came, at() throws and ends the test instead of reading an element that is
        // not there.
        return answers.at(0);
    }

    /// The openid; empty after a failure.
    std::string LogIn() {
        // The callback refers to this local list, so OnlyAnswer has to collect the answer, and a
        // possible second one, before the function returns.
        std::vector<std::string> answers;
        Platform::Instance()->Login([&](bool ok, const std::string& openid, const std::string& token) {
            // A success must hand over the token that WxPlatform now holds, and a failure an empty
            // one.
            EXPECT_EQ(token, ok ? WxPlatform::Instance().accessToken() : "");
            EXPECT_EQ(ok, !openid.empty());
            answers.push_back(openid);
        });
        return OnlyAnswer(answers);
    }

    VideoAnswer WatchVideo() {
        std::vector<VideoAnswer> answers;
        // Of the three amounts passed along with the code, only the middle one is kept as the
        // money.
        const auto done = [&](AdResultCode code, double, double money, double) { answers.push_back({code, money}); };
        Advertisement::Instance()->ShowRewardAd(done, true, true, 0, "packet");
        return OnlyAnswer(answers);
    }

    // Being a member, the server is up before the constructor's body runs, which needs its
    // address.
    LocalServices m_pServices{{.contentFolder = BuiltContentFolder()}};
};

TEST_F(PlatformServicesTest, TheWeChatLoginReachesTheCashServerAndGivesTheProfile) {
    const EventRecorder<LoginedServerEvent> logins;
    // The code holds characters with a meaning in a URL. Unescaped, "&secret=b c" would be read as
    // another parameter and "#d" would be cut off; the server must receive the code whole.
    StandIns::Plugin().authorizationCode = "ann@a&secret=b c#d";
    EXPECT_EQ(LogIn(), "local-ann");

    const GameCashState& cash = GameCashState::Instance();
    EXPECT_TRUE(cash.IsWechatLogin());
    EXPECT_EQ(m_pServices.FindAccount(cash.UserId()).value().openId, "local-ann");
    EXPECT_EQ(cash.UnionId(), "union-local-ann");
    EXPECT_EQ(logins.Last().Platform, ELoginPlatform::WECHAT);
    EXPECT_EQ(m_pServices.Requests("/sns/oauth2/access_token").at(0).query.at("code"), "ann@a&secret=b c#d");

    // The profile is asked for twice and both callers get their answer, yet the server counts one
    // request, so the second is answered without going out.
    for (const auto ask : {&WxPlatform::RefreshToken, &WxPlatform::RequestUserInfo, &WxPlatform::RequestUserInfo}) {
        std::vector<bool> answers;
        (WxPlatform::Instance().*ask)([&](bool ok) { answers.push_back(ok); });
        EXPECT_TRUE(OnlyAnswer(answers));
    }
    EXPECT_EQ(WxPlatform::Instance().userInfo().nickname, "矿工");
    EXPECT_EQ(m_pServices.Requests("/sns/userinfo").size(), 1u);
}

TEST_F(PlatformServicesTest, EveryFailedLoginIsAnsweredOnceAndNoLogLineHoldsASecret) {
    // Tokens do not change from one login to the next, so the failures below handle the ones that are looked for.
    for (const char* path : {"/sns/oauth2/access_token", "/user/login"}) {
        // Two requests with six kinds of fault make twelve logins. LogIn itself checks that each
        // is answered exactly once and with an empty token.
        for (const EFault kind :
             {EFault::HttpError, EFault::Refusal, EFault::Drop, EFault::Empty, EFault::Truncated, EFault::Garbage}) {
            m_pServices.Fail(path, {.kind = kind});
            EXPECT_EQ(LogIn(), "") << path << ' ' << static_cast<int>(kind);
            m_pServices.ClearFaults();
        }
    }
    StandIns::Plugin().loginCode = -2;
    EXPECT_EQ(LogIn(), "");
    // The text breaks off inside the uid, so it cannot be parsed, and no login may come of it.
    Platform::Instance()->OnLogin(R"({"code":0,"uid":"desktop-authorization)");
    EXPECT_FALSE(GameCashState::Instance().IsLogined());

    StandIns::Plugin().loginCode = 0;
    // This reply is also sealed for the list of secrets below, so the log is searched for the
    // exact form in which it travels.
    const std::string reply = R"({"code":0,"data":{"id":7,"openid":"local-player"}})";
    // The fault applies once, so the login after it gets the server's regular answer again.
    m_pServices.Fail("/user/login", {.kind = EFault::Reply, .times = 1, .text = reply});
    LogIn();
    EXPECT_EQ(LogIn(), "local-player");
    WxPlatform& weChat = WxPlatform::Instance();
    // The refusal repeats the access token, so logging the server's message as it is would give
    // the token away.
    m_pServices.Fail("/sns/userinfo", {.kind = EFault::Refusal, .text = "bad token " + weChat.accessToken()});
    for (const auto ask : {&WxPlatform::RefreshToken, &WxPlatform::RequestUserInfo}) {
        std::vector<bool> answers;
        (weChat.*ask)([&](bool ok) { answers.push_back(ok); });
        OnlyAnswer(answers);
    }

    std::vector<std::string> secrets{weChat.accessToken(),
                                     weChat.refreshToken(),
                                     StandIns::Plugin().authorizationCode,
                                     weChat.SECRET,
                                     std::string(BuildSettings::kProtocolKey),
                                     "dev-ad-key",
                                     wire::Seal(reply, ServiceOptions().keys)};
    // The request bodies count as secrets too, in the form in which they were sent.
    for (const ServiceRequest& request : m_pServices.Requests("/user/login"))
        secrets.push_back(request.rawBody);
    const std::string log = m_pLog.Everything();
    // This line shows that the login did write to the log; with an empty log the searches below
    // would pass without proving anything.
    EXPECT_NE(log.find("wx get access token(succeed:True code:200 response:200"), log.npos);
    // An empty secret would be found at position 0 and fail the check, so the list also proves
    // that its entries are filled.
    for (const std::string& secret : secrets) {
        // The start is enough to find one that was cut short.
        EXPECT_EQ(log.find(secret.substr(0, 16)), log.npos) << secret;
        // In a logged address the secret would appear escaped, which the plain search misses.
        EXPECT_EQ(log.find(Url::Escape(secret).substr(0, 16)), log.npos) << secret;
    }
    m_pLog.TakeProblems();
}

TEST_F(PlatformServicesTest, AVideoIsPaidOnlyAfterTheServersCheck) {
    LogIn();
    const GameCashState& cash = GameCashState::Instance();
    const EventRecorder<AdRvShowEvent> checks;
    // The first video was loaded before the login, the second while the first played.
    double earned = 0;
    for (int video = 0; video < 2; ++video) {
        const VideoAnswer answer = WatchVideo();
        EXPECT_EQ(answer.code, AdResultCode::AD_RESULT_SUCCEED);
        EXPECT_GE(answer.money, 0.1);
        earned += answer.money;
    }
    const int points = cash.CashPoint();
    // One unit of money is 10000 points, so 0.1 gives 1000. The tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(points, earned * 10000, 1);
    EXPECT_EQ(points, m_pServices.FindAccount(cash.UserId()).value().points);

    // The video still plays to its end here; it is the server's check afterwards that is refused.
    m_pServices.Fail("/check/imp_callback", {.kind = EFault::Refusal});
    const VideoAnswer refused = WatchVideo();
    EXPECT_EQ(refused.code, AdResultCode::AD_RESULT_SS_FAIL);
    EXPECT_EQ(refused.money, 0);
    EXPECT_TRUE(StepUntil([] { return IsOnScreen("广告验证失败,请重试"); }));
    EXPECT_EQ(cash.CashPoint(), points);
    // The refused video counts as watched although it earns nothing, and three requests for three
    // videos show that the refusal is not retried.
    EXPECT_EQ(cash.RvCount(), 3);
    EXPECT_EQ(checks.Count(), 3);
    EXPECT_EQ(m_pServices.Requests("/check/imp_callback").size(), 3u);
    m_pLog.TakeProblems();
}

} // namespace
} // namespace qv
