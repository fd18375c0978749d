/*
 * Runs the login and the start-up requests and decides when the game may begin. Enter leads
 * through CheckStart to the login, and a successful login to LoadSrvConfigs, which starts the
 * requests without waiting in between. Their answers come back through OnConfig, which sets a bit
 * in m_nLoadingSucceedFlags or opens the retry dialog. Once all the bits are set, OnReady runs a
 * single time and picks the next state. Closing a dialog re-enters at CheckStart, where
 * m_eLoadStep tells whether to log in again or only to repeat requests.
 */
#include "app/states/FSMEntryState.h"

#include "app/states/LaunchStates.h"
#include "cash/account/CashFormulaData.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "cash/net/GameCashNetwork.h"
#include "cash/withdraw/WithDrawModule.h"
#include "cash/withdraw/WithdrawCfgLoader.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/records/JsonUtil.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "events/CashEvents.h"
#include "ui/hints/CommonHintUtil.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

constexpr int kLoginTimeoutSeconds = 30;

/// Null unless the value is a JSON object.
std::shared_ptr<const Json> ParseObject(const std::string& value) {
    // Empty text is not parsed at all, and a valid JSON array or number yields null just as broken
    // text does.
    const std::shared_ptr<const Json> json = value.empty() ? nullptr : JsonUtil::Parse(value);
    return json && json->is_object() ? json : nullptr;
}

// The result may point into the argument, so use it only while that string lives.
std::string_view OrNull(const std::string& value) {
    return value.empty() ? std::string_view("null") : value;
}

/// The text of the table that a configuration value carries; none when the value is no object.
std::optional<std::string> TableIn(const std::string& value) {
    const std::shared_ptr<const Json> json = ParseObject(value);
    if (!json) {
        Logger::LogDebugFormat("withdraw grads config error, data:{0}", OrNull(value));
        return std::nullopt;
    }
    Logger::LogDebugFormat("withdraw grads cash config:{0}", value);
    // An object without the list gives an empty string, not nullopt, so the caller still passes
    // that empty text on to its loader.
    return JsonUtil::GetString(*json, GameCashConfigs::FIELD_CASH_WITHDRAW_LIST, "");
}

void ApplyWithDrawGrads(const std::string& value) {
    if (const std::optional<std::string> table = TableIn(value))
        ConfigManager::Get<WithdrawCfgLoader>()->InitializeFromString(*table);
}

void ApplyCashAConfig(const std::string& value) {
    if (const std::optional<std::string> table = TableIn(value))
        CashFormulaAData::Instance().Initialize(*table);
}

void ApplyWithdrawList(const std::string& value) {
    GameApp::GetModule<WithDrawModule>()->ApplyWithdrawList(value);
}

} // namespace

// The state object outlives a single visit, so everything a former visit left in the flags is
// cleared before the first step.
void FSMEntryState::Enter() {
    m_eLoadStep = ELoginStep::E_LOGIN_USER;
    m_nLoadingSucceedFlags = 0;
    m_nLoadingFlags = 0;
    m_bReady = false;
    CheckStart();
}

void FSMEntryState::CheckStart() {
    if (m_eLoadStep == ELoginStep::E_LOADING_CONFIGS)
        LoadSrvConfigs();
    else
        LoginServer();
}

void FSMEntryState::LoginServer() {
    m_eLoadStep = ELoginStep::E_LOGIN_USER;
    // An account that is already logged in skips the request and goes straight to the
    // configurations.
    if (GameCashState::Instance().IsLogined()) {
        Logger::Log("had login server, so we call OnLogin");
        OnLogin();
        return;
    }
    const auto onAnswer = [this](bool ok, ELoginPlatform platform, const GameCashLoginData* data) {
        GameCashState& account = GameCashState::Instance();
        if (ok)
            account.SetLoginData(platform, data, false);
        // An answer marked ok is not enough: the account must also count as logged in and have a
        // user id other than 0. Otherwise the dialog opens, and since the step is still
        // E_LOGIN_USER, closing it logs in again.
        if (ok && account.IsLogined() && account.UserId() != 0)
            OnLogin();
        else
            OnLoginFail();
    };
    GameCashNetwork::Instance()->Login({this, onAnswer}, GameCashState::Instance().ShumentDid(), kLoginTimeoutSeconds);
}

void FSMEntryState::ShowRetryDialog() {
    CommonHintUtil::ShowDialog("网络连接失败请重试", "连接超时", DialogType::SURE,
                               {this, [this](bool) { CheckStart(); }});
}

// Serves the first round and each retry alike, since Begin turns away what is done or under way.
// The bits never requested are 0x01 | 0x08 | 0x80 = 0x89, and the five requests started from here
// add 0x76, which together make 0xff, the value of kAll.
void FSMEntryState::LoadSrvConfigs() {
    m_eLoadStep = ELoginStep::E_LOADING_CONFIGS;
    StartRequestWithDrawGrads();
    m_nLoadingSucceedFlags |= kNeverRequested;
    StartLoadUserData();
    StartRequestAdShowConfigs();
    StartRequestFunConfigs();
    CheckConfigsState();
}

void FSMEntryState::StartRequestWithDrawConfigs() {
    RequestOptional(kWithDraw, GameCashConfigs::KEY_WITH_DRAW_CONFIGS,
                    [](const std::string& value) { GameCashConfigs::Instance().SetWithDrawControlConfig(value); });
}

