/*
 * Runs a device check and two uploads beside the game. Entering the game starts the check, a
 * repeating timer and the event subscription; leaving undoes the last two. Values to upload wait
 * in members with a flag each, which Tick works off.
 */
#include "cash/account/CheatModule.h"

#include "cash/account/GameCashState.h"
#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/time/Scheduler.h"
#include "events/AdEvents.h"
#include "platform/native/Platform.h"

namespace qv {
namespace {

constexpr float kRetrySeconds = 60;

} // namespace

void CheatModule::OnEnterGame() {
    CheckDevice();
    m_pShumengTimer = Scheduler::Get().AddRepeatTimer(kRetrySeconds, {this, &CheatModule::OnRetryTimer});
    Events<AFStatusTransmitEvent>::Register({this, &CheatModule::OnAFStatusNotify});
}

void CheatModule::OnExitGame() {
    Events<AFStatusTransmitEvent>::Unregister({this, &CheatModule::OnAFStatusNotify});
    Scheduler::Get().RemoveTimer(m_pShumengTimer);
}

void CheatModule::Tick(float /*delta*/) {
    // The flag drops only when the upload call returns true, so a refused one is tried again on
    // the next tick.
    if (m_bUpLoadDid && GameCashState::Instance().UploadShumengDid(m_strShumengDid))
        m_bUpLoadDid = false;
    if (m_bUpLoadAfStatus && GameCashState::Instance().UploadAFStatus(m_strAfStatus))
        m_bUpLoadAfStatus = false;
}

void CheatModule::CheckDevice() {
    // An id once obtained is kept. While it is empty no request goes out and the type stays -1, so
    // the timer comes back here.
    if (m_strShumengDid.empty())
        m_strShumengDid = Platform::Instance()->GetShumengDid();
    if (m_strShumengDid.empty()) {
        Logger::Log("xxxx-");
        return;
    }
    m_bUpLoadDid = true;
    GameCashState::Instance().CheckUserCheat({this, [this](int deviceType) { m_bShumentCheated = deviceType; }},
                                             m_strShumengDid);
}

void CheatModule::OnRetryTimer() {
    // An answer after 10 seconds is noticed at the 60-second tick, which then ends the timer.
    if (m_bShumentCheated == -1)
        CheckDevice();
    else
        Scheduler::Get().RemoveTimer(m_pShumengTimer);
}

void CheatModule::OnAFStatusNotify(const AFStatusTransmitEvent& event) {
    // A newer status replaces one still waiting, so only the latest is sent.
    m_strAfStatus = event.afstatus;
    m_bUpLoadAfStatus = true;
}

} // namespace qv
