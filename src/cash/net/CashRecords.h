/*
 * Gives the cash protocol its number codes and its plain data records, which start at zero or
 * empty. Each record carries a static `Fields` that shows a visitor the wire name and the member
 * pointer of every member, so one generic reader or writer can serve all the records. The codes
 * are scoped enums, but the records keep them as plain ints, so code that compares the two must
 * cast. Nothing here checks a value, and a member that nobody sets keeps its default.
 */
#pragma once

// The records and codes of the cash server's protocol. Fields bear their names on the wire; amounts are yuan, and
// times are seconds since the epoch.

#include <string>

namespace qv {

// Only the first number is written out and the rest follow by counting: FIX_VALUE is 2, RAND_VALUE
// 3, FORMULA_VALUE 4 and TIMES_LIMIT 5. A name inserted in the middle would shift the later ones
// and break the agreement with the server.
enum class ServerRewardType { NEWER = 1, FIX_VALUE, RAND_VALUE, FORMULA_VALUE, TIMES_LIMIT };
/// The daily red-packet withdrawals, and the gold steps.
enum class EWithdrawKind { TYPE = 1, STEP };
// Counts from 0, so a platform field that was never set reads as WECHAT.
enum class EWithdrawPlatform { WECHAT = 0, ALIPAY };
/// What `GameCashNetwork::UserWithDraw` draws on.
enum class EWdType { BALANCE = 1, GOLD, NEWER };
// 0 is a real choice here too: a money type that was never set reads as ALL.
enum class EWithdrawMoneyType { ALL = 0, BIG, SMALL };
// Starts at 1, so the default 0 of `GameCashUserWithdraw::status` matches none of these.
enum class EWdStatus { DOING = 1, DONE, REFUSE, FAILURE };
// NORMAL is 1, so an untouched `cheat_status` of 0 is neither normal nor dubious.
enum class ECheatStatus { NORMAL = 1, DUBIOUS };

/// The account, as a login gives it.
struct GameCashLoginData {
    // In capitals here and in `ServerUserInfo`, while the other records use "id".
    int ID = 0;
    int created_at = 0;
    // Spelled without the "d" that `updated_at` has in the withdrawal and sign-in records; the two
    // names are not interchangeable.
    int update_at = 0;
    int login_at = 0;
    std::string name;
    std::string avatar_url;
    std::string invite_code;
    std::string device_id;
    std::string thirdparty_token; ///< Never to be logged.
    std::string openid;
    std::string country;
    std::string adid;
    int app_id = 0;
    std::string app_version;
    int coin = 0;
    // Single precision keeps about seven significant digits, and many decimal amounts only nearly:
    // 0.3 is held as about 0.300000012. Compare amounts with a small tolerance, not for equality.
    float money = 0; ///< The cash balance.
    int rv_count = 0;
    int is_register = 0;
    float total_money = 0; ///< All the cash ever earned.
    int daily_count = 0;
    float daily_amount = 0;
    std::string did;
    int device_type = 0; ///< 0 is an ordinary device.
    int black_time = 0;
    int black_type = 0;
    float rv_revenue = 0;
    float max_money = 0;       ///< The ticket balance.
    float total_max_money = 0; ///< All the tickets ever earned.

    // Calls `field` once for each member, in the order of declaration, with a member pointer and
    // not a value. No object is needed: the visitor applies the pointer to its own, as in
    // `record.*member`. It must accept pointers to int, float and std::string members. A member
    // added to the struct has to be added here as well, or visitors will not see it.
    static void Fields(auto&& field) {
        field("ID", &GameCashLoginData::ID);
        field("created_at", &GameCashLoginData::created_at);
        field("update_at", &GameCashLoginData::update_at);
        field("login_at", &GameCashLoginData::login_at);
        field("name", &GameCashLoginData::name);
        field("avatar_url", &GameCashLoginData::avatar_url);
        field("invite_code", &GameCashLoginData::invite_code);
        field("device_id", &GameCashLoginData::device_id);
        // The token is visited like the other members, so a text written through this list would
        // contain it.
        field("thirdparty_token", &GameCashLoginData::thirdparty_token);
        field("openid", &GameCashLoginData::openid);
        field("country", &GameCashLoginData::country);
        field("adid", &GameCashLoginData::adid);
        field("app_id", &GameCashLoginData::app_id);
        field("app_version", &GameCashLoginData::app_version);
        field("coin", &GameCashLoginData::coin);
        field("money", &GameCashLoginData::money);
        field("rv_count", &GameCashLoginData::rv_count);
        field("is_register", &GameCashLoginData::is_register);
        field("total_money", &GameCashLoginData::total_money);
        field("daily_count", &GameCashLoginData::daily_count);
        field("daily_amount", &GameCashLoginData::daily_amount);
        field("did", &GameCashLoginData::did);
        field("device_type", &GameCashLoginData::device_type);
        field("black_time", &GameCashLoginData::black_time);
        field("black_type", &GameCashLoginData::black_type);
        field("rv_revenue", &GameCashLoginData::rv_revenue);
        field("max_money", &GameCashLoginData::max_money);
        field("total_max_money", &GameCashLoginData::total_max_money);
    }
};

/// The account's numbers after a reward or a withdrawal; see `GameCashLoginData`.
struct ServerUserInfo {
    // These members have the same names and types as in the login record, so they can be copied
    // over one by one. `coin` is not among them and cannot be refreshed from here.
    int ID = 0;
    float money = 0;
    float total_money = 0;
    int rv_count = 0;
    int daily_count = 0;
    float daily_amount = 0;
    float max_money = 0;
    float total_max_money = 0;

