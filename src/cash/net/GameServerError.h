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
    /// The errors of a failed payment that the server passes on, with code 7, as "err_code". The content check looks
    /// each of these up in "tips_config", so that no payment error reaches the player as its name.
    static constexpr const char* kPaymentErrors[] = {
        "NOTENOUGH",
        "AMOUNT_LIMIT",
        "NAME_MISMATCH",
        "OPENID_ERROR",
        "V2_ACCOUNT_SIMPLE_BAN",
        "MONEY_LIMIT",
        "SENDNUM_LIMIT",
        "FREQ_LIMIT",
        "SYSTEMERROR",
        "SEND_FAILED",
        "PARAM_ERROR",
        "NO_AUTH",
        "RECV_ACCOUNT_NOT_ALLOWED",
        "PAY_CHANNEL_NOT_ALLOWED",
    };

    /// The text table's entry for the code: the server's, -1 when it gave none, 0 when it did nothing. For a failed
    /// payment it is the entry for the WeChat error that the message holds, or that of "WECHAT_FAIL" when the message
    /// names none or one that the table lacks.
    static std::string GetErrorString(int nCode, std::string_view errMsg);
};

} // namespace qv
