/*
 * Drives the operations of GameCashNetwork against a faked transport and compares what goes out
 * and what the callbacks receive. A table describes each operation by its call, its body and its
 * expected answers, and most tests run the whole table through one kind of reply: good, failed,
 * late, unreadable or refused. Report turns callback values into words of a shared trace, which
 * Settle fills and Take empties. The remaining tests pin the exact cipher text, the logging, the
 * risk service, the application id and key, and the error texts.
 */
#include "cash/net/GameCashNetwork.h"

#include "cash/net/GameServerError.h"
#include "core/host/GameHelper.h"
#include "core/records/JsonRecords.h"
#include "core/text/GameEnv.h"
#include "data/sdk/SDKConfig.h"
#include "services/Wire.h"
#include "support/game/CashTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

/// One value of an answer, in brief: a record is its id, and a list its length.
template <class T>
std::string Brief(const T& value) {
    // The order of the branches matters: a UserData pointer would also match the general pointer
    // branch and print an ID instead of its JSON. A std::string has no emplace_back, so it is
    // printed as text and not as a length. An std::any that holds something other than an int
    // throws here.
    if constexpr (std::is_same_v<T, std::any>)
        return ToText(std::any_cast<int>(value));
    else if constexpr (std::is_same_v<T, const UserData*>)
        return value ? JsonRecords::Write(*value) : "none";
    else if constexpr (std::is_pointer_v<T>)
        return value ? Format("#{0}", value->ID) : "none";
    else if constexpr (requires { T().emplace_back(); })
        return Format("[{0}]", value.size());
    else
        return ToText(value);
}

/// A callback of any signature that adds its values to the trace as one word.
struct Report {
    // Not owned. Copies of a Report go into the callbacks and all write to the same trace, which
    // must outlive them.
    Trace* trace;

    // The first value stands outside the fold so that a comma comes only before the later ones:
    // true, 1 and 2 give "True,1,2".
    void operator()(const auto& first, const auto&... rest) const {
        trace->Add((Brief(first) + ... + (',' + Brief(rest))));
    }
};

// A row of the table. Rows are filled by position, so a new member belongs at the end or needs a
// change in each row.
struct Operation {
    std::string path;
    void (*call)(GameCashNetwork& net, Report done);
    /// After "user_id" and "app_id", or the whole body if it opens with a brace. "@" is the device's id.
    std::string body;
    // Only the "data" member of a successful reply; the tests add the envelope around it.
    std::string goodData;
    std::string goodAnswer;
    // The answer when the transport fails. It must be declared before textDataAnswer, whose
    // default copies it.
    std::string failure;
    /// The answer when "data" is a text.
    std::string textDataAnswer = failure;
    // Set for operations that leave the callback uncalled when a reply arrives but is refused or
    // cannot be read. A failed transport is still answered.
    bool dropsBadReplies = false;
};

