/*
 * Keeps requests in order and hands them to PanelManager one by one. ShowNext starts the front one
 * unless a screen is up or loading; PanelManager reports each released screen through
 * CloseQueuePanel, which moves the queue on.
 */
#include "ui/panels/QueuePanels.h"

#include "core/events/Executor.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void QueuePanels::OpenQueuePanel(PanelData data) {
    m_queues.push_back(std::move(data));
    if (m_queues.size() == 1)
        ShowNext();
}

void QueuePanels::CloseQueuePanel(const UIBase& panel) {
    if (m_pCurrPanel.Get() == &panel) {
        m_pCurrPanel = nullptr;
        m_strLastUI.clear();
    }
    // The same screen again must wait until its release is over.
    if (!m_queues.empty() && m_queues.front().uiName == panel.uiName)
        Executor::Post({this, &QueuePanels::ShowNext});
    else
        ShowNext();
}

bool QueuePanels::HasQueuePanel(std::string_view uiName) const {
    return !uiName.empty() && (uiName == m_strLastUI || std::ranges::count(m_queues, uiName, &PanelData::uiName) > 0);
}

void QueuePanels::ShowNext() {
    if (m_pCurrPanel || m_bIsLoadding || m_queues.empty())
        return;
    const PanelData next = std::move(m_queues.front());
    m_queues.pop_front();
    // Set before the call, because OpenPanelAsync may run the handler at once, and the handler
    // clears it.
    m_bIsLoadding = true;
    m_strLastUI = next.uiName;
    // Records the screen before calling the requester's handler, which thus already sees it as the
    // current one.
    const auto opened = [this, done = next.done](Handle<UIBase> panel) {
        m_bIsLoadding = false;
        m_pCurrPanel = panel;
        done(panel);
    };
    PanelManager::OpenPanelAsync(next.uiName, {this, opened}, next.model, next.layer, next.isAsset, next.reorder);
}

} // namespace qv
