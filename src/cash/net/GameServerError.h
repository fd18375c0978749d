#pragma once

#include <string>
#include <string_view>

namespace qv {

/// What the cash server sends as "code".
enum class GameCashWithdrawRspErrorCode {
    SUCCESS = 0,
    WeChatWithdrawalError = 7,
    GetConfigvaluenil = 10000001,
    GetAppInfovaluenil,
    ServerError,
    PleaseCheckTheRequiredParameters,
    NoWechatAccountIsBound,
    WithdrawActiveDaysIsntEnough,
    InsufficientUserBalance,
    TodayCashWithdrawalBusinessIsOverPleaseContinueTomorrow,
    WechatOpenidError,
    AesDecryptError = 10000010,
    PleaseCheckHeaderApp_Id,
    UidInvalid,
    InsufficientUserGold,
    WithdrawalsAreIllegal,
    TheTotalWithdrawalTimesofCurrentUsersHaveReached,
    AesEncryptError,
    ThereIsAnOutstandingWithdrawal,
    TheDayWithdrawalTimesofCurrentUsersHaveReached,
    TheTotalNumberofAllowableWithdrawalsPerSingleUserUerDayHasReached,
};

/// Tells the player why a withdrawal failed.
class GameServerError {
public:
    /// The text table's entry for the code: the server's, -1 when it gave none, 0 when it did nothing. For a failed
    /// payment it is the entry for the WeChat error that the message holds.
    static std::string GetErrorString(int nCode, std::string_view errMsg);
};

} // namespace qv
