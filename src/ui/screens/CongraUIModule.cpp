/*
 * Queues reward requests and opens the screen for one at a time. The chain moves on when the
 * screen reports its closing, or at once when it could not be opened.
 */
#include "ui/screens/CongraUIModule.h"

#include "core/log/Logger.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/CongraUIPanel.h"

namespace qv {

void CongraUIModule::OpenCommonRewardPanel(const PanelCompleteHandler<CongraUIPanel>&,
                                           std::shared_ptr<CongraUIModel> uIModel) {
    if (!uIModel)
        return;
    congraPanels.push_back(std::move(uIModel));
    if (!hasCongraUIPanelOpened)
        OpenNext();
}

void CongraUIModule::OnCloseCommonRewardPanel() {
    OpenNext();
}

void CongraUIModule::OpenNext() {
    hasCongraUIPanelOpened = !congraPanels.empty();
    if (!hasCongraUIPanelOpened)
        return;
    const std::shared_ptr<CongraUIModel> model = congraPanels.front();
    // The request leaves the queue before the screen is asked for, so an `OpenNext` from the
    // callback takes the following one.
    congraPanels.pop_front();

    const auto opened = [this, model](Handle<CongraUIPanel> panel) {
        if (panel)
            return;
        Logger::Guard([&] { model->PostRewards({}); });
        // A usable prop's callback belongs to a tap on Use, which cannot have happened here.
        if (!model->hasItemCanUse)
            Logger::Guard(model->closeCallback);
        OpenNext();
    };
    PanelManager::OpenPanelAsync<CongraUIPanel>({this, opened}, model);
}

} // namespace qv
