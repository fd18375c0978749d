#pragma once

#include "core/log/ILogAppender.h"

#include <memory>

namespace qv {

enum class ELogKind;

/// A smaller number is more severe.
enum class ELogType { NONE, ERROR, EXCEPTION, WARNING, ASSERT, LOG, TRACE, DEBUG };

/// The game's log. A message that passes the level goes, unchanged, to every appender in the order of their adding;
/// one that does not is never composed. Any thread may write, as long as the appenders stay as they are.
class Logger {
public:
    /// The highest `ELogType` number that is still written; `LOG` at first.
    static int LogLevel();
    static void SetLogLevel(int level);
    static void SetLogLevel(ELogType level) { SetLogLevel(static_cast<int>(level)); }

    /// False when its name is taken.
    static bool AddAppender(std::shared_ptr<ILogAppender> appender);
    static void RemoveAppender(std::string_view name);
    static ELogType GetLoggerType(ELogKind kind);

    static void LogError(std::string_view text);
    static void LogException(const std::exception& error);
    static void LogWarning(std::string_view text);
    static void LogAssert(std::string_view text);
    static void Log(std::string_view text);
    static void LogTrace(std::string_view text);
    static void LogDebug(std::string_view text);

    static void LogErrorFormat(std::string_view format, const auto&... args) {
        Write(ELogType::ERROR, &ILogAppender::LogErrorFormat, format, {args...});
    }
    static void LogWarningFormat(std::string_view format, const auto&... args) {
        Write(ELogType::WARNING, &ILogAppender::LogWarningFormat, format, {args...});
    }
    static void LogAssertFormat(std::string_view format, const auto&... args) {
        Write(ELogType::ASSERT, &ILogAppender::LogAssertFormat, format, {args...});
    }
    static void LogFormat(std::string_view format, const auto&... args) {
        Write(ELogType::LOG, &ILogAppender::LogFormat, format, {args...});
    }
    static void LogTraceFormat(std::string_view format, const auto&... args) {
        Write(ELogType::TRACE, &ILogAppender::LogTraceFormat, format, {args...});
    }
    static void LogDebugFormat(std::string_view format, const auto&... args) {
        Write(ELogType::DEBUG, &ILogAppender::LogDebugFormat, format, {args...});
    }

    /// An assertion states an expectation for the reader. It never writes and never stops the game.
    static void LogAssert(bool /*condition*/, std::string_view /*text*/) {}
    static void LogAssertFormat(std::same_as<bool> auto /*condition*/, const auto&... /*formatAndArgs*/) {}

    /// Runs one step at a dispatch point: an exception ends that step alone, and is logged. False when it failed.
    static bool Guard(auto&& step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            LogException(error);
            return false;
        }
    }

private:
    static void Write(ELogType level, void (ILogAppender::*operation)(std::string_view, FormatArgs),
                      std::string_view format, std::initializer_list<FormatArg> args);
};

} // namespace qv