    static void Fields(auto&& field) {
        field("ID", &ServerUserInfo::ID);
        field("money", &ServerUserInfo::money);
        field("total_money", &ServerUserInfo::total_money);
        field("rv_count", &ServerUserInfo::rv_count);
        field("daily_count", &ServerUserInfo::daily_count);
        field("daily_amount", &ServerUserInfo::daily_amount);
        field("max_money", &ServerUserInfo::max_money);
        field("total_max_money", &ServerUserInfo::total_max_money);
    }
};

/// One withdrawal that was made.
struct GameCashUserWithdraw {
    int id = 0; ///< -1 in a record that the game made itself.
    int created_at = 0;
    int updated_at = 0;
    int uid = 0;
    int app_id = 0;
    float current_value = 0; ///< The balance when it was made.
    int rv_count = 0;
    int wd_type = 0;
    float withdraw_value = 0;
    int status = 0;       ///< An `EWdStatus`.
    int cheat_status = 0; ///< An `ECheatStatus`.
    // A text, unlike the creation and update times, which are numbers.
    std::string payment_time;
    int withdraw_platform = 0; ///< An `EWithdrawPlatform`.
    int money_type = 0;        ///< An `EWithdrawMoneyType`.
    int withdraw_conf = 0;     ///< An `EWithdrawKind`.

    // The codes are visited as ints, so a number that the enums do not name can still be held.
    static void Fields(auto&& field) {
        field("id", &GameCashUserWithdraw::id);
        field("created_at", &GameCashUserWithdraw::created_at);
        field("updated_at", &GameCashUserWithdraw::updated_at);
        field("uid", &GameCashUserWithdraw::uid);
        field("app_id", &GameCashUserWithdraw::app_id);
        field("current_value", &GameCashUserWithdraw::current_value);
        field("rv_count", &GameCashUserWithdraw::rv_count);
        field("wd_type", &GameCashUserWithdraw::wd_type);
        field("withdraw_value", &GameCashUserWithdraw::withdraw_value);
        field("status", &GameCashUserWithdraw::status);
        field("cheat_status", &GameCashUserWithdraw::cheat_status);
        field("payment_time", &GameCashUserWithdraw::payment_time);
        field("withdraw_platform", &GameCashUserWithdraw::withdraw_platform);
        field("money_type", &GameCashUserWithdraw::money_type);
        field("withdraw_conf", &GameCashUserWithdraw::withdraw_conf);
    }
};

/// One sign-in.
struct GameCashUserActivity {
    int id = 0;
    int created_at = 0;
    int updated_at = 0;
    int uid = 0;
    int app_id = 0;
    int level = 0;
    int days = 0;

    static void Fields(auto&& field) {
        field("id", &GameCashUserActivity::id);
        field("created_at", &GameCashUserActivity::created_at);
        field("updated_at", &GameCashUserActivity::updated_at);
        field("uid", &GameCashUserActivity::uid);
        field("app_id", &GameCashUserActivity::app_id);
        field("level", &GameCashUserActivity::level);
        field("days", &GameCashUserActivity::days);
    }
};

/// One withdrawal that the server offers.
struct WithDrawAvailable {
    int id = 0;
    int wd_type = 0;
    float withdraw_value = 0;
    int day_count = 0;
    int total_count = 0;

    // `withdraw_value` is the one float among ints, so the visitor must handle both types.
    static void Fields(auto&& field) {
        field("id", &WithDrawAvailable::id);
        field("wd_type", &WithDrawAvailable::wd_type);
        field("withdraw_value", &WithDrawAvailable::withdraw_value);
        field("day_count", &WithDrawAvailable::day_count);
        field("total_count", &WithDrawAvailable::total_count);
    }
};

} // namespace qv
