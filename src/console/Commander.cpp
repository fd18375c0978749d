/*
 * Turns one console line into a reply. Execute drops the prefix, Run finds the handler by the
 * first word and passes it the words after it, and the formater joins the code, message and
 * results into text. A handler can rely on lower-case words and on getting at least as many as its
 * Args() asks for.
 */
#include "console/Commander.h"

#include "core/records/JsonUtil.h"
#include "core/text/Format.h"
#include "core/text/StringUtil.h"
#include "engine/text/Utf8.h"

#include <nlohmann/json.hpp>

namespace qv {

std::string CommanderJsonFormater::FormatString(ECommandResult result, std::string& msg,
                                                const CommandResults& results) {
    // Without results the "data" part is left out altogether, rather than shown empty.
    if (results.empty())
        return Format(R"({{"code":{0}, "msg":"{1}"}})", result, msg);
    Json data;
    for (const auto& [key, value] : results)
        data[key] = value;
    return Format(R"({{"code":{0}, "msg":"{1}", "data":{2}}})", result, msg, JsonUtil::Dump(data));
}

bool Commander::Register(Handler handler) {
    if (FindHandler(StringUtil::ToLower(handler->Name())))
        return false;
    m_pDictHandler.push_back(std::move(handler));
    return true;
}

void Commander::UnRegister(const Handler& handler) {
    // Removes whichever handler holds the name, even if it is another object than the one passed.
    // An unknown name gives null, which matches no entry.
    std::erase(m_pDictHandler, FindHandler(StringUtil::ToLower(handler->Name())));
}

Commander::Handler Commander::FindHandler(std::string_view name) const {
    for (const Handler& handler : m_pDictHandler) {
        if (StringUtil::ToLower(handler->Name()) == name)
            return handler;
    }
    return nullptr;
}

std::string Commander::Execute(std::string_view commandline) {
    // With a prefix length of 1, "@add gold 100" becomes "add gold 100". A line shorter than the
    // prefix ends up empty and is answered as not found.
    for (int i = 0; i < m_nPrefixLength && !commandline.empty(); ++i)
        TakeCharacter(commandline);
    std::string msg;
    CommandResults results;
    const ECommandResult result = Run(commandline, msg, results);
    return (m_pFormater ? m_pFormater : m_pDefFormater)->FormatString(result, msg, results);
}

ECommandResult Commander::Run(std::string_view line, std::string& msg, CommandResults& results) const {
    CommandArgs words;
    for (const std::string_view word : StringUtil::Split(StringUtil::Trim(line), ' '))
        words.push_back(StringUtil::ToLower(StringUtil::Trim(word)));

    const Handler handler = words.empty() ? nullptr : FindHandler(words.front());
    if (!handler) {
        msg = "command not found.";
        return ECommandResult::NotFound;
    }
    words.erase(words.begin());
    // "add gold" leaves one word where "add" needs two, so the usage is sent back. Surplus words
    // are passed on to the handler.
    if (std::ssize(words) < handler->Args()) {
        msg = "missing args.\n" + handler->Usage();
        return ECommandResult::MissingArgs;
    }
    return handler->OnCommand(words, msg, results);
}

} // namespace qv
