/*
 * Turns calls about a player's cash account into requests to the cash server, and the replies into
 * calls of the caller's delegate. An operation builds a CashBody, usually from BodyOf, and hands
 * it to the shared CashTransport together with a reader. The reader parses the reply and returns
 * an Action that makes the call; a null Action marks the reply as unusable, and the reader also
 * carries the answer for a failure. The application id and key live in the transport, so SetAppId
 * has to run before the first request that needs the configured ones. The risk query goes around
 * the transport.
 */
#include "cash/net/GameCashNetwork.h"

#include "cash/net/CashTransport.h"
#include "core/host/GameHelper.h"
#include "core/host/GameVersion.h"
#include "core/host/ServerAddresses.h"
#include "core/log/Logger.h"
#include "core/time/GameTime.h"
#include "data/sdk/SDKConfig.h"
#include "platform/http/HttpRequest.h"

#include <cmath>

namespace qv {
namespace {

using namespace CashMessages;

// Applies to the risk query alone: the logins get their time-out from the caller, and the other
// requests pass none.
constexpr int kRiskTimeoutSeconds = 60;
/// The "auto_pay" of a withdrawal that has been paid.
constexpr int kAutoPaid = 2;

// The texts are views of the caller's strings, so a request must not outlive the call that made
// it; SendLogin builds its bodies before it returns. LoginByWeChat fills the members by position,
// and three of them are views, so a change of their order would still compile and send the wrong
// values.
struct GameCashLoginReq {
    ELoginPlatform platform{};
    std::string_view openid = {};
    std::string_view token = {};
    int user_id = 0;
    std::string_view did = {};
};

/// A reply that is judged by its code.
template <class Data>
struct CodedRsp {
    int code = 0;
    std::string message;
    // Optional, so that a reply without data can be told from one whose data is empty:
    // ListUserActivity takes the first for a failure, while ListReader turns both into an empty
    // list.
    std::optional<Data> data;

    static void Fields(auto&& field) {
        field("code", &CodedRsp::code);
        field("message", &CodedRsp::message);
        field("data", &CodedRsp::data);
    }
};

using GameCashLoginRsp = CodedRsp<GameCashLoginData>;
using GameCashListUserActivityRsp = CodedRsp<std::vector<GameCashUserActivity>>;

struct GameCashListUserWithdrawRspData {
    std::vector<GameCashUserWithdraw> GetUserWithdrawResp;

    static void Fields(auto&& field) {
        field("GetUserWithdrawResp", &GameCashListUserWithdrawRspData::GetUserWithdrawResp);
    }
};
using GameCashListUserWithdrawRsp = CodedRsp<GameCashListUserWithdrawRspData>;

struct GameCashAvailableWithdrawRspData {
    std::vector<WithDrawAvailable> list;

    static void Fields(auto&& field) { field("list", &GameCashAvailableWithdrawRspData::list); }
};
using GameCashAvailableWithdrawRsp = CodedRsp<GameCashAvailableWithdrawRspData>;

struct UserDataEntry {
    // Both texts are optional so that ReadUserData can reject an entry that lacks one, instead of
    // taking it for an empty text.
    std::optional<std::string> data_k;
    std::optional<std::string> data_v;