const std::vector<Operation>& Operations() {
    using Net = GameCashNetwork;
    // The order of the rows counts: one test expects the long timeout at index 1, and lookups by
    // path take the first match. The bodies also fix what is left out: the first /update/userinfo
    // row sends neither its zero counts nor its 0.1 of money, while the second sends 0.5. A float
    // is written at double precision, so 0.3f becomes 0.30000001192092896, and an ID of
    // 99999999999 is capped at 2147483647.
    static const std::vector<Operation> kOperations{
        {"/user/login", [](Net& net, Report done) { net.Login(done, "", 30); },
         R"({"platform":0,"app_id":62,"device_id":"@","app_version":"101"})", R"({"ID":7,"money":1,"name":null})",
         "True,0,#7", "False,0,none"},
        {"/user/login", [](Net& net, Report done) { net.LoginByWeChat(done, "o", "t", "d", 7, 90); },
         R"({"platform":1,"app_id":62,"device_id":"@","openid":"o","token":"t","app_version":"101","user_id":7,"did":"d"})",
         R"({"ID":8})", "True,1,#8", "False,1,none"},
        {"/check/imp_callback", [](Net& net, Report done) { net.CheckImpCallBack(done, "x", 7, "u", 0.5, true, 1); },
         R"(,"uniq_id":"u","rv_value":0.5,"is_money":1,"rv_money_type":1)",
         R"({"isValid":true,"money":1,"max_money":2,"user_info":{"ID":7}})", "True,1,2,#7", "False,0,0,none"},
        {"/check/imp_callback", [](Net& net, Report done) { net.CheckImpCallBack(done, "x", 7, "u", 0.5, false, 1); },
         R"(,"uniq_id":"u","rv_value":0.5)", R"({"isValid":1,"money":1.5})", "False,0,0,none", "False,0,0,none"},
        {"/get/server_reward",
         [](Net& net, Report done) { net.GetRewardFromServer(7, done, ServerRewardType::FIX_VALUE, 5, 0.000001f); },
         R"(,"red_envelope_id":5,"type":"2","t":1800000000)", R"({"isValid":true,"money":0.2,"user_info":null})",
         "True,0.2,0,none", "False,0,0,none"},
        {"/update/userinfo", [](Net& net, Report done) { net.UploadUserInfo(done, 7, 0.1f, 0, 0, "d", ""); },
         R"(,"did":"d")", R"({"effect":1,"user_info":{"device_type":2}})", "1,2", "0,-1"},
        {"/update/userinfo", [](Net& net, Report done) { net.UploadUserInfo(done, 7, 0.5f, 1, 2, "", "Organic"); },
         R"(,"rv_count":1,"coin":2,"money":0.5,"af_status":"Organic")", R"({"effect":1,"user_info":5})", "0,-1",
         "0,-1"},
        {"/set/useractivity", [](Net& net, Report done) { net.SignUserActivity(done, 7, 3, 0); }, R"(,"level":3)",
         R"({"days":4})", "True,3,4", "False,3,0", "True,3,0"},
        {"/get/useractivity", [](Net& net, Report done) { net.ListUserActivity(done, 7); }, "", R"([{"id":1},{}])",
         "True,[2]", "False,[0]"},
        {"/set/userwithdraw", [](Net& net, Report done) { net.UserWithDraw(done, 7, 1, 0.5f, "o", 4); },
         R"(,"wd_type":1,"withdraw_value":0.5,"openid":"o","level":4,"t":1800000000)", R"({"effect":1,"auto_pay":1})",
         "1,0,ok,False,none", "0,-1,,False,none", "0,0,ok,False,none"},
        {"/set/withdraw", [](Net& net, Report done) { net.WithDraw(done, 7, 201, 0.3f, "o", 0, 1, 2, 0, 0); },
         R"(,"wd_type":201,"withdraw_value":0.30000001192092896,"openid":"o","withdraw_platform":0,"withdraw_conf":1,)"
         R"("money_type":2,"t":1800000000)",
         R"({"effect":1,"auto_pay":2,"user_info":{"ID":99999999999}})", "1,0,ok,True,#2147483647", "0,-1,,False,none",
         "0,0,ok,False,none"},
        {"/get/userwithdraw", [](Net& net, Report done) { net.ListUserWithDraw(done, 7, "o", 0, 0); },
         R"(,"open_id":"o")", R"({"GetUserWithdrawResp":[{"id":1}]})", "True,0,[1]", "False,-1,[0]", "", true},
        {"/withdraw/list", [](Net& net, Report done) { net.ListUserAvailableWithDraw(done, 7, "", 0); },
         R"(,"open_id":"","kind":0)", R"({"list":[{},{}]})", "True,0,[2]", "False,-1,[0]", "", true},
        {"/is/userwithdraw", [](Net& net, Report done) { net.IsHadWithDraw(done, 7); }, "", R"({"res":1})", "True",
         "False"},
        {"/reset/user", [](Net& net, Report done) { net.ResetUserInfo(done, 7, std::nullopt); }, R"(,"device_id":"@")",
         R"({"effect":3})", "3", "0"},
        {"/user/data",
         [](Net& net, Report done) {
             // The quotes inside the value check that it is escaped in the body.
             net.PostUserData(done, 7, {{"k", "\"v\""}});
         },
         R"(,"data":[{"data_k":"k","data_v":"\"v\""}])", R"({"effect":1})", "True", "False"},
        {"/get/userdata",
         [](Net& net, Report done) {
             // The reply names "a" twice and the later value, "2", wins. The [2] in the answer
             // counts the keys asked for, which come back even on failure.
             net.QueryUserData(done, 7, {"a", "b"});
         },
         R"(,"key":["a","b"])", R"({"data":[{"data_k":"a","data_v":"1"},{"data_k":"a","data_v":"2"}]})",
         R"(True,[2],{"a":"2"})", "False,[2],none"},
        {"/user/config", [](Net& net, Report done) { net.GetCashConfig(done, "k"); }, "", R"({"value":"{}"})",
         "True,k,{}", "False,k,"},
        {"/get/servertime", [](Net& net, Report done) { net.GetServerTime(done, 5); }, "",
         R"({"servertime":4102444800})", "True,4102444800,5", "False,0,5"},
    };
    return kOperations;
}

