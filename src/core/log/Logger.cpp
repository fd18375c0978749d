#include "core/log/Logger.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace qv {
namespace {

struct LoggerState {
    std::atomic<int> level = static_cast<int>(ELogType::LOG);
    /// The appenders by the names that they gave when they were added.
    std::map<std::string, std::shared_ptr<ILogAppender>, std::less<>> m_dictAppenders;
    /// The same, in the order of their adding, which is the order in which they write.
    std::vector<std::shared_ptr<ILogAppender>> m_listAppenders;
};

LoggerState& State() {
    return Static<LoggerState>();
}

void Dispatch(ELogType level, auto operation, const auto&... args) {
    LoggerState& state = State();
    if (state.level < static_cast<int>(level))
        return;
    // By index, holding each one: an appender may change the list.
    for (size_t i = 0; i < state.m_listAppenders.size(); ++i) {
        const std::shared_ptr<ILogAppender> appender = state.m_listAppenders[i];
        (*appender.*operation)(args...);
    }
}

} // namespace

int Logger::LogLevel() {
    return State().level;
}

void Logger::SetLogLevel(int level) {
    State().level = level;
}

bool Logger::AddAppender(std::shared_ptr<ILogAppender> appender) {
    if (!appender)
        throw std::invalid_argument("Logger::AddAppender needs an appender");
    LoggerState& state = State();
    if (!state.m_dictAppenders.try_emplace(std::string(appender->GetName()), appender).second)
        return false;
    state.m_listAppenders.push_back(std::move(appender));
    return true;
}

void Logger::RemoveAppender(std::string_view name) {
    LoggerState& state = State();
    const auto found = state.m_dictAppenders.find(name);
    if (found == state.m_dictAppenders.end())
        return;
    const std::shared_ptr<ILogAppender> appender = std::move(found->second);
    state.m_dictAppenders.erase(found);
    if (const auto listed = std::ranges::find(state.m_listAppenders, appender); listed != state.m_listAppenders.end())
        state.m_listAppenders.erase(listed);
}

ELogType Logger::GetLoggerType(ELogKind kind) {
    switch (kind) {
    case ELogKind::Error: return ELogType::ERROR;
    case ELogKind::Assert: return ELogType::ASSERT;
    case ELogKind::Warning: return ELogType::WARNING;
    case ELogKind::Exception: return ELogType::EXCEPTION;
    default: return ELogType::LOG;
    }
}

void Logger::LogError(std::string_view text) {
    Dispatch(ELogType::ERROR, &ILogAppender::LogError, text);
}
void Logger::LogException(const std::exception& error) {
    Dispatch(ELogType::EXCEPTION, &ILogAppender::LogException, error);
}
void Logger::LogWarning(std::string_view text) {
    Dispatch(ELogType::WARNING, &ILogAppender::LogWarning, text);
}
void Logger::LogAssert(std::string_view text) {
    Dispatch(ELogType::ASSERT, &ILogAppender::LogAssert, text);
}
void Logger::Log(std::string_view text) {
    Dispatch(ELogType::LOG, &ILogAppender::Log, text);
}
void Logger::LogTrace(std::string_view text) {
    Dispatch(ELogType::TRACE, &ILogAppender::LogTrace, text);
}
void Logger::LogDebug(std::string_view text) {
    Dispatch(ELogType::DEBUG, &ILogAppender::LogDebug, text);
}

void Logger::Write(ELogType level, void (ILogAppender::*operation)(std::string_view, FormatArgs),
                   std::string_view format, std::initializer_list<FormatArg> args) {
    Dispatch(level, operation, format, FormatArgs(args.begin(), args.size()));
}

} // namespace qv
