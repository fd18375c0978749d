/*
 * Turns the JSON values of the server's configuration keys into the fields that the game reads.
 * Each parser wraps its text in a `ConfigValue`, gives up when that is no object, and then reads
 * member by member; the method it picks decides whether a missing member is passed over, warned of
 * or raised. Some results leave this class: hook speeds go to `GameConfiguration`, the advert
 * table to `CatAdvData`, and the exchange rate is kept by `GameCashHelper`. The withdrawal parser
 * also depends on who is logged in. `RequestUpgradeInfo` is the one method that fetches its own
 * value.
 */
#include "cash/net/GameCashConfigs.h"

#include "cash/account/CashFormulaData.h"
#include "cash/account/GameCashHelper.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashNetwork.h"
#include "core/log/Logger.h"
#include "core/records/JsonView.h"
#include "core/text/GameEnv.h"
#include "core/text/StringUtil.h"
#include "data/tables/GameConfiguration.h"

namespace qv {
namespace {

/// The value of one configuration key. Each read changes its field only when the member is there in the right form.
class ConfigValue {
public:
    /// Writes the error line, when there is one, for a text that is no JSON object.
    ConfigValue(std::string_view text, std::string_view errorLine) {
        // `Parse` raises for damaged text. The guard stops that here, so the root stays unset and
        // the parser can simply return false.
        Logger::Guard([&] { m_pRoot = JsonView::Parse(text); });
        // Also catches valid JSON of another kind, such as an array or a bare number.
        if (!*this && !errorLine.empty())
            Logger::LogErrorFormat(errorLine, text.empty() ? "null" : text);
    }
    // For an object nested in another value. It writes no error line, so the caller has to report
    // a wrong form if that matters.
    explicit ConfigValue(JsonView root) : m_pRoot(std::move(root)) {}

    explicit operator bool() const { return m_pRoot.IsObject(); }
    JsonView operator[](std::string_view name) const { return m_pRoot[name]; }

    /// Raises when there is no such member.
    JsonView Required(std::string_view name) const {
        // Tests only that the member is there. Its form is left to the caller, as when
        // `SetRedCashSign` goes on to ask `IsObject`.
        if (!m_pRoot[name].Exists())
            throw std::invalid_argument(Format("the configuration value has no \"{0}\"", name));
        return m_pRoot[name];
    }

    // These two say nothing of a missing member.

    /// On for true and for "true"; off for anything else.
    bool OptionalSwitch(std::string_view name, bool& field) const {
        // The result tells whether the member was present, not whether it made sense. The text "1"
        // therefore gives true as the result and sets the field to off.
        const JsonView member = m_pRoot[name];
        if (member.Exists())
            field = member.Flag().value_or(member.Text() == "true");
        return member.Exists();
    }
    void OptionalText(std::string_view name, std::string& field) const {
        if (m_pRoot[name].Exists())
            field = m_pRoot[name].TextForm();
    }

    // These warn of it.

    void Switch(std::string_view name, bool& field) const { Expect(OptionalSwitch(name, field), name); }
    // The warning is the same for a missing member and for one that is no integer.
    std::optional<int> Integer(std::string_view name) const {
        Expect(m_pRoot[name].Integer().has_value(), name);
        return m_pRoot[name].Integer();
    }
    // The field may be of any type that an int can be cast to, which lets the hook speeds of
    // `GameConfiguration` be filled by the same call.
    void Integer(std::string_view name, auto& field) const {
        if (const std::optional<int> value = Integer(name))
            field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
    }
    // Unlike `Real`, this takes whole numbers as well.
    void Number(std::string_view name, float& field) const {
        if (Expect(m_pRoot[name].Number().has_value(), name))
            field = m_pRoot[name].As<float>();
    }
    /// Not an integer. It passes through single precision.
    void Real(std::string_view name, double& field) const {
        // A whole number such as 1 is refused with the warning and the field keeps its value. A
        // 0.3 is stored as about 0.300000012, because it is read as a float before it is widened.
        if (Expect(m_pRoot[name].Number() && !m_pRoot[name].Integer(), name))
            field = m_pRoot[name].As<float>();
    }