class GameCashNetworkTest : public CashTest {
protected:
    static GameCashNetwork& Net() { return *GameCashNetwork::Instance(); }

    /// Every answer that the operation gets. What it logs as a problem is dropped.
    std::string AnswersTo(const Operation& operation) {
        operation.call(Net(), m_pReport);
        Settle();
        m_pLog.TakeProblems();
        // Take empties the trace, so nothing leaks into the next operation. A callback that was
        // not called gives an empty text, and one called twice gives two words.
        return m_pTrace.Take();
    }

    Trace m_pTrace;
    Report m_pReport{&m_pTrace};
};

TEST_F(GameCashNetworkTest, EachOperationSendsItsMembersInOrderAndReadsItsReply) {
    for (const Operation& operation : Operations()) {
        // Two rows share /user/login, so each answer is set right before its call; the first login
        // must get ID 7 and the second ID 8, although Settle runs only after the last call.
        AnswerData(operation.path, operation.goodData);
        operation.call(Net(), m_pReport);
    }
    Settle();

    std::string answers;
    const std::vector<WebCall> calls = m_pTransport->Calls();
    // The loop uses the same index for calls and rows, so a differing count has to stop the test
    // here.
    ASSERT_EQ(calls.size(), Operations().size());
    for (size_t i = 0; i < calls.size(); ++i) {
        const Operation& operation = Operations()[i];
        // Only the start is compared, because a GET may carry a query after the path.
        EXPECT_TRUE(calls[i].url.starts_with("http://cash.test/en" + operation.path)) << calls[i].url;
        EXPECT_EQ(calls[i].Header("app_id"), "62");
        // LoginByWeChat, the second row, is the one that passes 90 seconds.
        EXPECT_EQ(calls[i].timeoutSeconds, i == 1 ? 90 : 30);
        answers += (i == 0 ? "" : " ") + operation.goodAnswer;
        // A GET has no body to unseal; its URL is checked in the next test.
        if (calls[i].method == EWebMethod::Get)
            continue;

        // A fragment is completed to a whole object: ,"level":3 becomes
        // {"user_id":7,"app_id":62,"level":3}, and an empty one becomes just the two ids.
        std::string body = operation.body;
        if (!body.starts_with('{'))
            body.insert(0, R"({"user_id":7,"app_id":62)").push_back('}');
        if (const size_t at = body.find('@'); at != std::string::npos)
            body.replace(at, 1, GameHelper::GetDeviceUniqueIdentifier());
        // Comparing text instead of parsed JSON also fixes the order of the members.
        EXPECT_EQ(wire::Unseal(calls[i].body, ServiceKeys::OfBuild()), body);
    }
    EXPECT_EQ(m_pTrace.Take(), answers);
    m_pLog.TakeProblems();
}

