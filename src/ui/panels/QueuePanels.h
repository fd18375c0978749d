#pragma once

#include "ui/panels/UIBase.h"

#include <deque>

namespace qv {

/// Opens screens one at a time: each when the one before it has been released.
class QueuePanels : public Tracked {
public:
    struct PanelData {
        std::string uiName;
        PanelCompleteHandler<> done;
        UILAYER layer = UILAYER::NORMAL;
        std::shared_ptr<IUIModel> model;
        bool isAsset = false;
        bool reorder = false;
    };

    void OpenQueuePanel(PanelData data);
    /// Hears of every screen that is released, queued or not.
    void CloseQueuePanel(const UIBase& panel);

    /// Whether a screen of the queue is up.
    bool HasQueuePanel() const { return static_cast<bool>(m_pCurrPanel); }
    /// Whether that screen is the one last started, or waits.
    bool HasQueuePanel(std::string_view uiName) const;

private:
    void ShowNext();

    std::deque<PanelData> m_queues;
    Handle<UIBase> m_pCurrPanel;
    bool m_bIsLoadding = false;
    std::string m_strLastUI;
};

} // namespace qv
