#pragma once

#include "core/host/Singleton.h"
#include "engine/base/Delegate.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

/// The configuration that the cash server sends at every start, read as `GameCashConfigs::Instance().All_AD_Show`.
/// The values start at built-in defaults, some of them taken from the tables, so the first use must follow the
/// tables' loading. Only the parsers write them, and nothing is saved.
class GameCashConfigs : public Singleton<GameCashConfigs> {
public:
    /// Channel names and their download addresses, in the server's order.
    using Channels = std::vector<std::pair<std::string, std::string>>;

    // The configuration keys.
    static constexpr char KEY_ADSHOW[] = "adshow";
    static constexpr char KEY_FUNC_CTRL[] = "func_control";
    static constexpr char KEY_CAT_ADV[] = "cat_advcard";
    static constexpr char KEY_RED_CASH_SIGN[] = "redcashsigin";
    static constexpr char KEY_VERSION[] = "versionupgrade";
    static constexpr char KEY_NEWER_EXCLUSIVE[] = "newuserexclusive";
    static constexpr char KEY_WITH_DRAW_CONFIGS[] = "withdraw";
    static constexpr char KEY_WITH_DRAW_GRADS[] = "withdraw_grads";
    static constexpr char KEY_WITHDRAW_ADV_CONTROL[] = "withdraw_adv_control";
    static constexpr char KEY_CASH_A_CONFIG[] = "cash_a_config";
    static constexpr char KEY_SRV_SYS_CONTROL[] = "SysControl";
    static constexpr char KEY_ENABLE_ADSHOW[] = "yingyongbao_organic_ads_show";

    // The members of their values.
    static constexpr char KEY_WITHDRAW_LIST_CONF[] = "withdrawConf";
    static constexpr char KEY_FIRST_NEW_CAT_REDPACKET[] = "newuser_red_pack";
    static constexpr char KEY_TIXIAN_DES[] = "tixian_des";
    static constexpr char FIELD_DRAW_FUNC_CONTROL[] = "draw_func_control";
    static constexpr char FIELD_7DAYS_FUNC_CONTROL[] = "7days_func_control";
    static constexpr char FIELD_HOOK_DOWN_SPEED[] = "hook_down_speed";
    static constexpr char FIELD_HOOK_ROTATE_SPEED[] = "hook_rotate_speed";
    static constexpr char FIELD_ADINTERSHOW_EVERYCLOSE_NUMBER[] = "adintershow_everyclose_number";
    static constexpr char FIELD_GET_RED_PACK_INTER_SHOW[] = "get_red_pack_inter_show";
    static constexpr char FIELD_TIXIAN_ENTER_INTER_SHOW[] = "tixian_enter_inter_show";
    static constexpr char FIELD_TIXIAN_EXIT_INTER_SHOW[] = "tixian_exit_inter_show";
    static constexpr char FIELD_OPEN_RED_PACK_IS_SHOW_NATIVE_AD[] = "open_red_pack_native_show";
    static constexpr char FIELD_NORMAL_REWARD_NATIVE_SHOW[] = "normal_reward_native_show";
    static constexpr char FIELD_ALL_AD_SHOW[] = "adv_show";
    static constexpr char FIELD_NATIVE_SHOW[] = "native_show";
    static constexpr char FIELD_BANNER_SHOW[] = "banner_show";
    static constexpr char FIELD_INTERSTITIAL_SHOW[] = "inter_show";
    static constexpr char FIELD_DAILY_RV_SHOW_LIMIT[] = "daily_rv_show_limit";
    static constexpr char FIELD_LOTTERY_ENTER_INTER_SHOW[] = "lottery_enter_inter_show";
    static constexpr char FIELD_LOTTERY_EXIT_INTER_SHOW[] = "lottery_exit_inter_show";
    static constexpr char FIELD_FIRST_RV_ECPM_CONFIG[] = "first_rv_ecpm_config";
    static constexpr char FIELD_REWARD_SLIDER_ECPM[] = "rewardslider_ecpm";
    static constexpr char FIELD_ADCARD_CONTROL[] = "adcard_control";
    static constexpr char FIELD_DAY_MERGE_CASH_MAX[] = "merge_cash_max";
    static constexpr char FIELD_SEVEN_DAY_TASK_OPEN[] = "7days_control";
    static constexpr char FIELD_GET_RED_PACK_IS_SHOW_NATIVE_AD[] = "get_red_pack_native_show";
    static constexpr char FIELD_RED_ENVELOPE_ORGANIC_SHOW_AD[] = "red_envelope_organic_show";
    static constexpr char FIELD_PIGGY_CASH_PERCENT[] = "piggy_bank_integral_share_rate";
    static constexpr char FIELD_PIGGY_CASH_MAXNUM[] = "piggy_bank_integral_single_limit";
    static constexpr char FIELD_PIGGY_CASH_TOTAL[] = "piggy_bank_integral_daily_limit";
    static constexpr char FIELD_PIGGY_GET_MAX[] = "piggy_get_max";
    static constexpr char FIELD_LIMIT_REDPACKET_TIME[] = "limitredpackettime";
    static constexpr char FIELD_CASH_DELAY_OFFLINE_TIME[] = "cash_daily_offline_time";
    static constexpr char FIELD_CASH_XA_MODULES[] = "cash_xa_modulus";
    static constexpr char FIELD_CASH_XB_MODULES[] = "cash_xb_modulus";
    static constexpr char FIELD_CASH_WITHDRAW_LIST[] = "h5";
    static constexpr char FIELD_CASH_A_CONFIG_LIST[] = "h5";

