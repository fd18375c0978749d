#pragma once

#include "services/AccountStore.h"
#include "services/WeChatService.h"

#include <random>

namespace qv {

/// The rules of the local cash server: its sixteen paths, between a decrypted request and an answer not yet sealed.
/// Every amount comes from its own content, never from the request.
class CashService {
public:
    CashService(const ServiceOptions& options, const ServiceContent& content, AccountStore& store,
                const WeChatService& weChat);

    /// Runs one request as one transaction and gives its envelope; none for an unknown path. `text` is the JSON body,
    /// or for "/user/config" the key.
    std::optional<std::string> Serve(const std::string& path, const std::string& text, ServiceTime now);

    int DeviceType() const { return m_nDeviceType; }
    void SetDeviceType(int deviceType) { m_nDeviceType = deviceType; }

    static void Pay(Account& account, Payment payment);

private:
    using Json = wire::Json;
    /// Gives the answer's "data". What it changes in the account is saved afterwards.
    using Operation = Json (CashService::*)(Account& account, const Json& request);

    struct WithdrawalRow;

    std::optional<Json> Run(const std::string& path, const std::string& text);
    Json RunForUser(Operation operation, const Json& request);
    Json ParseRequest(const std::string& text) const;

    Json Config(const std::string& key) const;
    Json Login(const Json& request);
    std::optional<Account> AccountOfLogin(const std::string& deviceId, const std::string& openId);
    Json UserInfo(const Account& account);
    Json Paid(bool valid, Payment payment, const Account& account);
    int64_t VideoPoints(const Account& account);
    int64_t StartOfDay() const;

    Json UpdateUserInfo(Account& account, const Json& request);
    Json ResetUser(Account& account, const Json& request);
    Json SetUserData(Account& account, const Json& request);
    Json GetUserData(Account& account, const Json& request);
    Json SetActivity(Account& account, const Json& request);
    Json GetActivity(Account& account, const Json& request);
    Json CheckImpression(Account& account, const Json& request);
    Json ClaimReward(Account& account, const Json& request);

    // These are in CashServiceWithdrawals.cpp.
    Json WithdrawRow(Account& account, const Json& request);
    Json WithdrawAmount(Account& account, const Json& request);
    Json ListWithdrawals(Account& account, const Json& request);
    Json ListRows(Account& account, const Json& request);
    Json HasWithdrawn(Account& account, const Json& request);
    std::vector<WithdrawalRow> Rows(int64_t kind) const;
    Json Book(Account& account, Withdrawal withdrawal, int64_t price, bool paidAtOnce);
    Json Accepted(const Account& account, const Withdrawal& withdrawal);

    int m_nAppId;
    const ServiceContent& m_pContent;
    AccountStore& m_pStore;
    const WeChatService& m_pWeChat;
    std::mt19937_64 m_pRandom;
    int m_nDeviceType = 0;
    /// The time of the request being served.
    ServiceTime m_pNow;
};

} // namespace qv
