#pragma once

#include "core/host/ComponentSingleton.h"
#include "ui/panels/UIBase.h"
#include "ui/screens/CongraUIModel.h"

#include <deque>

namespace qv {

class CongraUIPanel;

/// Shows the requests for the common reward screen one at a time, in the order in which they came.
///
///     CongraUIModule::Instance()->OpenCommonRewardPanel({}, std::make_shared<CongraUIModel>(rewards));
class CongraUIModule final : public ComponentSingleton<CongraUIModule> {
public:
    /// `handler` is never called.
    void OpenCommonRewardPanel(const PanelCompleteHandler<CongraUIPanel>& handler,
                               std::shared_ptr<CongraUIModel> uIModel);
    /// For the screen, as it closes.
    void OnCloseCommonRewardPanel();

private:
    void OpenNext();

    bool hasCongraUIPanelOpened = false;
    std::deque<std::shared_ptr<CongraUIModel>> congraPanels;
};

} // namespace qv