    static void Fields(auto&& field) {
        field("data_k", &UserDataEntry::data_k);
        field("data_v", &UserDataEntry::data_v);
    }
};

CashTransport& Transport() {
    return CashTransport::Instance();
}

// Starts the body of a request about a known player. The application id is read at this moment, so
// a body built before SetAppId carries the earlier one.
CashBody BodyOf(int userid) {
    return CashBody().Add("user_id", userid).Add("app_id", Transport().APP_ID);
}

/// The call of `done` with copies of these values.
Action Answer(auto done, auto... values) {
    // The values are copied because the call is made after the reader, or even the operation, has
    // returned. A pointer would be copied as a pointer only, so an answer that hands out a
    // record's address needs its own lambda that owns the record, as in SendLogin.
    return [done, values...] { done(values...); };
}

template <class T>
const T* OrNull(const std::optional<T>& value) {
    // The pointer leads into the argument itself, so the optional must outlive its use; callers
    // pass one that their closure has captured.
    return value ? &*value : nullptr;
}

/// The usual reader: a reply succeeds when it has "data", and `read` takes the answer from that.
CashReader DataReader(Delegate<Action(const JsonView& data)> read, Action fail) {
    // Without data the result is a null Action and `read` is not called, so the readers given here
    // need not test for missing data themselves.
    return {[read = std::move(read)](const CashReply& reply) {
                return reply.Data().HasValue() ? read(reply.Data()) : nullptr;
            },
            std::move(fail)};
}

// A missing effect, or one that is no integer, counts as 0, which the callers report as nothing
// done.
int EffectOf(const JsonView& data) {
    return data["effect"].Integer().value_or(0);
}

std::optional<ServerUserInfo> ParseServerUserInfo(const JsonView& value) {
    try {
        // A record that is absent or malformed yields no record, and the exception stops here. The
        // rest of the reply, such as the money of a reward, can therefore still be answered.
        return value.IsObject() ? std::optional(value.As<ServerUserInfo>()) : std::nullopt;
    } catch (const std::exception& error) {
        Logger::LogError("parse server user data error)");
        Logger::LogException(error);
        return std::nullopt;
    }
}

// Serves both kinds of login. A device login leaves openid, token and user_id at their defaults,
// so these go through AddIfSet, while the platform, application and device ids are added
// unconditionally.
CashBody LoginBody(const GameCashLoginReq& req) {
    return CashBody()
        .Add("platform", req.platform)
        .Add("app_id", Transport().APP_ID)
        .Add("device_id", GameHelper::GetDeviceUniqueIdentifier())
        .AddIfSet("openid", req.openid)
        .AddIfSet("token", req.token)
        .AddIfSet("app_version", GameVersion::VersionCode)
        .AddIfSet("user_id", req.user_id)
        .AddIfSet("did", req.did);
}

void SendLogin(const GameCashLoginReq& req, const GameCashNetwork::LoginDone& done, int timeout) {
    GameCashLoginReq logged = req;
    // The log gets a body of its own, built from a copy without the token, so that this credential
    // stays out of the log. The body that is posted below is built from the full request.
    logged.token = {};
    Logger::LogFormat("login to game server(platform:{0} body:{1})", req.platform, LoginBody(logged).Text());

    const auto read = [done, platform = req.platform](const CashReply& reply) -> Action {
        const auto rsp = reply.root.As<GameCashLoginRsp>();
        // Both conditions are needed: code 0 without data would leave no account to hand over, so
        // it ends as a failure too.
        if (rsp.code != 0 || !rsp.data)
            return nullptr;
        // The closure owns the whole reply, and the pointer leads into that copy. This is what
        // keeps the record alive for the length of the call, and no longer.
        return [done, platform, rsp] { done(true, platform, &*rsp.data); };
    };
    Transport().Post(URL_LOGIN, LoginBody(req), {read, Answer(done, false, req.platform, nullptr)}, timeout);
}

CashReader RewardReader(const GameCashNetwork::RewardDone& done) {
    const auto read = [done](const JsonView& data) -> Action {
        // A reply without a readable isValid is a failure. One with isValid false is a proper
        // answer: done gets false, but still with the amounts and the user record that the server
        // sent, where a failure gives zeros and null.
        const std::optional<bool> valid = data["isValid"].Flag();
        if (!valid)
            return nullptr;
        // The user record is parsed now and kept in the closure, since done receives its address.
        // The amounts are read only when the closure runs, from the captured view.
        return [done, data, valid, info = ParseServerUserInfo(data["user_info"])] {
            done(*valid, data["money"].Number().value_or(0), data["max_money"].Number().value_or(0), OrNull(info));
        };
    };
    return DataReader(read, Answer(done, false, 0., 0., nullptr));
}

CashBody WithDrawBody(int userid, int type, float value, std::string_view openid, int level) {
    return BodyOf(userid)
        .Add("wd_type", type)
        .Add("withdraw_value", value)
        .Add("openid", openid)
        .AddIfSet("level", level);
}

// Common to both ways of withdrawing. It reads the whole reply rather than only its data, because
// a refusal carries its code and message outside the data and the player must be told the reason.
void SendWithDraw(const CashMessage& kind, CashBody body, const GameCashNetwork::WithDrawDone& done) {
    const auto read = [done, kind](const CashReply& reply) -> Action {
        const std::string message = reply.root["message"].Text().value_or("");
        const JsonView data = reply.Data();
        // A refusal is answered here and not with a null Action, which would lose the server's
        // words. For example, code 7 without data gives done(0, 7, message, false, nullptr);
        // without a readable code it gives -1, the same code as no usable reply at all.
        if (!data.HasValue()) {
            reply.LogFailure(kind.replyFailureLine);
            return Answer(done, 0, reply.root["code"].Integer().value_or(-1), message, false, nullptr);
        }
        // With data the code passed on is 0 even when the effect is 0, so callers must judge
        // success by the effect. An auto_pay that is missing, or is 1, gives paid = false; only 2
        // gives true.
        return [done, data, message, info = ParseServerUserInfo(data["user_info"])] {
            done(EffectOf(data), 0, message, data["auto_pay"].Integer() == kAutoPaid, OrNull(info));
        };
    };
    // The time is added here, as the last field before posting, so that both kinds of withdrawal
    // carry the server's clock at the moment of sending.
    Transport().Post(kind, body.Add("t", GameTime::ServerSinceEpochSeconds()),
                     {read, Answer(done, 0, -1, "", false, nullptr)});
}

/// For the two lists of withdrawals: the reply `Rsp`, whose data holds the `list`.
template <class Rsp, class Data, class Record>
CashReader ListReader(const GameCashNetwork::ListDone<Record>& done, std::vector<Record> Data::*list) {
    // The member pointer says where each reply type keeps its records, so that one reader serves
    // both lists under the same rules.
    const auto read = [done, list](const CashReply& reply) -> Action {
        if (!reply.root.IsObject())
            return nullptr;
        // Data that is present but of another kind throws, so it cannot pass for the missing data
        // that is read below as an empty list.
        if (reply.Data().Exists() && !reply.Data().IsObject())
            throw std::invalid_argument("the data of a withdrawal list is not an object");
        const auto rsp = reply.root.As<Rsp>();
        if (rsp.code != 0)
            return [] {}; // A refusal is neither answered nor logged.
        // A reply without "data" lists nothing.
        return Answer(done, true, 0, rsp.data.value_or(Data()).*list);
    };
    return {read, Answer(done, false, -1, std::vector<Record>())};
}

// The reverse of the packing in PostUserData: a list of key and value pairs becomes a map. If a
// key comes twice, the later entry wins.
UserData ReadUserData(const JsonView& entries) {
    UserData values;
    for (const UserDataEntry& entry : entries.As<std::vector<UserDataEntry>>()) {
        // One incomplete entry rejects the whole list, so that a caller does not mistake a part of
        // the player's data for all of it.
        if (!entry.data_k || !entry.data_v)
            throw std::invalid_argument("an entry of the user data lacks its key or its value");
        values[*entry.data_k] = *entry.data_v;
    }
    return values;
}

} // namespace

void GameCashNetwork::SetAppId() {
    const std::shared_ptr<SDKConfig> config = Global<SDKConfig>::Value();
    if (!config) {
        Logger::LogError("initialize cash network failed");
        return;
    }
    // An id of 0 counts as not configured. The id and the key are replaced together or not at all,
    // so a configured key is not combined with the built-in id.
    if (config->server && config->server->APP_ID != 0) {
        Transport().APP_ID = config->server->APP_ID;
        Transport().KEY = config->server->Key;
    } else {
        Logger::LogWarning("cash network config app id is empty, will use origin appid & key");
    }
    Logger::LogFormat("cash network app id:{0}", AppID());
}

int GameCashNetwork::AppID() {
    return Transport().APP_ID;
}

void GameCashNetwork::Login(LoginDone done, std::string_view did, int timeout) {
    // The members that are not named keep their defaults: no openid, no token and user id 0.
    SendLogin({.platform = ELoginPlatform::DEVICE, .did = did}, done, timeout);
}

void GameCashNetwork::LoginByWeChat(LoginDone done, std::string_view openid, std::string_view token,
                                    std::string_view did, int userid, int timeout) {
    SendLogin({ELoginPlatform::WECHAT, openid, token, userid, did}, done, timeout);
}

void GameCashNetwork::UploadUserInfo(Delegate<void(int, int)> done, int userid, float money, int rv_count, int coin,
                                     std::string_view did, std::string_view afStatus) {
    // Money is sent only above 0.1, so 0.05 is left out of the upload and 0.5 is sent.
    const CashBody body = BodyOf(userid)
                              .AddIfSet("rv_count", rv_count)
                              .AddIfSet("coin", coin)
                              .AddIf(money > 0.1f, "money", money)
                              .AddIfSet("did", did)
                              .AddIfSet("af_status", afStatus);
    const auto read = [done](const JsonView& data) -> Action {
        // The record may be missing, and the device type is then -1 while the effect still counts.
        // A record that is there but is no object makes the whole reply a failure.
        const JsonView info = data["user_info"];
        if (info.HasValue() && !info.IsObject())
            return nullptr;
        return Answer(done, EffectOf(data), info["device_type"].Integer().value_or(-1));
    };
    Transport().Post(URL_USER_INFO, body, DataReader(read, Answer(done, 0, -1)));
}

void GameCashNetwork::ResetUserInfo(Delegate<void(int)> done, int userid,
                                    const std::optional<UserDataKeys>& clearKeys) {
    // No keys at all and an empty set of keys are different requests: the first leaves "params"
    // out, the second still sends it. Since leaving it out deletes the user, a caller must not
    // turn an empty set into nullopt.
    const CashBody body = BodyOf(userid)
                              .Add("device_id", GameHelper::GetDeviceUniqueIdentifier())
                              .AddIf(clearKeys.has_value(), "params", clearKeys);
    const auto read = [done](const JsonView& data) { return Answer(done, EffectOf(data)); };
    Transport().Post(URL_RESET_USER, body, DataReader(read, Answer(done, 0)));
}

void GameCashNetwork::SignUserActivity(Delegate<void(bool, int, int)> done, int userid, int level, int days) {
    // The level is the caller's own, handed back on success and failure alike, so that the answer
    // can be matched to its request. The days come from the server, or are 0 when it sends none.
    const auto read = [done, level](const JsonView& data) {
        return Answer(done, true, level, data["days"].Integer().value_or(0));
    };
    Transport().Post(URL_SET_USER_ACTIVITY, BodyOf(userid).AddIfSet("level", level).AddIfSet("days", days),
                     DataReader(read, Answer(done, false, level, 0)));
}

void GameCashNetwork::ListUserActivity(Delegate<void(bool, const std::vector<GameCashUserActivity>&)> done,
                                       int userid) {
    const auto read = [done](const CashReply& reply) {
        const auto rsp = reply.root.As<GameCashListUserActivityRsp>();
        // An empty list with code 0 is a success, but a missing one is a failure, unlike in the
        // lists of withdrawals.
        return rsp.code == 0 && rsp.data ? Answer(done, true, *rsp.data) : nullptr;
    };
    Transport().Post(URL_GET_USER_ACTIVITY, BodyOf(userid),
                     {read, Answer(done, false, std::vector<GameCashUserActivity>())});
}

void GameCashNetwork::CheckImpCallBack(RewardDone callback, std::string_view /*adlocation*/, int userid,
                                       std::string_view adid, double revenve, bool isRewardMoney, int moneyType) {
    // The money type matters only for a money reward: with isRewardMoney false, a moneyType of 3
    // is not sent, and neither is "is_money".
    const CashBody body = BodyOf(userid)
                              .Add("uniq_id", adid)
                              .Add("rv_value", revenve)
                              .AddIf(isRewardMoney, "is_money", 1)
                              .AddIf(isRewardMoney && moneyType != 0, "rv_money_type", moneyType);
    Transport().Post(URL_CHECK_IMP_CALL_BACK, body, RewardReader(callback));
}

void GameCashNetwork::GetRewardFromServer(int userid, RewardDone done, ServerRewardType rewardType, int redEnvelopeId,
                                          float upmoney) {
    // The amount is tested by its size because a float that should be zero may be slightly off. So
    // 0.000001 is left out, while -0.5 is sent.
    const CashBody body = BodyOf(userid)
                              .Add("red_envelope_id", redEnvelopeId)
                              .Add("type", ToText(rewardType)) // The server wants this number as a text.
                              .Add("t", GameTime::ServerSinceEpochSeconds())
                              .AddIf(std::abs(upmoney) >= 0.00001f, "money", upmoney);
    Transport().Post(URL_SERVER_REWARD, body, RewardReader(done));
}

void GameCashNetwork::UserWithDraw(WithDrawDone done, int userid, int type, float value, std::string_view openid,
                                   int level) {
    SendWithDraw(URL_SET_USER_WITHDRAW, WithDrawBody(userid, type, value, openid, level), done);
}

void GameCashNetwork::WithDraw(WithDrawDone done, int userid, int type, float value, std::string_view openid,
                               int platform, int kind, int moneyType, int position, int level) {
    // The fields that both withdrawals share come from WithDrawBody; the ones added here exist
    // only for this request. The time follows in SendWithDraw.
    const CashBody body = WithDrawBody(userid, type, value, openid, level)
                              .Add("withdraw_platform", platform)
                              .Add("withdraw_conf", kind)
                              .AddIfSet("money_type", moneyType)
                              .AddIfSet("withdraw_position", position);
    SendWithDraw(URL_WITHDRAW, body, done);
}

void GameCashNetwork::ListUserWithDraw(ListDone<GameCashUserWithdraw> done, int userid, std::string_view openid,
                                       int kind, int moneyType) {
    const CashBody body =
        BodyOf(userid).AddIfSet("open_id", openid).AddIfSet("money_type", moneyType).AddIfSet("withdraw_conf", kind);
    Transport().Post(
        URL_GET_USER_WITHDRAW, body,
        ListReader<GameCashListUserWithdrawRsp>(done, &GameCashListUserWithdrawRspData::GetUserWithdrawResp));
}

void GameCashNetwork::ListUserAvailableWithDraw(ListDone<WithDrawAvailable> done, int userid, std::string_view openid,
                                                int kind) {
    // The openid and the kind are added unconditionally here, whereas the list of records above
    // adds them through AddIfSet.
    Transport().Post(URL_AVAILABLE_WITHDRAW_LIST, BodyOf(userid).Add("open_id", openid).Add("kind", kind),
                     ListReader<GameCashAvailableWithdrawRsp>(done, &GameCashAvailableWithdrawRspData::list));
}

void GameCashNetwork::IsHadWithDraw(Delegate<void(bool)> done, int userid) {
    // Only the integer 1 means yes. A failed request also answers false, so the caller cannot tell
    // "has not withdrawn" from "could not ask".
    const auto read = [done](const JsonView& data) { return Answer(done, data["res"].Integer() == 1); };
    Transport().Post(URL_IS_USER_WITHDRAW, BodyOf(userid), DataReader(read, Answer(done, false)));
}

void GameCashNetwork::GetCashConfig(Delegate<void(bool, const std::string&, const std::string&)> done,
                                    std::string_view key) {
    // The answer comes after this call has returned, when the text behind the view may be gone, so
    // the closures keep a copy.
    const std::string name(key);
    const auto read = [done, name](const CashReply& reply) {
        const std::optional<std::string> value = reply.Data()["value"].Text();
        return value ? Answer(done, true, name, *value) : nullptr;
    };
    Transport().Get(URL_USER_CONFIG, Format("app_id={0}&app_ver={1}&key={2}", AppID(), GameVersion::VersionCode, key),
                    {read, Answer(done, false, name, ""), name});
}

void GameCashNetwork::GetServerTime(Delegate<void(bool, int64_t, const std::any&)> done, std::any context) {
    // The failure must be built before the next statement moves the context away; after that it
    // would hold an emptied one.
    Action fail = Answer(done, false, 0, context);
    const auto read = [done, context = std::move(context), fail](const JsonView& data) {
        const JsonView seconds = data["servertime"];
        // A missing time gets the failure answer directly. A time that is there but is no integer
        // throws below instead, which treats it as a malformed reply.
        if (!seconds.Exists())
            return fail;
        if (!seconds.Integer())
            throw std::invalid_argument("the server's time is not an integer");
        return Answer(done, true, seconds.As<int64_t>(), context);
    };
    Transport().Get(URL_SERVER_TIME, {}, DataReader(read, fail));
}

void GameCashNetwork::PostUserData(Delegate<void(bool)> done, int userid, const UserData& ud) {
    std::vector<UserDataEntry> entries;
    for (const auto& [key, value] : ud)
        entries.push_back({key, value});
    // A reply with data is not yet a success: an effect of 0 is answered with false.
    const auto read = [done](const JsonView& data) { return Answer(done, EffectOf(data) > 0); };
    Transport().Post(URL_POST_USER_DATA, BodyOf(userid).Add("data", entries), DataReader(read, Answer(done, false)));
}

void GameCashNetwork::QueryUserData(Delegate<void(bool, const UserDataKeys&, const UserData*)> done, int userid,
                                    const UserDataKeys& keys) {
    const auto read = [done, keys](const CashReply& reply) -> Action {
        // The entries lie two levels deep, in a "data" inside the reply's own data.
        const JsonView entries = reply.Data()["data"];
        // The extra log line is for a reply that has data but no entries in it. Without any outer
        // data, the null Action alone marks the failure.
        if (!entries.Exists()) {
            if (reply.Data().HasValue())
                reply.LogFailure(
                    "get user data fail, not found the first data (httpCode:{0} responseText:{1} json:{2}");
            return nullptr;
        }
        if (!entries.IsArray())
            reply.LogFailure("get user data fail, content data not is array (httpCode:{0} responseText:{1} json:{2}");
        // The closure owns the map, since done receives its address. Entries that are no array
        // count as no data, so done then gets true with an empty map.
        return [done, keys, ud = entries.IsArray() ? ReadUserData(entries) : UserData()] { done(true, keys, &ud); };
    };
    Transport().Post(URL_GET_USER_DATA, BodyOf(userid).Add("key", keys), {read, Answer(done, false, keys, nullptr)});
}

void GameCashNetwork::QueryShuMengCheckData(Delegate<void(bool, int)> done, std::string_view did) {
    const auto receive = [done](bool ok, int /*code*/, const std::string& text) {
        JsonView root;
        // This reply does not pass through a CashReader, so the text is parsed under a guard here.
        // A failed request and unreadable JSON give the same answer, false with -1.
        if (!ok || !Logger::Guard([&] { root = JsonView::Parse(text); }))
            return done(false, -1);
        Logger::LogFormat("get shumeng data(json:{0} )", root.HasValue() ? text : "[null]");
        if (const std::optional<int> deviceType = root["device_type"].Integer())
            done(true, *deviceType);
    };
    const Url::Fields query{
        {"protocol", "2"}, {"did", std::string(did)}, {"pkg", std::string(GameVersion::PackageName)}};
    HttpRequest::Instance()->Get(ServerAddresses::Instance().risk + "/q", receive, Url::Query(query, EHexCase::Lower),
                                 {}, kRiskTimeoutSeconds);
}

} // namespace qv
