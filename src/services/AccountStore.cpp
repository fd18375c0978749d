/*
 * Keeps the accounts of the local cash server, and all that hangs on them, in an SQLite database.
 * Each method is one statement or two with bound values, and rows come back through a small reader
 * that takes columns by position. Duplicates are caught by the tables' keys and not by lookups
 * here. Calls that must succeed or fail together belong inside one transaction from Begin().
 */
#include "services/AccountStore.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr const char* kSchema = R"(
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS accounts(
        id INTEGER PRIMARY KEY AUTOINCREMENT, created_at INTEGER, login_at INTEGER, device_id TEXT, openid TEXT,
        did TEXT, af_status TEXT, points INTEGER, total_points INTEGER, tickets INTEGER, total_tickets INTEGER,
        video_count INTEGER, coin INTEGER);
    CREATE TABLE IF NOT EXISTS user_data(
        user INTEGER REFERENCES accounts ON DELETE CASCADE, key TEXT, value TEXT, PRIMARY KEY(user, key));
    CREATE TABLE IF NOT EXISTS impressions(
        user INTEGER REFERENCES accounts ON DELETE CASCADE, id TEXT PRIMARY KEY, points INTEGER, created_at INTEGER);
    CREATE TABLE IF NOT EXISTS claims(
        user INTEGER REFERENCES accounts ON DELETE CASCADE, reward INTEGER, points INTEGER, tickets INTEGER,
        PRIMARY KEY(user, reward));
    CREATE TABLE IF NOT EXISTS withdrawals(
        id INTEGER PRIMARY KEY AUTOINCREMENT, created_at INTEGER, paid_at INTEGER, kind INTEGER, row_id INTEGER,
        points INTEGER, balance_before INTEGER, video_count INTEGER, platform INTEGER, money_type INTEGER,
        user INTEGER REFERENCES accounts ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS sign_ins(
        id INTEGER PRIMARY KEY, created_at INTEGER, updated_at INTEGER, level INTEGER, days INTEGER,
        user INTEGER REFERENCES accounts ON DELETE CASCADE, UNIQUE(user, level));
)";

/// Reads a row's columns in turn. A braced list evaluates from left to right, so it can fill a record.
class Columns {
public:
    explicit Columns(const SqlRow& row) : m_pRow(row) {}

    // Each call moves on one column, so calls must follow the order of the SELECT. Reading past
    // the last column throws, and so does a value of another type, NULL included.
    int64_t Integer() { return std::get<int64_t>(m_pRow.at(m_nNext++)); }
    std::string Text() { return std::get<std::string>(m_pRow.at(m_nNext++)); }

private:
    // Only a reference, so the row has to outlive the reader.
    const SqlRow& m_pRow;
    size_t m_nNext = 0;
};

} // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : m_pDatabase(file) {
    m_pDatabase.Execute(kSchema);
}

// The insert sets nothing but the time, leaving the other columns NULL, which Columns cannot read.
// Save then writes the record's defaults over them, so the two steps belong together.
Account AccountStore::Create(int64_t now) {
    const auto rows = m_pDatabase.Run("INSERT INTO accounts(created_at) VALUES(?) RETURNING id", {now});
    Account account{.id = static_cast<int>(Columns(rows.at(0)).Integer()), .createdAt = now};
    Save(account);
    return account;
}

// Writes the whole record except id and creation time, so a stale copy overwrites newer values. An
// id that no longer exists changes nothing.
void AccountStore::Save(const Account& account) {
    m_pDatabase.Run("UPDATE accounts SET login_at = ?, device_id = ?, openid = ?, did = ?, af_status = ?, points = ?, "
                    "total_points = ?, tickets = ?, total_tickets = ?, video_count = ?, coin = ? WHERE id = ?",
                    {account.loginAt, account.deviceId, account.openId, account.did, account.afStatus, account.points,
                     account.totalPoints, account.tickets, account.totalTickets, account.videoCount, account.coin,
                     account.id});
}

void AccountStore::Delete(int userId) {
    // The cascades in the schema remove the player's rows from the other tables.
    m_pDatabase.Run("DELETE FROM accounts WHERE id = ?", {userId});
}

std::optional<Account> AccountStore::Find(int64_t userId) {
    return FindWhere("id", userId);
}

std::optional<Account> AccountStore::FindByOpenId(const std::string& openId) {
    return FindWhere("openid", openId);
}

std::optional<Account> AccountStore::FindByDevice(const std::string& deviceId) {
    return FindWhere("device_id", deviceId);
}

// A column name cannot be a bound parameter, so it is put into the text and has to be a literal
// from this file; the value is bound. Several accounts may match, for example on one device. The
// latest login wins, and on a tie the higher id.
std::optional<Account> AccountStore::FindWhere(const char* column, const SqlValue& value) {
    const auto statement = fmt::format("SELECT * FROM accounts WHERE {} = ? ORDER BY login_at DESC, id DESC", column);
    const auto rows = m_pDatabase.Run(statement.c_str(), {value});
    if (rows.empty())
        return std::nullopt;
    Columns next(rows.front());
    // The initializers run in the order written, so this list has to match both the table's
    // columns and the fields of Account.
    return Account{.id = static_cast<int>(next.Integer()),
                   .createdAt = next.Integer(),
                   .loginAt = next.Integer(),
                   .deviceId = next.Text(),
                   .openId = next.Text(),
                   .did = next.Text(),
                   .afStatus = next.Text(),
                   .points = next.Integer(),
                   .totalPoints = next.Integer(),
                   .tickets = next.Integer(),
                   .totalTickets = next.Integer(),
                   .videoCount = next.Integer(),
                   .coin = next.Integer()};
}

