#pragma once

#include "core/host/FSM.h"
#include "engine/base/Delegate.h"

namespace qv {

/// Logs in to the cash server, then fetches its configuration and the player's mirrored data side by side. When all
/// has arrived it readies the player's state and asks for the intro or the game. A failure that blocks the start shows
/// a dialog, whose closing repeats whatever is neither done nor under way.
class FSMEntryState final : public IFSMState {
public:
    void Enter() override;

    /// The game asks for neither of these two; their bits count as done from the start.
    void StartRequestWithDrawConfigs();
    void StartRequestCashAConfigs();

private:
    enum class ELoginStep { E_LOGIN_USER, E_LOADING_CONFIGS };

    /// One bit for each request.
    enum ERequest {
        kWithDraw = 0x01,
        kWithDrawGrads = 0x02,
        kUserData = 0x04,
        kCashAConfig = 0x08,
        kWithdrawList = 0x10,
        kFuncControl = 0x20,
        kAdShow = 0x40,
        kNeverRequested = kWithDraw | kCashAConfig | 0x80,
        kAll = 0xff,
    };

    using Answer = Delegate<void(bool ok, const std::string& value)>;

    void CheckStart();
    void LoginServer();
    void OnLogin() { LoadSrvConfigs(); }
    void OnLoginFail() { ShowRetryDialog(); }
    void ShowRetryDialog();
    void LoadSrvConfigs();

    void StartRequestWithDrawGrads();
    void StartRequestWithdrawList();
    void StartLoadUserData();
    void StartRequestAdShowConfigs();
    void StartRequestFunConfigs();

    /// Marks the request as under way; false when it is that already, or done.
    bool Begin(ERequest request);
    void RequestConfig(ERequest request, std::string_view key, Answer answer);
    /// The game starts without this one too, on the values that it has.
    void RequestOptional(ERequest request, std::string_view key, void (*apply)(const std::string&), Action then = {});
    /// The game does not start until `apply` has accepted this one.
    void RequestRequired(ERequest request, std::string_view key, std::string_view failure,
                         bool (*apply)(std::string_view));

    void OnConfig(bool bOK, int nState);
    void CheckConfigsState();
    void OnReady();
    /// Room for a connection notice while the requests are under way; the loading screen serves instead.
    void ShowConnectSrv() {}
    void HideConnectSrv() {}

    ELoginStep m_eLoadStep = ELoginStep::E_LOGIN_USER;
    /// The requests that are done, some of them by failing.
    int m_nLoadingSucceedFlags = 0;
    /// The requests under way.
    int m_nLoadingFlags = 0;
    bool m_bReady = false;
};

} // namespace qv
