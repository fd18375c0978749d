#pragma once

#include "core/text/Format.h"

#include <exception>

namespace qv {

/// A named sink of `Logger`. It gets each text as the caller passed it, composes formats itself, and must accept
/// calls from several threads at once.
class ILogAppender {
public:
    virtual ~ILogAppender() = default;

    virtual std::string GetName() const = 0;

    virtual void LogError(std::string_view text) = 0;
    virtual void LogException(const std::exception& error) = 0;
    virtual void LogWarning(std::string_view text) = 0;
    virtual void LogAssert(std::string_view text) = 0;
    virtual void Log(std::string_view text) = 0;
    virtual void LogTrace(std::string_view text) = 0;
    virtual void LogDebug(std::string_view text) = 0;

    virtual void LogErrorFormat(std::string_view format, FormatArgs args) { LogError(FormatList(format, args)); }
    virtual void LogWarningFormat(std::string_view format, FormatArgs args) { LogWarning(FormatList(format, args)); }
    virtual void LogAssertFormat(std::string_view format, FormatArgs args) { LogAssert(FormatList(format, args)); }
    virtual void LogFormat(std::string_view format, FormatArgs args) { Log(FormatList(format, args)); }
    virtual void LogTraceFormat(std::string_view format, FormatArgs args) { LogTrace(FormatList(format, args)); }
    virtual void LogDebugFormat(std::string_view format, FormatArgs args) { LogDebug(FormatList(format, args)); }
};

} // namespace qv
