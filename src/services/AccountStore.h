#pragma once

#include "engine/sqlite/Database.h"
#include "services/Account.h"
#include "services/ServiceContent.h"

#include <optional>

namespace qv {

/// A player's sign-ins at one level.
struct SignIn {
    int64_t id = 0;
    int64_t createdAt = 0;
    int64_t updatedAt = 0;
    int64_t level = 0;
    int64_t days = 0;
};

/// The videos of some span of time, and what they paid.
struct VideoTotals {
    int64_t count = 0;
    int64_t points = 0;
};

/// The local cash server's books. It applies no rule but that nothing is booked twice.
class AccountStore {
public:
    /// The empty path keeps them in memory.
    explicit AccountStore(const std::filesystem::path& file);

    Transaction Begin() { return Transaction(m_pDatabase); }

    /// Ids are never used again, so whatever a deleted player's game still sends reaches nobody.
    Account Create(int64_t now);
    void Save(const Account& account);
    /// With everything that belongs to it.
    void Delete(int userId);
    std::optional<Account> Find(int64_t userId);
    std::optional<Account> FindByOpenId(const std::string& openId);
    /// The one that last logged in from the device.
    std::optional<Account> FindByDevice(const std::string& deviceId);

    std::map<std::string, std::string> UserData(int userId);
    void SetUserData(int userId, const std::string& key, const std::string& value);
    void EraseUserData(int userId, const std::string& key);

    /// False when that impression is already booked.
    bool AddImpression(int userId, const std::string& impressionId, int64_t points, int64_t now);
    VideoTotals VideosSince(int userId, int64_t since);

    std::optional<Payment> FindClaim(int userId, int64_t rewardId);
    void AddClaim(int userId, int64_t rewardId, Payment payment);

    /// Oldest first.
    std::vector<Withdrawal> Withdrawals(int userId);
    void AddWithdrawal(int userId, const Withdrawal& withdrawal);

    std::vector<SignIn> SignIns(int userId);
    void SetSignIn(int userId, int64_t level, int64_t days, int64_t now);

private:
    std::optional<Account> FindWhere(const char* column, const SqlValue& value);

    Database m_pDatabase;
};

} // namespace qv
