/*
 * Keeps parsers and ready-made models by screen name. A parser has to be registered before
 * `AddJump`, which uses it to build the model that `JumpToPanel` later hands over.
 */
#include "progression/jump/JumpToModule.h"

#include "ui/panels/PanelManager.h"

namespace qv {

bool JumpToModule::RegisterParser(std::string_view panelName, std::shared_ptr<IJumpParser> pJumpParser) {
    return m_pJumpParser.emplace(panelName, std::move(pJumpParser)).second;
}

std::shared_ptr<IJumpParser> JumpToModule::FindParser(std::string_view panelName) const {
    const auto parser = m_pJumpParser.find(panelName);
    return parser == m_pJumpParser.end() ? nullptr : parser->second;
}

bool JumpToModule::AddJump(std::string_view panelName, std::string_view data) {
    // The first link to a screen wins: a later one with other data changes nothing.
    if (panelName.empty() || m_pJumpModels.contains(panelName))
        return false;
    const std::shared_ptr<IJumpParser> parser = FindParser(panelName);
    m_pJumpModels.emplace(panelName, parser && !data.empty() ? parser->CreateUIModel(data) : nullptr);
    return true;
}

void JumpToModule::JumpToPanel(std::string_view panelName, PanelCompleteHandler<> done) const {
    const auto model = m_pJumpModels.find(panelName);
    // A screen that was not added still opens, only without a model.
    PanelManager::OpenPanelAsync(panelName, std::move(done), model == m_pJumpModels.end() ? nullptr : model->second);
}

} // namespace qv
