#include "core/log/Logger.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace qv {
namespace {

struct LoggerState {
    std::atomic<int> level = static_cast<int>(ELogType::LOG);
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
    auto& appenders = State().m_listAppenders;
    if (std::ranges::count(appenders, appender->GetName(), &ILogAppender::GetName) > 0)
        return false;
    appenders.push_back(std::move(appender));
    return true;
}

void Logger::RemoveAppender(std::string_view name) {
    std::erase_if(State().m_listAppenders, [&](const auto& appender) { return appender->GetName() == name; });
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