// The cipher texts come from
//     printf %s TEXT | openssl enc -aes-128-cbc -K 30313233343536373839616263646566
//                                  -iv 31323334353637383930313233343536 -base64 -A
TEST_F(GameCashNetworkTest, TheBytesOnTheWireAreThoseOfOpenssl) {
    // {"user_id":7,"app_id":62,"red_envelope_id":11001,"type":"1","t":1800000000,"money":0.30000001192092896}
    Net().GetRewardFromServer(7, {}, ServerRewardType::NEWER, 11001, 0.3f);
    // {"user_id":7,"app_id":62,"data":[{"data_k":"name","data_v":"矿工"}]}
    Net().PostUserData({}, 7, {{"name", "矿工"}});
    // app_id=62&app_ver=101&key=adshow
    Net().GetCashConfig({}, "adshow");
    // {"code":0,"message":"ok","data":{"servertime":4102444800}}
    m_pTransport->Reply("/get/servertime",
                        "wLmfydn7Qy+TUB2kXwI6sdxQS0xmpY2qYb1e77jWMCrutc/glyjCIkUPKVoKhEKwe/hgeRpUS/VjojfoyKR/jg==");
    // This reply was sealed outside the program. The other tests seal and unseal with the same
    // code, where a mistake made in both directions would cancel out.
    Net().GetServerTime(m_pReport, 1);
    Settle();

    const std::vector<WebCall> calls = m_pTransport->Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].body, "lyudis4IAg32P6AKAC18yQ2pmjw7a3tU0MYMymKQq+yzEszQjIO75DmPbBpBhWuJloGSc+oa0UhwYCldKvNhP21v"
                             "nSaw0wJlITWJrTZmTNeLtpdyZPX8IZQmyYn34cCDaAbWtdZtZM27Tcn4BitDhw==");
    EXPECT_EQ(calls[0].Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(calls[1].body, "lyudis4IAg32P6AKAC18yVWWqe8Qjafepio/8Cy3BwjdsFJ2dKvd/LbSlTB8P8ggdOsRp3lw53VpLe5cizQ/aHt0"
                             "qr3Slhzp66pBMdn1g6Y=");
    // The slash and plus of Base64 must be escaped, since a bare plus in a query can be read as a
    // blank. The escapes use lower-case hex digits.
    EXPECT_EQ(calls[2].url, "http://cash.test/en/user/config?en="
                            "6iDNmr%2fmUELHhKCPL%2fgyphUiQXqDvT%2bMxNi6EvE3UIN6c9qKuqLy8VgKaWTa76wZ");
    EXPECT_EQ(calls[3].url, "http://cash.test/en/get/servertime");
    EXPECT_EQ(m_pTrace.Take(), "True,4102444800,1");
    m_pLog.TakeProblems();
}

TEST_F(GameCashNetworkTest, AFailedTransportAnswersEveryOperationOnceWithItsFailure) {
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.path);
        // An empty path makes the setting apply to whichever operation is called.
        m_pTransport->Fail("");
        EXPECT_EQ(AnswersTo(operation), operation.failure);
        // A 503 counts as a failed transport despite its body, so even the operations that drop
        // bad replies answer it.
        m_pTransport->Reply("", "busy", 503);
        EXPECT_EQ(AnswersTo(operation), operation.failure);

        m_pTransport->Hold("");
        EXPECT_EQ(AnswersTo(operation), "");
        // One second more than the longest timeout in the table, 90, so a single step expires each
        // request, whether it waits 30 or 90 seconds.
        m_pClock->Advance(91);
        Settle();
        EXPECT_EQ(m_pTrace.Take(), operation.failure);
    }
    m_pLog.TakeProblems();
}

TEST_F(GameCashNetworkTest, AReplyThatCannotBeReadFailsOnceOrForTheListsIsNotAnswered) {
    const ServiceKeys keys = ServiceKeys::OfBuild();
    ServiceKeys otherKeys = keys;
    // Sixteen characters, the length of an AES-128 key, so the reply fails for the wrong key and
    // not for a key of the wrong size.
    otherKeys.protocolKey = "another-16-chars";

    for (const Operation& operation : Operations()) {
        const std::string good = R"({"code":0,"data":)" + operation.goodData + '}';
        const std::string sealed = wire::Seal(good, keys);
        // The replies fail at successive stages: nothing to unseal, plain text, half a cipher
        // text, the wrong key, then well-sealed texts that are cut JSON, not an object, or carry a
        // code that is no number.
        for (const std::string& reply :
             {std::string(), good, sealed.substr(0, sealed.size() / 2), wire::Seal(good, otherKeys),
              wire::Seal(good.substr(0, good.size() - 1), keys), wire::Seal("null", keys), wire::Seal("[1]", keys),
              wire::Seal(R"({"code":"0","data":null})", keys)}) {
            m_pTransport->Reply("", reply);
            EXPECT_EQ(AnswersTo(operation), operation.dropsBadReplies ? "" : operation.failure)
                << operation.path << ' ' << reply;
        }
        // The envelope is sound here and only the kind of "data" is wrong. SignUserActivity still
        // reports success, with 0 days.
        AnswerData("", R"("text")");
        EXPECT_EQ(AnswersTo(operation), operation.textDataAnswer) << operation.path;
    }
}

TEST_F(GameCashNetworkTest, ARefusalFailsAndAWithdrawalIsToldItsReason) {
    Answer("", R"({"code":7,"message":"why"})");
    for (const Operation& operation : Operations()) {
        // Only the withdrawals pass on the code and the message of a refusal; the others give
        // their usual failure or stay silent.
        const bool withdraws = operation.path == "/set/withdraw" || operation.path == "/set/userwithdraw";
        EXPECT_EQ(AnswersTo(operation), withdraws                   ? "0,7,why,False,none"
                                        : operation.dropsBadReplies ? ""
                                                                    : operation.failure)
            << operation.path;
    }
}