void FSMEntryState::StartRequestCashAConfigs() {
    RequestOptional(kCashAConfig, GameCashConfigs::KEY_CASH_A_CONFIG, &ApplyCashAConfig);
}

// The list is read against the steps' table, so it follows that request's answer.
void FSMEntryState::StartRequestWithDrawGrads() {
    RequestOptional(kWithDrawGrads, GameCashConfigs::KEY_WITH_DRAW_GRADS, &ApplyWithDrawGrads,
                    {this, &FSMEntryState::StartRequestWithdrawList});
    // On a retry the table may be done already; Begin then refuses it and its follow-up does not
    // run, so the list is started from here. Should both paths reach the list, Begin lets only one
    // through.
    if (m_nLoadingSucceedFlags & kWithDrawGrads)
        StartRequestWithdrawList();
}

void FSMEntryState::StartRequestWithdrawList() {
    RequestOptional(kWithdrawList, GameCashConfigs::KEY_SRV_SYS_CONTROL, &ApplyWithdrawList);
}

void FSMEntryState::StartLoadUserData() {
    if (!Begin(kUserData))
        return;
    const auto onAnswer = [this](bool ok, const UserData*) {
        m_nLoadingFlags &= ~kUserData;
        // Whoever has earned cash has played before, even if not on this device.
        if (ok && GameCashState::Instance().CashAccPoint() > 0) {
            GameState::Instance().SetIsNewPlayer(false);
            GameState::Instance().SetIsGuideCompleted(true);
        }
        // Counts as done even when the answer failed, so missing user data does not hold up the
        // start.
        OnConfig(true, kUserData);
    };
    GameCashState::Instance().GetUserDataFromSrv({this, onAnswer});
}

void FSMEntryState::StartRequestAdShowConfigs() {
    RequestRequired(kAdShow, GameCashConfigs::KEY_ADSHOW, "{0} 配置加载失败  data: {1}",
                    [](std::string_view value) { return GameCashConfigs::Instance().SetAdShow(value); });
}

void FSMEntryState::StartRequestFunConfigs() {
    RequestRequired(kFuncControl, GameCashConfigs::KEY_FUNC_CTRL, "{0} 配置加载失败 data: {1}",
                    [](std::string_view value) { return GameCashConfigs::Instance().SetFuncControl(value); });
}

// Tests both masks at once. With 0x89 done and 0x02 under way, asking for 0x02 again is refused,
// while 0x04 is accepted and the mask under way becomes 0x06.
bool FSMEntryState::Begin(ERequest request) {
    if ((m_nLoadingSucceedFlags | m_nLoadingFlags) & request)
        return false;
    m_nLoadingFlags |= request;
    return true;
}

void FSMEntryState::RequestConfig(ERequest request, std::string_view key, Answer answer) {
    if (!Begin(request))
        return;
    const auto onAnswer = [this, request, answer](bool ok, const std::string&, const std::string& value) {
        // Cleared before the answer is handled, so that a retry after a failure finds the request
        // free to start again.
        m_nLoadingFlags &= ~request;
        answer(ok, value);
    };
    GameCashNetwork::Instance()->GetCashConfig({this, onAnswer}, key);
}

void FSMEntryState::RequestOptional(ERequest request, std::string_view key, void (*apply)(const std::string&),
                                    Action then) {
    RequestConfig(request, key, [=, this](bool ok, const std::string& value) {
        if (ok)
            Logger::Guard([&] { apply(value); });
        // Reports success whatever happened above, and only afterwards runs the follow-up, which
        // may therefore rely on this request's bit being set.
        OnConfig(true, request);
        then();
    });
}

// The callback keeps `key` and `failure` as views, so their text must outlive the request.
void FSMEntryState::RequestRequired(ERequest request, std::string_view key, std::string_view failure,
                                    bool (*apply)(std::string_view)) {
    RequestConfig(request, key, [=, this](bool ok, const std::string& value) {
        // Stays false unless `apply` ran and returned true, so a value that arrived but was
        // rejected opens the retry dialog too.
        bool accepted = false;
        if (ok)
            Logger::Guard([&] { accepted = apply(value); });
        else
            Logger::LogErrorFormat(failure, key, value);
        OnConfig(accepted, request);
    });
}

void FSMEntryState::OnConfig(bool bOK, int nState) {
    if (!bOK) {
        ShowRetryDialog();
        return;
    }
    m_nLoadingSucceedFlags |= nState;
    CheckConfigsState();
}

void FSMEntryState::CheckConfigsState() {
    // A second retry dialog may be closed after the first has completed everything.
    if (m_nLoadingSucceedFlags == kAll && !std::exchange(m_bReady, true))
        OnReady();
}

void FSMEntryState::OnReady() {
    // The player's state is readied first, because the cash state is then told whether this login
    // falls on a new day. The login event goes out before either scene is asked for.
    GameState& player = GameState::Instance();
    player.Ready();
    GameCashState::Instance().Ready(player.IsCrossDayLogin());
    Events<UserLoginEvent>::Fire({GameCashState::Instance().LoginPlatform()});

    if (!player.IsNewPlayer()) {
        GameApp::RunState<FSMGameState>();
        return;
    }
    GameApp::RunState<FSMTimeLineState>();
    // Cleared after the choice above, so that the intro is chosen for this start but not for the
    // next.
    player.SetIsNewPlayer(false);
}

} // namespace qv