    // These two also raise for a member of the wrong form.

    std::optional<int> StrictInteger(std::string_view name) const {
        // A missing member only warns and gives nothing; one that is present but no integer
        // raises.
        if (HasStrict(name) && !m_pRoot[name].Integer())
            throw std::invalid_argument(Format("{0} is not an integer", name));
        return m_pRoot[name].Integer();
    }
    // Goes through the text form, so that a number written in quotes can be read too.
    std::optional<float> NumberText(std::string_view name) const {
        return HasStrict(name) ? std::optional(StringUtil::ToFloat(m_pRoot[name].TextForm())) : std::nullopt;
    }

private:
    // Hands `found` back, so a caller can warn and decide in one expression.
    static bool Expect(bool found, std::string_view name, std::string_view line = "{0} not in json data") {
        if (!found)
            Logger::LogWarningFormat(line, name);
        return found;
    }
    bool HasStrict(std::string_view name) const { return Expect(m_pRoot[name].Exists(), name, "{0}not in json data"); }

    JsonView m_pRoot;
};

} // namespace

// Copies the table values once. A later change in `GameConfiguration` does not reach these fields.
GameCashConfigs::GameCashConfigs() {
    const GameConfiguration& game = GameConfiguration::Instance();
    AdInterShowEveryCloseNumber = game.ADINTERSHOW_EVERYCLOSE_NUMBER;
    SevenDayTaskOpened = game.SEVEN_DAY_TASK_OPEN;
    PiggyCashPercent = game.PIGGY_CASH_PERCENT;
    PiggySingleCashMax = game.PIGGY_CASH_MAX;
    PiggyTotalCashMax = game.PIGGY_CASH_TOTAL;
    PiggyGetCashMax = game.PIGGY_GET_CASH_MAX;
    NewUserDrawalAmount = game.NEW_USER_DRAWAL_AMOUNT;
    TixianRules = game.WITHDRAW_RULES;
    TixianAdvShow = game.WITHDRAW_ADV_SHOW;

    // Each call passes the built-in default along with the name, so the initial values in the
    // class still matter here.
    Cash_Daily_A_Num = GameEnv::GetInt("cash_daily_a_num", Cash_Daily_A_Num);
    Cash_Daily_A_Value = GameEnv::GetFloat("cash_daily_a_value", Cash_Daily_A_Value);
    Cash_Daily_Login_Times = GameEnv::GetInt("cash_daily_login_times", Cash_Daily_Login_Times);
    Cash_Daily_Login_Num = GameEnv::GetInt("cash_daily_login_num", Cash_Daily_Login_Num);
    Cash_Daily_Login_A_Num = GameEnv::GetFloat("cash_daily_login_a_value", Cash_Daily_Login_A_Num);
}

int GameCashConfigs::ExchangeRateCashPoint() {
    return GameCashHelper::ExchangeRateCashPoint();
}

// The rate is used when `SetAdShow` converts the daily merge limit. A limit converted earlier is
// not worked out again, so set the rate before parsing the ad values.
void GameCashConfigs::SetExchangeRateCashPoint(int rate) {
    GameCashHelper::SetExchangeRateCashPoint(rate);
}

// The strict members are read last. If one raises, the switches and counts above it have been
// taken, while the members after it keep their old values; the caller gets the exception and not a
// false.
bool GameCashConfigs::SetAdShow(std::string_view jsondata) {
    const ConfigValue value(jsondata, "ad show config error, data:{0}");
    if (!value)
        return false;
    Logger::LogFormat("ad show config:{0}", jsondata);

    value.Switch(FIELD_ALL_AD_SHOW, All_AD_Show);
    value.Switch(FIELD_NATIVE_SHOW, Native_AD_Show);
    value.Switch(FIELD_BANNER_SHOW, Banner_AD_Show);
    value.Switch(FIELD_INTERSTITIAL_SHOW, Interstitial_AD_Show);
    value.Integer(FIELD_ADINTERSHOW_EVERYCLOSE_NUMBER, AdInterShowEveryCloseNumber);
    value.Integer(FIELD_GET_RED_PACK_INTER_SHOW, GetRedPacketInterShow);
    value.Integer(FIELD_TIXIAN_ENTER_INTER_SHOW, TixianEnterInterShow);
    value.Integer(FIELD_TIXIAN_EXIT_INTER_SHOW, TiXianExitInterShow);
    // Read without a warning when missing, unlike the switches above.
    value.OptionalSwitch(FIELD_OPEN_RED_PACK_IS_SHOW_NATIVE_AD, OpenRedPackIsShowNativeAd);
    value.OptionalSwitch(FIELD_NORMAL_REWARD_NATIVE_SHOW, NormalPanelShowNativeAd);
    value.Integer(FIELD_LOTTERY_ENTER_INTER_SHOW, LotteryEnterInterShow);
    value.Integer(FIELD_LOTTERY_EXIT_INTER_SHOW, LotteryExitInterShow);
    value.OptionalSwitch(FIELD_GET_RED_PACK_IS_SHOW_NATIVE_AD, GetRedPackIsShowNativeAd);
    value.OptionalSwitch(FIELD_RED_ENVELOPE_ORGANIC_SHOW_AD, Red_Envelope_Organic_Show);
    value.Integer(FIELD_DAILY_RV_SHOW_LIMIT, Daily_rv_show_limit);

    // A missing member gives nothing, and `value_or` then puts back the present value.
    FirstRVEcpmValue = value.StrictInteger(FIELD_FIRST_RV_ECPM_CONFIG).value_or(FirstRVEcpmValue);
    if (const std::optional<float> yuan = value.NumberText(FIELD_DAY_MERGE_CASH_MAX)) {
        // The server sends yuan and the field holds cash points: at a rate of 10000, a limit of
        // 0.5 becomes 5000.
        DayMergeCashpointMaxNum = *yuan * static_cast<float>(ExchangeRateCashPoint());
        Logger::LogDebugFormat("DayMergeCashpointMaxNum:{0}", DayMergeCashpointMaxNum);
    }
    if (const std::optional<float> ecpm = value.NumberText(FIELD_REWARD_SLIDER_ECPM)) {
        SliderRewardEcpmValue = *ecpm;
        Logger::LogDebugFormat("SliderRewardEcpmValue ：{0}", SliderRewardEcpmValue);
    }
    return true;
}

bool GameCashConfigs::SetFuncControl(std::string_view jsonData) {
    const ConfigValue value(jsonData, "func control config error, data:{0}");
    if (!value)
        return false;
    Logger::LogDebugFormat("func control config:{0}", jsonData);

    // 1 opens the feature and any other integer closes it. Without an integer the feature stays as
    // it was.
    if (const std::optional<int> control = value.Integer(FIELD_DRAW_FUNC_CONTROL))
        IsLotteryOpened = control == 1;
    if (const std::optional<int> control = value.Integer(FIELD_7DAYS_FUNC_CONTROL))
        IsSuperMinerOpened = control == 1;
    value.Integer(FIELD_HOOK_DOWN_SPEED, GameConfiguration::Instance().MACHINE_STRETCH_DEF_SPEED);
    value.Integer(FIELD_HOOK_ROTATE_SPEED, GameConfiguration::Instance().HOOK_ROTATE_DEF_SPEED);
    return true;
}

bool GameCashConfigs::SetVersionUpgrade(std::string_view jsondata) {
    const ConfigValue value(jsondata, "set version upgrade error, data:{0}");
    if (!value)
        return false;
    Logger::LogFormat("set version upgrade config:{0}", jsondata);

    // A missing "data" raises, but one that is no object returns false without an error line.
    const ConfigValue data(value.Required("data"));
    if (!data)
        return false;
    // Both members are switches and not version numbers: a text such as "1.2.0" would read as off.
    data.OptionalSwitch("latest_version", LatestVersion);
    data.OptionalSwitch("force_version", ForceVersion);
    data.OptionalText("title", UpgradeTitle);
    data.OptionalText("des", UpgradeDes);
    // The old list is cleared only once a new one has come. A notice without "channel" keeps the
    // known addresses, while an empty object removes them all.
    if (data["channel"].IsObject()) {
        m_Channels.clear();
        for (const auto& [channel, address] : data["channel"].Members())
            m_Channels.emplace_back(channel, address.TextForm());
    }
    return true;
}

// The callback is copied into the receiver, since the reply may come after this method has
// returned.
void GameCashConfigs::RequestUpgradeInfo(Delegate<void(bool ok)> GetCallBack) {
    const auto receive = [this, GetCallBack](bool ok, const std::string& /*key*/, const std::string& value) {
        const auto read = [&] {
            JsonView::Parse(value); // Raises: a damaged notice may be a forced update, and must not pass for none.
            SetVersionUpgrade(value);
        };
        // A failed request is not parsed at all. The guard turns a raise, from damaged text or a
        // missing "data", into false for the caller.
        GetCallBack(ok && Logger::Guard(read));
    };
    GameCashNetwork::Instance()->GetCashConfig({this, receive}, KEY_VERSION);
}

// Names are compared exactly, and the first match wins. An empty result means an unknown channel,
// which differs from a channel whose address is an empty text.
std::optional<std::string> GameCashConfigs::GetChannel(std::string_view channel) const {
    for (const auto& [name, address] : m_Channels) {
        if (name == channel)
            return address;
    }
    return std::nullopt;
}

bool GameCashConfigs::SetWithDrawControlConfig(std::string_view jsondata) {
    const ConfigValue value(jsondata, "withdraw control config error, data:{0}");
    if (!value)
        return false;

    value.Integer(FIELD_CASH_DELAY_OFFLINE_TIME, CashDailyOfflineTime);
    // The id is read at the time of parsing, so the user must be known by then. After a change of
    // user the formula values stay those of the earlier one until this runs again.
    const int userId = GameCashState::Instance().UserId();
    // The group's row supplies the member names to look up. One configuration value can thus carry
    // numbers for several test groups, and only those of this user's group are taken.
    if (const UserTestConfig* group = UserTestData::Instance().GetCfg(userId)) {
        value.Number(group->user_text_formula1, CashXaValue);
        value.Number(group->user_text_formula2, CashXbValue);
        value.Real(group->user_text_max, Cash_X_MaxNum);
        value.Real(group->user_text_min, Cash_X_MinNum);
    } else {
        // Not fatal: the four formula values stay as they were, the remaining members are still
        // read, and the result is true.
        Logger::LogErrorFormat("当前用户id不在配置组里面...{0}", userId);
    }
    value.Integer(KEY_FIRST_NEW_CAT_REDPACKET, FirstCashPoint);
    value.OptionalText(KEY_TIXIAN_DES, TixianRules);
    return true;
}

bool GameCashConfigs::SetAdvConfig(std::string_view jsondata) {
    const ConfigValue value(jsondata, "adv config error, data:{0}");
    if (!value)
        return false;
    Logger::LogDebugFormat("adv config:{0}", jsondata);

    // The table is handed on as text for `CatAdvData` to read. When it is missing or empty, the
    // data already there stays in use, and the result is still true.
    if (const JsonView table = value["h5"]; table.Exists()) {
        const std::string text = table.TextForm();
        Logger::LogDebugFormat("cat adv config：{0}", text);
        if (!text.empty())
            CatAdvData::Instance().Initialize(text);
    }
    return true;
}

bool GameCashConfigs::SetRedCashSign(std::string_view jsondata) {
    const ConfigValue value(jsondata, "red cash config error, data:{0}");
    if (!value)
        return false;
    Logger::LogFormat("red cash config:{0}", jsondata);

    // Nothing is stored from the value. A missing "data" raises, while one of another form is
    // logged and gives false.
    if (value.Required("data").IsObject())
        return true;
    Logger::LogError("red cash config error, data not in json data");
    return false;
}

bool GameCashConfigs::SetNewUserExclusive(std::string_view jsondata) {
    // The empty error line keeps a bad value out of the log. There is no early return either: a
    // value that is no object has no such member, so the switch stays as it was.
    const ConfigValue value(jsondata, {});
    value.OptionalSwitch("newuserexclusive_control", NewUserExclusiveControl);
    // The conversion is explicit, hence the cast.
    return static_cast<bool>(value);
}

} // namespace qv
