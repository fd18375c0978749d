/*
 * Counts the seconds of a wait; when they are over, it runs the callback, closes the panel and
 * drops the callback, so that a later wait without one does not run it again. `StopWait` closes
 * the panel early, runs nothing and leaves the callback in place.
 */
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
        panel->m_callBack = std::move(done);
    panel->waitSeconds = duration;
}

void WaitingUIPanel::StopWait() {
    PanelManager::ClosePanel<WaitingUIPanel>();
}

void WaitingUIPanel::OnCreate() {
    UIBase::OnCreate();
    Manifest.Init(Object());
}

void WaitingUIPanel::OnStart() {
    waitSeconds = std::max(waitSeconds, 1.f);
    elapsedSeconds = 0;
    UIBase::OnStart();
}

void WaitingUIPanel::OnUpdate() {
    elapsedSeconds += Time::DeltaTime();
    if (elapsedSeconds <= waitSeconds)
        return;
    elapsedSeconds = 0;
    Logger::Guard(m_callBack);
    StopWait();
    m_callBack = nullptr;
}

} // namespace qv