std::map<std::string, std::string> AccountStore::UserData(int userId) {
    std::map<std::string, std::string> values;
    for (const SqlRow& row : m_pDatabase.Run("SELECT key, value FROM user_data WHERE user = ?", {userId})) {
        Columns next(row);
        // The braces guarantee that the key is read before the value; as arguments in parentheses
        // the two calls could run in either order.
        values.insert(std::pair{next.Text(), next.Text()});
    }
    return values;
}

void AccountStore::SetUserData(int userId, const std::string& key, const std::string& value) {
    // The key is (user, key), so an existing value is replaced and a new one added.
    m_pDatabase.Run("REPLACE INTO user_data VALUES(?, ?, ?)", {userId, key, value});
}

void AccountStore::EraseUserData(int userId, const std::string& key) {
    m_pDatabase.Run("DELETE FROM user_data WHERE user = ? AND key = ?", {userId, key});
}

// RETURNING yields a row only if one was inserted, so a repeated id gives an empty result and
// false, and the points booked first stand. The id alone is the key: an impression booked for one
// player is refused for every other player as well.
bool AccountStore::AddImpression(int userId, const std::string& impressionId, int64_t points, int64_t now) {
    const char* statement = "INSERT OR IGNORE INTO impressions VALUES(?, ?, ?, ?) RETURNING id";
    return !m_pDatabase.Run(statement, {userId, impressionId, points, now}).empty();
}

// The start is inclusive. An aggregate gives one row even when nothing matches, but its sum is
// then NULL, which ifnull turns into 0.
VideoTotals AccountStore::VideosSince(int userId, int64_t since) {
    const auto rows = m_pDatabase.Run(
        "SELECT count(*), ifnull(sum(points), 0) FROM impressions WHERE user = ? AND created_at >= ?", {userId, since});
    Columns next(rows.at(0));
    return {.count = next.Integer(), .points = next.Integer()};
}

// No value means not claimed yet, which differs from a claim that paid 0.
std::optional<Payment> AccountStore::FindClaim(int userId, int64_t rewardId) {
    const auto rows =
        m_pDatabase.Run("SELECT points, tickets FROM claims WHERE user = ? AND reward = ?", {userId, rewardId});
    if (rows.empty())
        return std::nullopt;
    Columns next(rows.front());
    return Payment{.points = next.Integer(), .tickets = next.Integer()};
}

void AccountStore::AddClaim(int userId, int64_t rewardId, Payment payment) {
    // A plain INSERT: a second claim of the same reward by the same player breaks the primary key
    // and fails, so look with FindClaim first.
    m_pDatabase.Run("INSERT INTO claims VALUES(?, ?, ?, ?)", {userId, rewardId, payment.points, payment.tickets});
}

std::vector<Withdrawal> AccountStore::Withdrawals(int userId) {
    std::vector<Withdrawal> withdrawals;
    // Ids grow with each insert, so sorting by them gives the oldest first. The user column comes
    // last and is left unread.
    for (const SqlRow& row : m_pDatabase.Run("SELECT * FROM withdrawals WHERE user = ? ORDER BY id", {userId})) {
        Columns next(row);
        withdrawals.push_back({.id = next.Integer(),
                               .createdAt = next.Integer(),
                               .paidAt = next.Integer(),
                               .kind = next.Integer(),
                               .rowId = next.Integer(),
                               .points = next.Integer(),
                               .balanceBefore = next.Integer(),
                               .videoCount = next.Integer(),
                               .platform = next.Integer(),
                               .moneyType = next.Integer()});
    }
    return withdrawals;
}

void AccountStore::AddWithdrawal(int userId, const Withdrawal& withdrawal) {
    // NULL lets SQLite assign the id, so the one in the record is ignored.
    m_pDatabase.Run("INSERT INTO withdrawals VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {withdrawal.createdAt, withdrawal.paidAt, withdrawal.kind, withdrawal.rowId, withdrawal.points,
                     withdrawal.balanceBefore, withdrawal.videoCount, withdrawal.platform, withdrawal.moneyType,
                     userId});
}

std::vector<SignIn> AccountStore::SignIns(int userId) {
    std::vector<SignIn> signIns;
    for (const SqlRow& row : m_pDatabase.Run("SELECT * FROM sign_ins WHERE user = ? ORDER BY id", {userId})) {
        Columns next(row);
        signIns.push_back({.id = next.Integer(),
                           .createdAt = next.Integer(),
                           .updatedAt = next.Integer(),
                           .level = next.Integer(),
                           .days = next.Integer()});
    }
    return signIns;
}

// Days are replaced, not added up. A first call for level 2 with 1 day at time 100 stores 100 as
// both times. A call with 2 days at time 200 meets the UNIQUE(user, level) rule and updates that
// row to 2 days and 200, keeping its id and its creation time of 100.
void AccountStore::SetSignIn(int userId, int64_t level, int64_t days, int64_t now) {
    m_pDatabase.Run("INSERT INTO sign_ins VALUES(NULL, ?1, ?1, ?2, ?3, ?4) "
                    "ON CONFLICT(user, level) DO UPDATE SET updated_at = ?1, days = ?3",
                    {now, level, days, userId});
}

} // namespace qv
