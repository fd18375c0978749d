#pragma once

#include "cash/net/CashRecords.h"
#include "core/host/ComponentSingleton.h"
#include "data/state/UserData.h"
#include "events/types/ELoginPlatform.h"

#include <any>
#include <optional>
#include <vector>

namespace qv {

/// The client of the cash server. Every operation returns at once and answers once, on the main thread; the three
/// that may give no answer say so. Nothing is queued or retried. Amounts are yuan and time-outs seconds; a record
/// passed to a callback by pointer is null when there is none, and lasts for the call.
class GameCashNetwork final : public ComponentSingleton<GameCashNetwork> {
public:
    using LoginDone = Delegate<void(bool ok, ELoginPlatform platform, const GameCashLoginData* data)>;
    /// `max_money` is the tickets.
    using RewardDone = Delegate<void(bool valid, double money, double max_money, const ServerUserInfo* info)>;
    /// An effect above 0 is a success. For `code`, see `GameServerError`.
    using WithDrawDone =
        Delegate<void(int effect, int code, const std::string& message, bool paid, const ServerUserInfo* info)>;
    template <class Record>
    using ListDone = Delegate<void(bool ok, int code, const std::vector<Record>& list)>;

    /// Takes the application id and the key from the SDK configuration, in place of the build's. Once, at start-up.
    static void SetAppId();
    static int AppID();

    // The account.

    void Login(LoginDone done, std::string_view did, int timeout);
    void LoginByWeChat(LoginDone done, std::string_view openid, std::string_view token, std::string_view did,
                       int userid, int timeout);
    /// The device type is -1 when the server names none.
    void UploadUserInfo(Delegate<void(int effect, int deviceType)> done, int userid, float money, int rv_count,
                        int coin, std::string_view did, std::string_view afStatus);
    /// Without keys, the user is deleted.
    void ResetUserInfo(Delegate<void(int effect)> done, int userid, const std::optional<UserDataKeys>& clearKeys);
    void SignUserActivity(Delegate<void(bool ok, int level, int days)> done, int userid, int level, int days);
    void ListUserActivity(Delegate<void(bool ok, const std::vector<GameCashUserActivity>& list)> done, int userid);

    // Rewards.

    /// `adid` is the impression's unique id.
    void CheckImpCallBack(RewardDone callback, std::string_view adlocation, int userid, std::string_view adid,
                          double revenve, bool isRewardMoney, int moneyType);
    void GetRewardFromServer(int userid, RewardDone done, ServerRewardType rewardType, int redEnvelopeId,
                             float upmoney);

    // Withdrawals.

    /// `type` is an `EWdType`.
    void UserWithDraw(WithDrawDone done, int userid, int type, float value, std::string_view openid, int level);
    /// `type` is the id of the withdrawal's row; `platform`, `kind` and `moneyType` are the `EWithdraw` codes.
    void WithDraw(WithDrawDone done, int userid, int type, float value, std::string_view openid, int platform, int kind,
                  int moneyType, int position, int level);
    /// These two give no answer to a refusal or to a reply that cannot be read.
    void ListUserWithDraw(ListDone<GameCashUserWithdraw> done, int userid, std::string_view openid, int kind,
                          int moneyType);
    void ListUserAvailableWithDraw(ListDone<WithDrawAvailable> done, int userid, std::string_view openid, int kind);
    void IsHadWithDraw(Delegate<void(bool had)> done, int userid);

    // The configuration, the clock and the mirror of the player's data.

    /// The value is the configuration's own JSON text.
    void GetCashConfig(Delegate<void(bool ok, const std::string& key, const std::string& value)> done,
                       std::string_view key);
    /// Seconds since the epoch. `context` is handed back as it is.
    void GetServerTime(Delegate<void(bool ok, int64_t seconds, const std::any& context)> done, std::any context);
    void PostUserData(Delegate<void(bool ok)> done, int userid, const UserData& ud);
    void QueryUserData(Delegate<void(bool ok, const UserDataKeys& keys, const UserData* ud)> done, int userid,
                       const UserDataKeys& keys);

    /// Asks the risk service, which is not the cash server. A reply without a device type gets no answer.
    void QueryShuMengCheckData(Delegate<void(bool ok, int deviceType)> done, std::string_view did);
};

} // namespace qv
