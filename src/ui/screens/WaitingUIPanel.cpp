#include "ui/screens/WaitingUIPanel.h"

#include "core/log/Logger.h"
#include "engine/base/Time.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void WaitingUIPanel::StartWait(float duration, Action done) {
    const Handle<WaitingUIPanel> panel = PanelManager::OpenPanel<WaitingUIPanel>(nullptr, UILAYER::HIGH);
    if (!panel)
        return;
    if (done)
        panel->m_pCallBack = std::move(done);
    panel->m_fWaitSeconds = duration;
}

void WaitingUIPanel::StopWait() {
    PanelManager::ClosePanel<WaitingUIPanel>();
}

void WaitingUIPanel::OnCreate() {
    UIBase::OnCreate();
    Manifest.Init(Object());
}

void WaitingUIPanel::OnStart() {
    m_fWaitSeconds = std::max(m_fWaitSeconds, 1.f);
    m_fElapsedSeconds = 0;
    UIBase::OnStart();
}

void WaitingUIPanel::OnUpdate() {
    m_fElapsedSeconds += Time::DeltaTime();
    if (m_fElapsedSeconds <= m_fWaitSeconds)
        return;
    m_fElapsedSeconds = 0;
    Logger::Guard(m_pCallBack);
    StopWait();
    m_pCallBack = nullptr;
}

} // namespace qv