TEST_F(GameCashNetworkTest, TheListsTheConfigurationAndTheClockLogAReplyBeforeTheyReadIt) {
    Logger::SetLogLevel(ELogType::DEBUG);
    // The flag tells whether the line must appear. Where it is false the text stops before the
    // reply, so that such a line is caught whatever it goes on to say.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"/get/useractivity", "game cash list activity(json:{broken", true},
        {"/get/userwithdraw", "game cash list with draw(json:{broken", true},
        {"/withdraw/list", "game available list with draw(json:{broken", true},
        {"/user/config", "game get config(json:{broken", true},
        {"/get/servertime", "get server time(json:{broken", true},
        {"/is/userwithdraw", "game check with draw(json:", false},
        {"/set/withdraw", "game with draw(json:", false},
    };
    for (const auto& [path, line, logged] : cases) {
        // This text unseals but cannot be parsed, so finding it in the log proves that the line
        // was written before the parsing.
        m_pTransport->Reply(path, wire::Seal("{broken", ServiceKeys::OfBuild()));
        AnswersTo(*std::ranges::find(Operations(), path, &Operation::path));
        EXPECT_EQ(m_pLog.Everything().find(line) != std::string::npos, logged) << path;
        // Without this, a line from an earlier case could still be found in a later one.
        m_pLog.Forget();
    }
}

TEST_F(GameCashNetworkTest, AMemberOfTheWrongKindGivesTheOutcomeOfItsOperation) {
    // Optional parts fall back: a money of the wrong kind reads as 0 and a bad user_info as none,
    // while the check itself stays True. Required parts decide the outcome: an entry without a
    // text data_v fails the whole query, but a "data" that is no list gives an empty result.
    const std::array<std::string, 3> cases[] = {
        {"/user/login", R"({"ID":"7"})", "False,0,none"},
        {"/check/imp_callback", R"({"isValid":true,"money":"1","user_info":{"money":[]}})", "True,0,0,none"},
        {"/get/userwithdraw", R"({"GetUserWithdrawResp":[{"id":"1"}]})", ""},
        {"/get/userwithdraw", "{}", "True,0,[0]"},
        {"/get/userdata", R"({"data":{"a":"1"}})", "True,[2],{}"},
        {"/get/userdata", R"({"data":[{"data_k":"a"}]})", "False,[2],none"},
        {"/get/userdata", R"({"data":[{"data_k":"a","data_v":1}]})", "False,[2],none"},
        {"/user/config", "{}", "False,k,"},
        {"/get/servertime", R"({"servertime":1800000000.5})", "False,0,5"},
    };
    for (const auto& [path, data, answer] : cases) {
        AnswerData(path, data);
        EXPECT_EQ(AnswersTo(*std::ranges::find(Operations(), path, &Operation::path)), answer) << data;
    }
}

TEST_F(GameCashNetworkTest, ACallbackThatThrowsIsLoggedAndNotCalledAgain) {
    AnswerData("", R"({"effect":1})");
    const auto done = [this](bool ok) {
        m_pReport(ok);
        throw std::runtime_error("the caller failed");
    };
    Net().PostUserData(done, 7, {{"k", "v"}});
    Settle();
    // If the exception led into the failure path, a second word, "False", would follow.
    EXPECT_EQ(m_pTrace.Take(), "True");
    EXPECT_TRUE(m_pLog.TakeProblem("the caller failed"));
}

TEST_F(GameCashNetworkTest, TheRiskServiceIsAskedInTheClearAndOnlyAnIntegerAnswers) {
    // Only text that is not JSON is answered as a failure. An empty reply, or a device_type that
    // is a string, leaves the callback uncalled.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"device_type":2})", "True,2"}, {R"({"device_type":"1"})", ""}, {"", ""}, {"<html>", "False,-1"}};
    for (const auto& [reply, answer] : cases) {
        m_pTransport->Reply("/q", reply);
        Net().QueryShuMengCheckData(m_pReport, "a&b");
        Settle();
        EXPECT_EQ(m_pTrace.Take(), answer) << reply;
    }
    EXPECT_EQ(m_pTransport->Calls().at(0).url, "http://risk.test/q?protocol=2&did=a%26b&pkg=com.quorvane");
    EXPECT_TRUE(m_pLog.TakeProblem("not JSON"));
}

