/*
 * Exercises the local services over real HTTP, using the fixture's client to seal requests and
 * open answers. A typical test sets a fault or a setting on `m_pServices`, sends requests, and
 * then compares the answers with the account that `User` reads and with the requests that the
 * services recorded. Cash requests carry `m_nUserId`, so `Login` comes before them. Tests that
 * need two requests in flight run one through `std::async` and wait until the services have
 * recorded it.
 */
#include "services/ServiceContent.h"
#include "services/ServicesTest.h"
#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <future>
#include <set>

namespace qv {
namespace {

using LocalServicesTest = ServicesTest;

// Both texts were made with "openssl enc -aes-128-cbc -base64".
TEST_F(LocalServicesTest, TheEnvelopeMatchesAnIndependentCipher) {
    // The clock stands still at `kStart` and the keys are fixed, so the sealed answer can be
    // compared as text.
    EXPECT_EQ(Send("/en/get/servertime").body,
              "wLmfydn7Qy+TUB2kXwI6sY1t+1OwhTJ+TLxEuTuoMEO7ZdFpC+kMI91m8Ek6Wj6Lk2fe+lyLGCs71GrQMJXBPA==");
    // The query value is already percent-encoded, and `Send` passes it on untouched.
    const Json answer = Open(Send("/en/user/config?en=6iDNmr%2fmUELHhKCPL%2fgypn3G9jxJu3G3JxKeYUJvz4Y%3d"));
    // The fixture's file holds spaces and a remark; the value comes back as compact JSON without
    // them.
    EXPECT_EQ(answer["data"]["value"], R"({"adv_show":true,"inter_show":true})");
}

TEST_F(LocalServicesTest, WeChatChecksItsSecretAndTellsItsTwoTokensApart) {
    // This request leaves out the secret; the next one has the right secret but an empty code, and
    // gets another error.
    EXPECT_EQ(GetPlain("/sns/oauth2/access_token", {{"appid", "app"}, {"code", "c"}})["errcode"], 40001);
    EXPECT_EQ(ExchangeCode("")["errcode"], 40029);

    const Json tokens = ExchangeCode("ann@code");
    // Both helpers pick the token by name, so that the wrong one of the two can be sent on
    // purpose.
    const auto refresh = [&](const char* token) {
        return GetPlain("/sns/oauth2/refresh_token", {{"appid", "app"}, {"refresh_token", tokens[token]}});
    };
    const auto profile = [&](const char* token) {
        return GetPlain("/sns/userinfo", {{"access_token", tokens[token]}, {"openid", tokens["openid"]}});
    };
    EXPECT_EQ(refresh("refresh_token")["openid"], "local-ann");
    EXPECT_EQ(refresh("access_token")["errcode"], 40030);
    EXPECT_EQ(profile("access_token")["unionid"], tokens["unionid"]);
    EXPECT_EQ(profile("refresh_token")["errcode"], 40001);
}

TEST_F(LocalServicesTest, TheRiskServiceAndTheCashServerAgreeOnTheDevice) {
    EXPECT_EQ(GetPlain("/q", {{"did", "d"}})["device_type"], 0);
    m_pServices->SetDeviceType(2);
    EXPECT_EQ(GetPlain("/q", {{"did", "d"}})["device_type"], 2);
    Login();
    EXPECT_EQ(Post("/update/userinfo")["data"]["user_info"]["device_type"], 2);
}

TEST_F(LocalServicesTest, AFaultSpoilsTheAnswerAndTheRequestTakesEffectOnlyWhenAskedTo) {
    Login();
    const std::string claim =
        wire::Seal(Json{{"user_id", m_nUserId}, {"app_id", 62}, {"red_envelope_id", 11001}}.dump(), m_pKeys);
    const auto failed = [&](const ServiceFault& fault) {
        m_pServices->Fail("/get/server_reward", fault);
        return Send("/en/get/server_reward", claim);
    };
    EXPECT_EQ(failed({.kind = EFault::HttpError, .code = 503}).status, 503);
    EXPECT_EQ(Open(failed({.kind = EFault::Refusal, .code = 7, .text = "no"})).dump(), R"({"code":7,"message":"no"})");
    // Status 0 is what `Send` gives when no answer came at all.
    EXPECT_EQ(failed({.kind = EFault::Drop}).status, 0);
    EXPECT_EQ(Open(failed({.kind = EFault::Reply, .text = R"({"data":3})"}))["data"], 3);
    for (const EFault kind : {EFault::Empty, EFault::Truncated, EFault::Garbage}) {
        const HttpAnswer answer = failed({.kind = kind});
        EXPECT_EQ(answer.status, 200);
        // The body may fail to unseal, or unseal to text that is no JSON. An empty string is no
        // valid JSON either, so `value_or` lets one check cover both.
        EXPECT_FALSE(Json::accept(wire::Unseal(answer.body, m_pKeys).value_or("")));
    }
    // Seven claims have been spoiled by now, and none of them has paid out.
    EXPECT_EQ(User().points, 0);

    // With `carriedOut` the client still gets no answer, but the reward is booked: 0.2 yuan in the
    // fixture's content makes 2000 points.
    EXPECT_EQ(failed({.kind = EFault::Drop, .carriedOut = true}).status, 0);
    EXPECT_EQ(User().points, 2000);
    // Four single faults, three from the loop and the last one: spoiled requests are recorded too.
    EXPECT_EQ(m_pServices->Requests("/get/server_reward").size(), 8u);
}

TEST_F(LocalServicesTest, AFaultOnOneKeyLeavesTheOthersAndWearsOff) {
    // The fault is tied to a configuration key, not to a path, and covers two requests.
    m_pServices->Fail("adshow", {.kind = EFault::Refusal, .times = 2});
    m_pServices->SetConfig("adshow", "not JSON");
    EXPECT_EQ(GetConfig("adshow")["code"], 10000003);
    // A request for another key is answered and does not use up the count.
    EXPECT_EQ(GetConfig("SysControl")["code"], 0);
    EXPECT_EQ(GetConfig("adshow")["code"], 10000003);
    // The two refusals are spent, so the third request gets the value, passed on as it is even
    // though it is no JSON.
    EXPECT_EQ(GetConfig("adshow")["data"]["value"], "not JSON");
    EXPECT_EQ(m_pServices->Requests("adshow").size(), 3u);
    // The record holds the query as it was before sealing.
    EXPECT_EQ(m_pServices->Requests().at(1).text, "app_id=62&app_ver=1&key=SysControl");
}

TEST_F(LocalServicesTest, ADelayedAnswerHoldsUpNoOtherAndEndsWithTheFaultOrTheServices) {
    const auto startDelayed = [this] {
        // Old records must go, or the loop below would take an earlier `/q` for the new one.
        m_pServices->ClearRequests();
        // The delay is far longer than the client's read time-out of 60 seconds, so a status of
        // 200 shows that the wait was cut short.
        m_pServices->Fail("/q", {.kind = EFault::Delay, .seconds = 600});
        std::future<int> status = std::async(std::launch::async, [this] { return Send("/q").status; });
        // The fault must not be cleared, nor the services stopped, before the request has arrived.
        // `wait_for` paces the loop and also ends it should the request finish early.
        while (m_pServices->Requests("/q").empty() &&
               status.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
        }
        return status;
    };
    std::future<int> released = startDelayed();
    EXPECT_EQ(GetConfig("adshow")["code"], 0);
    // Still waiting, although the configuration request sent after it has been answered.
    EXPECT_EQ(released.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    m_pServices->ClearFaults();
    EXPECT_EQ(released.get(), 200);

    std::future<int> cut = startDelayed();
    m_pServices->Stop();
    // Stopping ends the delayed request without an answer.
    EXPECT_EQ(cut.get(), 0);
}

TEST_F(LocalServicesTest, TheRandomModeFailsAThirdOfEachPathTheSameWayForTheSameSeed) {
    Login();
    const std::string asked = wire::Seal(Json{{"user_id", m_nUserId}, {"app_id", 62}}.dump(), m_pKeys);
    const auto faultsOf = [&](uint64_t seed) {
        // Each run must see its own 300 requests alone, or the strings could not be compared.
        m_pServices->ClearRequests();
        m_pServices->FailAtRandom(seed, 1.0 / 3, 0);
        for (int i = 0; i < 150; ++i) {
            Send("/q");
            Send("/en/is/userwithdraw", asked);
        }
        std::string kinds;
        std::set<EFault> seen;
        for (const ServiceRequest& request : m_pServices->Requests()) {
            // One character for each request in order, a letter for the fault's kind or a dot for
            // none, so that equal strings mean the same faults at the same places.
            kinds += request.fault ? static_cast<char>('a' + static_cast<int>(request.fault->kind)) : '.';
            if (request.fault)
                seen.insert(request.fault->kind);
        }
        EXPECT_EQ(seen.size(), 8u) << kinds;
        return kinds;
    };
    const std::string first = faultsOf(7);
    const auto faulted = std::ranges::count_if(first, [](char kind) { return kind != '.'; });
    // A third of 300 requests is 100; the bounds leave room for chance on both sides.
    EXPECT_GT(faulted, 70);
    EXPECT_LT(faulted, 130);
    EXPECT_EQ(faultsOf(7), first);
    EXPECT_NE(faultsOf(8), first);

    // A share of 0 turns the random faults off.
    m_pServices->FailAtRandom(7, 0);
    EXPECT_EQ(Post("/is/userwithdraw")["code"], 0);
    EXPECT_FALSE(m_pServices->Requests().back().fault);
}

TEST_F(LocalServicesTest, AReorderedRequestIsCarriedOutAfterTheNextOne) {
    Login();
    m_pServices->Fail("/update/userinfo", {.kind = EFault::Reorder, .times = 1});
    std::future<Json> first = std::async(std::launch::async, [this] {
        return Post("/update/userinfo", {{"coin", 1}});
    });
    // The second update may be sent only once the first has reached the services, otherwise the
    // two could swap roles.
    while (m_pServices->Requests("/update/userinfo").empty()) {
    }
    EXPECT_EQ(Post("/update/userinfo", {{"coin", 2}})["data"]["effect"], 1);
    EXPECT_EQ(first.get()["data"]["effect"], 1);
    // The first update is applied last, so its coin value of 1 replaces the 2 of the second.
    EXPECT_EQ(User().coin, 1);
}

TEST_F(LocalServicesTest, ItStopsDespiteASilentClientAndComesBackOnItsOwnPort) {
    const int port = m_pServices->Port();
    // This client connects and never sends a byte, so a stop that waited for its request would
    // hang.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr{htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    Login();
    m_pServices->Stop();
    close(silent);
    EXPECT_EQ(Send("/q").status, 0);

    // A stop may come before the listening thread has started.
    for (int round = 0; round < 10; ++round) {
        m_pServices->Start();
        m_pServices->Stop();
    }
    m_pServices->Start();
    // A new start takes the same port again, so addresses handed out before stay valid.
    EXPECT_EQ(m_pServices->Port(), port);
    EXPECT_EQ(Post("/is/userwithdraw")["code"], 0);

    ServiceOptions second = Options();
    // The port is in use by the running services, so a second instance must fail in its
    // constructor.
    second.port = port;
    EXPECT_THROW(LocalServices{second}, std::runtime_error);
}

TEST_F(LocalServicesTest, ARewardIdUsedTwiceNamesItsFile) {
    // The fixture's `payments.jsonc` already gives the id 11001 to a reward.
    WriteContent("tables/mainlevel_config.xml", R"(<Table><Row mainlevel_serverid="11001"/></Table>)");
    try {
        // When the constructor throws, `emplace` leaves `m_pServices` empty, so nothing after this
        // may use it.
        Relaunch();
        ADD_FAILURE() << "the content was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(
            std::string(error.what()).ends_with("mainlevel_config.xml: the server reward id 11001 is used twice"));
    }
}

TEST(ServiceContentTest, TheShippedContentLetsANewPlayerStartAndWithdrawAfterOneVideo) {
    const ServiceContent content = ServiceContent::Load(BuiltContentFolder());
    const auto value = [&](const char* key) { return wire::Json::parse(content.config.at(key)); };
    EXPECT_EQ(value("adshow")["adv_show"], true);
    EXPECT_EQ(value("func_control")["draw_func_control"], 1);
    EXPECT_EQ(value("versionupgrade")["data"]["force_version"], false);

    wire::Json lists = value("SysControl")["withdrawConf"];
    const std::string levels = value("withdraw_grads")["h5"];
    // Starting with 0 makes a `wd_type` of 0 fail like a duplicate. The set is shared by both
    // lists, so an id may not occur in one and again in the other.
    std::set<int> ids{0};
    for (const wire::Json& step : lists["step_withdraw"]) {
        EXPECT_TRUE(ids.insert(step["wd_type"].get<int>()).second) << step;
        // The quotes on both sides keep an id such as 10 from matching inside 101.
        EXPECT_NE(levels.find("withdraw_id=\"" + step["wd_type"].dump() + '"'), std::string::npos) << step;
    }
    for (const wire::Json& row : lists["type_withdraw"])
        EXPECT_TRUE(ids.insert(row["wd_type"].get<int>()).second) << row;
    // The first reward and the smallest payout of the first video tier must together reach the
    // `reduce_val` of the first `type_withdraw` row.
    EXPECT_GE(content.rewards.at(11001).points + content.videoTiers.at(0).leastPoints,
              wire::Points(lists["type_withdraw"].at(0), "reduce_val"));
}

} // namespace
} // namespace qv
