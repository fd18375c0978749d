/*
 * Answers the cash paths from the account store and the loaded content, wrapping the result in a
 * success or refusal envelope. Serve opens a transaction and calls Run, which picks the path; for
 * most paths RunForUser then loads the account, lends it to the operation and saves it afterwards.
 * Operations therefore change the struct and leave its saving to their caller, while Login, which
 * may create an account, saves for itself. A refusal thrown at any depth ends in Serve, with the
 * transaction left uncommitted. The request's time is kept in m_pNow for everything that runs
 * below Serve.
 */
#include "services/CashService.h"

#include <nlohmann/json.hpp>

namespace qv {

using namespace wire;

namespace {

// With this "platform" a login must bring an openid and a token that matches it; with another
// value the device alone decides the account.
constexpr int kWeChatPlatform = 1;
constexpr int64_t kDaySeconds = 24 * 3600;

/// The account's own numbers that a reset may name, beside the mirrored keys.
constexpr std::pair<std::string_view, int64_t Account::*> kResettable[] = {
    {"money", &Account::points},        {"total_money", &Account::totalPoints},
    {"max_money", &Account::tickets},   {"total_max_money", &Account::totalTickets},
    {"rv_count", &Account::videoCount}, {"coin", &Account::coin},
};

// Refuses the request on an empty text too, so callers can use the result without testing it.
std::string RequiredText(const Json& object, const char* name) {
    std::string text = Text(object, name);
    if (text.empty())
        throw Refusal(ERefusal::BadParameters, std::string(name) + " is missing");
    return text;
}

// An empty text leaves the field as it was, so a request cannot blank a stored value this way.
void TakeIfSent(std::string& field, const Json& request, const char* name) {
    if (std::string text = Text(request, name); !text.empty())
        field = std::move(text);
}

} // namespace

// The content, the store and the WeChat service are held by reference: they must outlive this
// object, and a change to the content shows in the next request. A given seed repeats the same
// draws as long as the requests come in the same order.
CashService::CashService(const ServiceOptions& options, const ServiceContent& content, AccountStore& store,
                         const WeChatService& weChat)
    : m_nAppId(options.keys.appId), m_pContent(content), m_pStore(store), m_pWeChat(weChat),
      m_pRandom(options.randomSeed) {}

// The time and the random engine are members without a lock, so the caller must let in one request
// at a time.
std::optional<std::string> CashService::Serve(const std::string& path, const std::string& text, ServiceTime now) {
    m_pNow = now;
    try {
        Transaction transaction = m_pStore.Begin();
        std::optional<Json> data = Run(path, text);
        // An unknown path leaves without a commit, and the caller gets no envelope at all, which
        // is different from a refusal.
        if (!data)
            return std::nullopt;
        // The envelope is built before the commit, so that an exception while building it leaves
        // nothing committed.
        std::string answer = Success(std::move(*data));
        transaction.Commit();
        return answer;
    } catch (const Refusal& refusal) {
        // By now the unwinding has destroyed the transaction without a commit. Exceptions of other
        // types pass through to the caller.
        return Refused(static_cast<int>(refusal.reason), refusal.what());
    } catch (const DatabaseError& error) {
        return Refused(static_cast<int>(ERefusal::ServerError), error.what());
    }
}

// Raises the balance and the lifetime total together, while a withdrawal lowers the balance alone.
// A balance of 100 with a total of 500 becomes 130 and 530 after 30 points, then 80 and 530 after
// a withdrawal of 50. The caller has to save the account.
void CashService::Pay(Account& account, Payment payment) {
    account.points += payment.points;
    account.totalPoints += payment.points;
    account.tickets += payment.tickets;
    account.totalTickets += payment.tickets;
}

std::optional<Json> CashService::Run(const std::string& path, const std::string& text) {
    static constexpr std::pair<std::string_view, Operation> kOperations[] = {
        {"/update/userinfo", &CashService::UpdateUserInfo},
        {"/reset/user", &CashService::ResetUser},
        {"/user/data", &CashService::SetUserData},
        {"/get/userdata", &CashService::GetUserData},
        {"/set/useractivity", &CashService::SetActivity},
        {"/get/useractivity", &CashService::GetActivity},
        {"/check/imp_callback", &CashService::CheckImpression},
        {"/get/server_reward", &CashService::ClaimReward},
        {"/set/withdraw", &CashService::WithdrawRow},
        {"/set/userwithdraw", &CashService::WithdrawAmount},
        {"/get/userwithdraw", &CashService::ListWithdrawals},
        {"/withdraw/list", &CashService::ListRows},
        {"/is/userwithdraw", &CashService::HasWithdrawn},
    };
    // These three paths stay out of the table because they have no loaded account to work on. This
    // one does not even parse the body, so it works with an empty one.
    if (path == "/get/servertime")
        return Json{{"servertime", m_pNow.epochSeconds}};
    if (path == "/user/config")
        return Config(text);
    if (path == "/user/login")
        return Login(ParseRequest(text));
    for (const auto& [served, operation] : kOperations) {
        // The body is parsed after the match, so an unknown path with a broken body still counts
        // as unknown and not as a refusal.
        if (path == served)
            return RunForUser(operation, ParseRequest(text));
    }
    return std::nullopt;
}

Json CashService::RunForUser(Operation operation, const Json& request) {
    std::optional<Account> account = m_pStore.Find(Integer(request, "user_id"));
    if (!account)
        throw Refusal(ERefusal::UnknownUser, "no such user");
    // The operation works on this local copy. If it throws, the save below is skipped.
    Json data = (this->*operation)(*account, request);
    m_pStore.Save(*account);
    return data;
}

Json CashService::ParseRequest(const std::string& text) const {
    // With exceptions off, malformed text gives a discarded value, which is no object; it is
    // refused in the same way as valid JSON such as "[1]".
    Json request = Json::parse(text, nullptr, false);
    if (!request.is_object())
        throw Refusal(ERefusal::BadParameters, "the body is not a JSON object");
    if (Integer(request, "app_id") != m_nAppId)
        throw Refusal(ERefusal::WrongAppId, "wrong app_id");
    return request;
}

Json CashService::Config(const std::string& key) const {
    const auto found = m_pContent.config.find(key);
    if (found == m_pContent.config.end())
        throw Refusal(ERefusal::UnknownConfig, "no such key");
    // The value goes out as the stored string, so a configuration that is itself JSON arrives as
    // text inside JSON.
    return {{"key", key}, {"value", found->second}};
}

Json CashService::Login(const Json& request) {
    const std::string deviceId = RequiredText(request, "device_id");
    std::string openId;
    if (Integer(request, "platform") == kWeChatPlatform) {
        openId = RequiredText(request, "openid");
        // Checked before the store is asked, so a wrong token neither finds nor creates an
        // account.
        if (!m_pWeChat.IsAccessTokenOf(Text(request, "token"), openId))
            throw Refusal(ERefusal::WrongOpenId, "the token is not this openid's");
    }

    // Kept apart from the working copy because "is_register" below still has to tell whether the
    // account existed before.
    const std::optional<Account> known = AccountOfLogin(deviceId, openId);
    Account account = known ? *known : m_pStore.Create(m_pNow.epochSeconds);
    account.loginAt = m_pNow.epochSeconds;
    account.deviceId = deviceId;
    // A login by device alone keeps the WeChat account that was bound earlier.
    if (!openId.empty())
        account.openId = openId;
    TakeIfSent(account.did, request, "did");
    m_pStore.Save(account);

    Json data = UserInfo(account);
    data.update({{"created_at", account.createdAt},
                 {"update_at", account.loginAt},
                 {"login_at", account.loginAt},
                 {"device_id", account.deviceId},
                 {"openid", account.openId},
                 {"app_id", m_nAppId},
                 {"app_version", Text(request, "app_version")},
                 {"coin", account.coin},
                 {"is_register", known ? 0 : 1},
                 {"did", account.did}});
    return data;
}

/// A WeChat login finds its account from any device. The first one takes over the device's, unless that is somebody's.
std::optional<Account> CashService::AccountOfLogin(const std::string& deviceId, const std::string& openId) {
    std::optional<Account> ofDevice = m_pStore.FindByDevice(deviceId);
    if (openId.empty())
        return ofDevice;
    // The openid's own account wins over the one found by the device; Login then moves it to this
    // device.
    if (std::optional<Account> bound = m_pStore.FindByOpenId(openId))
        return bound;
    // If the device's account is already bound to openid A and an unknown openid B logs in, the
    // result is none and Login creates an account for B. If it is unbound, it is returned and
    // Login binds B to it.
    return ofDevice && ofDevice->openId.empty() ? ofDevice : std::nullopt;
}

// Reads the balances from the struct and not from the saved row, so callers must have made their
// changes to it first.
Json CashService::UserInfo(const Account& account) {
    const VideoTotals today = m_pStore.VideosSince(account.id, StartOfDay());
    return {{"ID", account.id},
            {"money", ToYuan(account.points)},
            {"total_money", ToYuan(account.totalPoints)},
            {"rv_count", account.videoCount},
            {"daily_count", today.count},
            {"daily_amount", ToYuan(today.points)},
            {"max_money", ToYuan(account.tickets)},
            {"total_max_money", ToYuan(account.totalTickets)},
            {"device_type", m_nDeviceType}};
}

// "money" and "max_money" are this payment alone; the balances after it are in "user_info", so Pay
// has to come before this call.
Json CashService::Paid(bool valid, Payment payment, const Account& account) {
    return {{"isValid", valid},
            {"money", ToYuan(payment.points)},
            {"max_money", ToYuan(payment.tickets)},
            {"user_info", UserInfo(account)}};
}

int64_t CashService::VideoPoints(const Account& account) {
    VideoTier tier;
    // The last tier reached wins, so the list must ascend by fromPoints: with tiers from 0, 100
    // and 500, a total of 120 gives the second. The lifetime total is compared, so a withdrawal
    // does not move the player back a tier.
    for (const VideoTier& reached : m_pContent.videoTiers) {
        if (reached.fromPoints <= account.totalPoints)
            tier = reached;
    }
    // Both ends can be drawn, and the least must not exceed the most.
    return std::uniform_int_distribution(tier.leastPoints, tier.mostPoints)(m_pRandom);
}

int64_t CashService::StartOfDay() const {
    // Shifts to local time to find the seconds since midnight, then takes them from the unshifted
    // time. At 100000 with an offset of 28800, 128800 % 86400 is 42400, so the day began at 57600,
    // which is 86400 in local time.
    return m_pNow.epochSeconds - (m_pNow.epochSeconds + m_pNow.utcOffsetSeconds) % kDaySeconds;
}

/// The request's "money" and "rv_count" are ignored: the server counts these itself.
Json CashService::UpdateUserInfo(Account& account, const Json& request) {
    TakeIfSent(account.did, request, "did");
    TakeIfSent(account.afStatus, request, "af_status");
    // Tested by presence and not by value, so that a coin count of 0 can be stored.
    if (request.contains("coin"))
        account.coin = Integer(request, "coin");
    return {{"effect", 1}, {"user_info", UserInfo(account)}};
}

/// Without "params" the user is deleted; with them, only those numbers and mirrored keys are.
Json CashService::ResetUser(Account& account, const Json& request) {
    // Comes before any deletion, so a request from another device changes nothing.
    if (Text(request, "device_id") != account.deviceId)
        throw Refusal(ERefusal::UnknownUser, "the user is not on this device");
    // A "params" that is sent but empty still counts as present and does not delete the user.
    if (!request.contains("params"))
        m_pStore.Delete(account.id);
    for (const std::string& key : Texts(request, "params")) {
        m_pStore.EraseUserData(account.id, key);
        // A name may stand for a mirrored key and a number at once, so both are cleared. Naming
        // "money" leaves "total_money" as it is.
        for (const auto& [name, number] : kResettable) {
            if (key == name)
                account.*number = 0;
        }
    }
    return {{"effect", 1}};
}

Json CashService::SetUserData(Account& account, const Json& request) {
    const Json entries = List(request, "data");
    // An entry without a key refuses the whole request, and the entries written before it stay
    // uncommitted. An empty value is accepted.
    for (const Json& entry : entries)
        m_pStore.SetUserData(account.id, RequiredText(entry, "data_k"), Text(entry, "data_v"));
    return {{"effect", entries.size()}};
}

Json CashService::GetUserData(Account& account, const Json& request) {
    const std::map<std::string, std::string> stored = m_pStore.UserData(account.id);
    Json entries = Json::array();
    // The answer follows the order of the request and leaves out keys that are not stored.
    for (const std::string& key : Texts(request, "key")) {
        if (const auto found = stored.find(key); found != stored.end())
            entries.push_back({{"data_k", key}, {"data_v", found->second}});
    }
    return {{"data", entries}};
}

Json CashService::SetActivity(Account& account, const Json& request) {
    const int64_t days = Integer(request, "days");
    m_pStore.SetSignIn(account.id, Integer(request, "level"), days, m_pNow.epochSeconds);
    return {{"days", days}};
}

Json CashService::GetActivity(Account& account, const Json&) {
    // Made an array at once, since a default value would go out as null when there are no
    // sign-ins.
    Json list = Json::array();
    for (const SignIn& signIn : m_pStore.SignIns(account.id)) {
        list.push_back({{"id", signIn.id},
                        {"created_at", signIn.createdAt},
                        {"updated_at", signIn.updatedAt},
                        {"uid", account.id},
                        {"app_id", m_nAppId},
                        {"level", signIn.level},
                        {"days", signIn.days}});
    }
    return list;
}

/// The user inside the impression's id is not compared: the first video of a run is loaded before the login.
Json CashService::CheckImpression(Account& account, const Json& request) {
    const std::string impressionId = Text(request, "uniq_id");
    const bool paysCash = Integer(request, "is_money") != 0 && Integer(request, "rv_money_type") == 0;
    // A video that pays no cash goes on with 0 points: it is still recorded and counted.
    const Payment payment{.points = paysCash ? VideoPoints(account) : 0};
    // The points are drawn first because the stored impression carries them. When the store does
    // not take the impression, nothing is paid or counted and the answer says invalid.
    if (impressionId.empty() || !m_pStore.AddImpression(account.id, impressionId, payment.points, m_pNow.epochSeconds))
        return Paid(false, {}, account);
    ++account.videoCount;
    Pay(account, payment);
    return Paid(true, payment, account);
}

/// A repeat is answered like the first claim, whose answer may have been lost.
Json CashService::ClaimReward(Account& account, const Json& request) {
    const int64_t rewardId = Integer(request, "red_envelope_id");
    // Looked up before the content, so a claim is still answered after its reward has left the
    // content. Nothing is paid again, and "user_info" shows the account as it is now.
    if (const std::optional<Payment> earlier = m_pStore.FindClaim(account.id, rewardId))
        return Paid(true, *earlier, account);
    const auto reward = m_pContent.rewards.find(rewardId);
    if (reward == m_pContent.rewards.end())
        return Paid(false, {}, account);
    // The claim and the raised balance, which RunForUser saves, share one transaction, so neither
    // is committed without the other.
    m_pStore.AddClaim(account.id, rewardId, reward->second);
    Pay(account, reward->second);
    return Paid(true, reward->second, account);
}

} // namespace qv