TEST_F(GameCashNetworkTest, NoLoginWritesATokenOrItsCipherTextToTheLog) {
    Logger::SetLogLevel(ELogType::DEBUG);
    // A success, a refusal, an ID of the wrong kind and a cut reply, since each of them may take a
    // different path to the log.
    for (const std::string reply : {R"({"code":0,"data":{"ID":7,"thirdparty_token":"SECRET"}})",
                                    R"({"code":3,"data":{"thirdparty_token":"SECRET"}})",
                                    R"({"code":0,"data":{"thirdparty_token":"SECRET","ID":"7"}})",
                                    R"({"code":0,"data":{"thirdparty_token":"SECRET)"}) {
        Answer("", reply);
        Net().LoginByWeChat({}, "open", "SECRET", "", 0, 90);
        Settle();
        // The sealed reply must stay out as well, because whoever has the key can read the token
        // from it.
        EXPECT_EQ(m_pLog.Everything().find(wire::Seal(reply, ServiceKeys::OfBuild())), std::string::npos);
    }
    // The token's member is removed from the logged reply as a whole, not masked.
    EXPECT_NE(m_pLog.Everything().find(R"(login from game server(json:{"code":0,"data":{"ID":7}} ))"),
              std::string::npos);
    // The log is not emptied between the logins, so one search covers all four. The token passed
    // to the call is the same word, which covers the requests too.
    EXPECT_EQ(m_pLog.Everything().find("SECRET"), std::string::npos);
    EXPECT_TRUE(m_pLog.TakeProblem("game cash login fail"));
}

TEST_F(GameCashNetworkTest, TheSdkConfigurationReplacesTheIdAndTheKeyOnlyWhenItHasAnId) {
    GameCashNetwork::SetAppId();
    EXPECT_TRUE(m_pLog.TakeProblem("initialize cash network failed"));

    const auto config = std::make_shared<SDKConfig>();
    // The configuration is shared by pointer, so the later changes to config->server are seen
    // without registering it again.
    Global<SDKConfig>::SetValue(config);
    // An id of 0 counts as missing, and then the key beside it is ignored too: the next request
    // still carries 62.
    config->server = {0, "another-16-chars"};
    GameCashNetwork::SetAppId();
    EXPECT_TRUE(m_pLog.TakeProblem("app id is empty"));
    Net().IsHadWithDraw({}, 7);
    EXPECT_EQ(Posted("/is/userwithdraw").at(0), R"({"user_id":7,"app_id":62})");

    // The empty key cannot encrypt, so nothing is sent and the answer comes at once.
    config->server = {63, ""};
    GameCashNetwork::SetAppId();
    EXPECT_EQ(GameCashNetwork::AppID(), 63);
    Net().IsHadWithDraw(m_pReport, 7);
    EXPECT_EQ(m_pTrace.Take(), "False");
    // The one call is the earlier request with app_id 62.
    EXPECT_EQ(m_pTransport->Calls().size(), 1u);
    EXPECT_TRUE(m_pLog.TakeProblem("httpCode:-1000 responseText:[null]"));
}

TEST_F(GameCashNetworkTest, AFailedPaymentIsExplainedByWeChatsOwnErrorCode) {
    GameEnv::AddValue("NAME_MISMATCH", "wrong name");
    const std::string general = GameEnv::GetString("WECHAT_FAIL");
    // The error code is matched without regard to case: "name_Mismatch" finds NAME_MISMATCH.
    EXPECT_EQ(GameServerError::GetErrorString(7, R"({"data":{"err_code":"name_Mismatch"}})"), "wrong name");
    for (const char* message : {"", R"({"data":{"err_code":5}})", R"({"data":{"err_code":"NEW_LIMIT"}})", "no JSON"})
        EXPECT_EQ(GameServerError::GetErrorString(7, message), general);
    // Codes other than 7 are looked up by their number and the message is not used. A number
    // without a text, such as 12345, is shown as it is.
    EXPECT_EQ(GameServerError::GetErrorString(-1, "ignored"), GameEnv::GetString("-1"));
    EXPECT_EQ(GameServerError::GetErrorString(12345, ""), "12345");
    EXPECT_TRUE(m_pLog.TakeProblem("not JSON"));
}

} // namespace
} // namespace qv
