/*
 * Lets console commands read and change whole-number values of the game. `Set` and `Add` share
 * `Change`, which checks the argument, applies the step it was given and reports the number before
 * and after. The derived attributes supply only the access to the gold or the cash points.
 */
#include "console/CommandAttrs.h"

#include "cash/account/GameCashState.h"
#include "core/text/Format.h"
#include "core/text/StringUtil.h"
#include "data/state/GameState.h"

namespace qv {

std::optional<int> ReadIntParam(std::string_view text, std::string_view label, std::string& msg) {
    if (int value = 0; StringUtil::TryToInt(text, value))
        return value;
    msg = Format("param {0} value is invalid", label);
    return std::nullopt;
}

ECommandResult CommandIntAttr::Set(const CommandArgs& args, int offset, std::string& msg, CommandResults& results) {
    // The member pointer names a virtual method, so the call in `Change` reaches the derived
    // attribute's own version.
    return Change(&CommandIntAttr::SetValue, args, offset, msg, results);
}

ECommandResult CommandIntAttr::Add(const CommandArgs& args, int offset, std::string& msg, CommandResults& results) {
    return Change(&CommandIntAttr::AddValue, args, offset, msg, results);
}

ECommandResult CommandIntAttr::Get(const CommandArgs&, int, std::string&, CommandResults& results) {
    // Replaces whatever `results` held, whereas a change appends to it.
    results = {{m_strName, Value()}};
    return ECommandResult::Done;
}

ECommandResult CommandIntAttr::Change(void (CommandIntAttr::*change)(int), const CommandArgs& args, int offset,
                                      std::string& msg, CommandResults& results) {
    // With two arguments the offsets 0 and 1 are valid, and 2 counts as missing.
    if (offset >= std::ssize(args)) {
        msg = Format("missing {0} value", m_strLabel);
        return ECommandResult::MissingArgs;
    }
    const std::optional<int> value = ReadIntParam(args.at(static_cast<size_t>(offset)), m_strLabel, msg);
    if (!value)
        return ECommandResult::InvalidParam;
    results.emplace_back("origin", Value());
    (this->*change)(*value);
    // Read back from the state instead of computed, so the reply shows what the state holds after
    // the change.
    results.emplace_back("new", Value());
    return ECommandResult::Done;
}

int CommandGoldAttr::Value() const {
    return GameState::Instance().Gold();
}

void CommandGoldAttr::SetValue(int value) {
    GameState::Instance().SetGold(value);
}

void CommandGoldAttr::AddValue(int amount) {
    GameState::Instance().AddGold(amount);
}

int CommandCashPointAttr::Value() const {
    return GameCashState::Instance().CashPoint();
}

void CommandCashPointAttr::SetValue(int value) {
    GameCashState::Instance().SetCashPoint(value);
}

void CommandCashPointAttr::AddValue(int amount) {
    GameCashState::Instance().AddCashPoint(amount);
}

} // namespace qv
