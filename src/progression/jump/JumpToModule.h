#pragma once

#include "core/host/GameModuleBase.h"
#include "progression/jump/IJumpParser.h"
#include "ui/panels/UIBase.h"

#include <map>

namespace qv {

/// The screens that a link can lead to, by class name, each with the model that it opens with. That model is made
/// once, and every jump to the screen gets the same object.
class JumpToModule final : public GameModuleBase {
public:
    /// False when the screen has a parser already; that one stays.
    bool RegisterParser(std::string_view panelName, std::shared_ptr<IJumpParser> pJumpParser);
    template <class T>
    bool RegisterParser(std::shared_ptr<IJumpParser> pJumpParser) {
        return RegisterParser(TypeName<T>(), std::move(pJumpParser));
    }
    std::shared_ptr<IJumpParser> FindParser(std::string_view panelName) const;

    /// False for an empty name, and for a screen that was added before. Without data or a parser there is no model.
    bool AddJump(std::string_view panelName, std::string_view data);
    void JumpToPanel(std::string_view panelName, PanelCompleteHandler<> done = {}) const;

private:
    std::map<std::string, std::shared_ptr<IJumpParser>, std::less<>> m_pJumpParser;
    std::map<std::string, std::shared_ptr<IUIModel>, std::less<>> m_pJumpModels;
};

} // namespace qv
