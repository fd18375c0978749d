#pragma once

#include "console/ICommandHandler.h"
#include "core/host/Singleton.h"

#include <memory>
#include <string_view>

namespace qv {

/// Turns the outcome of a command into its reply.
class ICommanderFormater {
public:
    virtual ~ICommanderFormater() = default;

    virtual std::string FormatString(ECommandResult result, std::string& msg, const CommandResults& results) = 0;
};

/// Replies in the shape of JSON. The message is not escaped, since a reply is read as text: the help keeps its lines.
class CommanderJsonFormater final : public ICommanderFormater {
public:
    std::string FormatString(ECommandResult result, std::string& msg, const CommandResults& results) override;
};

/// Parses a command line, runs its handler and formats the reply. Bad input is answered, never logged or raised.
class Commander : public Singleton<Commander> {
public:
    using Handler = std::shared_ptr<ICommandHandler>;
    using Formater = std::shared_ptr<ICommanderFormater>;

    /// False when a command has that name, in any case.
    bool Register(Handler handler);
    void UnRegister(const Handler& handler);
    /// By its name in lower case.
    Handler FindHandler(std::string_view name) const;
    /// In the order of registration.
    const std::vector<Handler>& GetHandlers() const { return m_pDictHandler; }

    /// Answers the one that was set before. With none set, replies are in the shape of JSON.
    Formater SetFormater(Formater formater) { return std::exchange(m_pFormater, std::move(formater)); }
    const Formater& GetFormater() const { return m_pFormater; }

    /// How many characters are dropped from the start of each line.
    int PrefixLength() const { return m_nPrefixLength; }
    void SetPrefixLength(int length) { m_nPrefixLength = length; }

    /// Words are separated by one blank each, and case does not matter.
    std::string Execute(std::string_view commandline);

private:
    ECommandResult Run(std::string_view line, std::string& msg, CommandResults& results) const;

    /// Each under its name in lower case, which no two share; in the order of registration.
    std::vector<Handler> m_pDictHandler;
    Formater m_pDefFormater = std::make_shared<CommanderJsonFormater>();
    Formater m_pFormater;
    int m_nPrefixLength = 0;
};

} // namespace qv
