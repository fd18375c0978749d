#pragma once

#include "console/ICommandHandler.h"
#include "core/host/Singleton.h"

#include <optional>

namespace qv {

/// A value of the game that the console can read and change. `args[offset]` is the new value or the amount.
class ICommandAttr {
public:
    virtual ~ICommandAttr() = default;

    virtual std::string Name() const = 0;
    virtual std::string Desc() const = 0;
    virtual ECommandResult Set(const CommandArgs& args, int offset, std::string& msg, CommandResults& results) = 0;
    virtual ECommandResult Add(const CommandArgs& args, int offset, std::string& msg, CommandResults& results) = 0;
    virtual ECommandResult Get(const CommandArgs& args, int offset, std::string& msg, CommandResults& results) = 0;
};

/// An attribute that is a whole number. A change answers the number before it and after it.
class CommandIntAttr : public ICommandAttr {
public:
    std::string Name() const final { return m_strName; }
    std::string Desc() const final { return "this is " + m_strName + " attr, params: int"; }
    ECommandResult Set(const CommandArgs& args, int offset, std::string& msg, CommandResults& results) final;
    ECommandResult Add(const CommandArgs& args, int offset, std::string& msg, CommandResults& results) final;
    ECommandResult Get(const CommandArgs& args, int offset, std::string& msg, CommandResults& results) final;

protected:
    /// Messages call it by its `label`.
    CommandIntAttr(std::string name, std::string label) : m_strName(std::move(name)), m_strLabel(std::move(label)) {}

private:
    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
    virtual void AddValue(int amount) = 0;

    ECommandResult Change(void (CommandIntAttr::*change)(int), const CommandArgs& args, int offset, std::string& msg,
                          CommandResults& results);

    std::string m_strName;
    std::string m_strLabel;
};

/// The player's gold. Adding to it also raises the gold accumulated.
class CommandGoldAttr final : public CommandIntAttr, public Singleton<CommandGoldAttr> {
public:
    CommandGoldAttr() : CommandIntAttr("gold", "gold") {}

private:
    int Value() const override;
    void SetValue(int value) override;
    void AddValue(int amount) override;
};

/// The cash points of the player's account.
class CommandCashPointAttr final : public CommandIntAttr, public Singleton<CommandCashPointAttr> {
public:
    CommandCashPointAttr() : CommandIntAttr("cashpoint", "cash point") {}

private:
    int Value() const override;
    void SetValue(int value) override;
    void AddValue(int amount) override;
};

/// The argument as an integer. When it is none, `msg` says so, calling it by its `label`.
std::optional<int> ReadIntParam(std::string_view text, std::string_view label, std::string& msg);

} // namespace qv
