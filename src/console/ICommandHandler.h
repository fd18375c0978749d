#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv {

/// The "code" of a reply.
enum class ECommandResult { Done, NotFound, MissingArgs, InvalidParam, Refused };

/// The words after the command's own, in lower case.
using CommandArgs = std::vector<std::string>;
/// The "data" of a reply, in the order in which it is shown.
using CommandResults = std::vector<std::pair<std::string, int>>;

/// One command of the console.
class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;

    virtual const std::string& Name() const = 0;
    /// `OnCommand` is given at least this many arguments.
    virtual int Args() const = 0;
    virtual const std::string& Usage() const = 0;
    virtual ECommandResult OnCommand(const CommandArgs& args, std::string& msg, CommandResults& results) = 0;
};

/// A command whose name, argument count and usage are fixed.
class CommandBaseHandler : public ICommandHandler {
public:
    const std::string& Name() const override { return m_strName; }
    int Args() const override { return m_nArgs; }
    const std::string& Usage() const override { return m_strUsage; }

protected:
    CommandBaseHandler(std::string name, int args, std::string usage)
        : m_strName(std::move(name)), m_strUsage(std::move(usage)), m_nArgs(args) {}

private:
    std::string m_strName;
    std::string m_strUsage;
    int m_nArgs;
};

} // namespace qv