    GameCashConfigs();

    // Each parser takes the value of one key, and is false, changing nothing, when that is no JSON object. A member
    // that is missing or of the wrong form leaves its field as it was.

    /// Raises for a bad eCPM or cash limit; the members before it have been taken by then.
    bool SetAdShow(std::string_view jsondata);
    /// The two hook speeds go to `GameConfiguration`.
    bool SetFuncControl(std::string_view jsonData);
    /// Raises when the value has no "data".
    bool SetVersionUpgrade(std::string_view jsondata);
    bool SetWithDrawControlConfig(std::string_view jsondata);
    bool SetAdvConfig(std::string_view jsondata);
    /// Only checks the value. Raises when it has no "data".
    bool SetRedCashSign(std::string_view jsondata);
    bool SetNewUserExclusive(std::string_view jsondata);

    /// Fetches and parses the upgrade notice. False when the request fails or the value has no "data".
    void RequestUpgradeInfo(Delegate<void(bool ok)> GetCallBack);
    /// The address from which that channel's players download the new version.
    std::optional<std::string> GetChannel(std::string_view channel) const;
    const Channels& GetChannels() const { return m_Channels; }

    static int ExchangeRateCashPoint();
    static void SetExchangeRateCashPoint(int rate);

    // Which ads are shown.
    bool All_AD_Show = true;
    bool Native_AD_Show = true;
    bool Banner_AD_Show = true;
    bool Interstitial_AD_Show = true;
    bool OpenRedPackIsShowNativeAd = true;
    bool NormalPanelShowNativeAd = true;
    bool GetRedPackIsShowNativeAd = true;
    bool Organic_ShowAd_Local = true;
    bool Red_Envelope_Organic_Show = false;
    bool AdCardControl = false;
    int Daily_rv_show_limit = 200;

    // After how many of each thing an interstitial is shown.
    int AdInterShowEveryCloseNumber = 0; ///< Red packets given up.
    int GetRedPacketInterShow = 2;
    int TixianEnterInterShow = 1; ///< Openings of the withdrawal screen.
    int TiXianExitInterShow = 3;
    int LotteryEnterInterShow = 2;
    int LotteryExitInterShow = 2;

    // What a video is worth.
    float HighValueEcpm = 0;
    int HighValueRVDTimes = 0;
    int FirstRVEcpmValue = 80;
    float SliderRewardEcpmValue = 0.08f;

    // Features.
    bool IsLotteryOpened = true;
    bool IsSuperMinerOpened = true;
    bool SevenDayTaskOpened = true;
    bool WheelOpenState = false;
    int HookDownSpeed = 5;
    int HookRotateSpeed = 42;

    // Red packets and the piggy bank; amounts are cash points.
    int FirstCashPoint = 2000;
    int FirstRedpacketID = 1001;
    int LimitRedpacektTime = 3600;
    int FreeWatchAdRedpacketMinValue = 0;
    int FreeWatchAdRedpacketMaxValue = 0;
    float DayMergeCashpointMaxNum = 1000;
    int PiggyCashPercent = 0;
    int PiggySingleCashMax = 0;
    int PiggyTotalCashMax = 0;
    int PiggyGetCashMax = 0;

    // The cash reward formula.
    float CashXaValue = 1.74f;
    float CashXbValue = 0.15f;
    double Cash_X_MaxNum = 0.5;
    double Cash_X_MinNum = 0.25;
    float ExchangeAFRevnue = 1;
    float Cash_OutLine_Value = 0; ///< Yuan for a video without revenue.
    float Cash_A_Overflow_Default_Num = 0.9f;
    float MaxCashNum = 0.2f;
    int Cash_Max_Num = 2000;
    int Cash_Daily_A_Num = 3;
    float Cash_Daily_A_Value = 2;
    int Cash_Daily_Login_Times = 3;
    int Cash_Daily_Login_Num = 2;
    float Cash_Daily_Login_A_Num = 1.5f;
    int CashDailyOfflineTime = 60;

    // Withdrawals.
    bool NewUserExclusiveControl = false;
    float NewUserDrawalAmount = 0;
    std::string TixianRules;
    bool TixianAdvShow = false;

    // The upgrade notice.
    bool LatestVersion = false; ///< There is a newer version.
    bool ForceVersion = false;  ///< It must be installed.
    std::string UpgradeTitle;
    std::string UpgradeDes;

private:
    Channels m_Channels;
};

} // namespace qv
