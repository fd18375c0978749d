#pragma once

#include "core/host/ComponentSingleton.h"
#include "ui/panels/UIBase.h"
#include "ui/screens/CongraUIModel.h"

#include <deque>

namespace qv {

class CongraUIPanel;

/// Shows the requests for the common reward screen one at a time, in the order in which they came. Should the screen
/// fail to open, the rewards are granted without it.
///
///     CongraUIModule::Instance()->OpenCommonRewardPanel({}, std::make_shared<CongraUIModel>(rewards));
class CongraUIModule final : public ComponentSingleton<CongraUIModule> {
public:
    /// `handler` is never called.
    void OpenCommonRewardPanel(const PanelCompleteHandler<CongraUIPanel>& handler,
                               std::shared_ptr<CongraUIModel> uIModel);
    /// For the screen, as it closes.
    void OnCloseCommonRewardPanel();
    /// For a screen that is destroyed while open. The requests that wait are shown ahead of the next one.
    void OnPanelDestroyed() { hasCongraUIPanelOpened = false; }

private:
    void OpenNext();

    bool hasCongraUIPanelOpened = false;
    std::deque<std::shared_ptr<CongraUIModel>> congraPanels;
};

} // namespace qv
