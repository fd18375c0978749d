#pragma once

#include "core/host/GameModuleBase.h"
#include "core/time/Timer.h"

namespace qv {

struct AFStatusTransmitEvent;

/// Asks the risk service about this device once the game is entered, and again every minute until it has answered.
/// It also hands the device's id and the install's attribution status to the cash server, as soon as there is a login.
class CheatModule final : public GameModuleBase {
public:
    void OnEnterGame() override;
    void OnExitGame() override;
    void Tick(float delta) override;

private:
    void CheckDevice();
    void OnRetryTimer();
    void OnAFStatusNotify(const AFStatusTransmitEvent& event);

    std::string m_strShumengDid;
    /// The device type that the service gave; -1 until it has.
    int m_bShumentCheated = -1;
    bool m_bUpLoadDid = false;
    std::string m_strAfStatus;
    bool m_bUpLoadAfStatus = false;
    TimerHandle m_pShumengTimer;
};

} // namespace qv
