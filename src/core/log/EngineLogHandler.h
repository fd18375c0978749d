#pragma once

#include "core/log/Logger.h"
#include "engine/base/Log.h"

namespace qv {

/// Takes log output by the engine's kinds. `context` is the object that a message is about, or null.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;

    virtual void LogFormat(ELogKind kind, const Tracked* context, std::string_view format, FormatArgs args) = 0;
    virtual void LogException(const std::exception& error, const Tracked* context) = 0;
};

/// Filters the engine's output by `ELogType` numbers, with a level of its own, and passes the rest to the handler
/// that it wraps. Without one it drops everything.
class EngineLogHandler final : public ILogHandler {
public:
    const std::shared_ptr<ILogHandler>& GetHandler() const { return m_pHandler; }
    void SetHandler(std::shared_ptr<ILogHandler> handler) { m_pHandler = std::move(handler); }
    int GetLogLevel() const { return m_nLogLevel; }
    void SetLogLevel(int level) { m_nLogLevel = level; }

    void LogFormat(ELogKind kind, const Tracked* context, std::string_view format, FormatArgs args) override {
        if (Passes(kind))
            m_pHandler->LogFormat(kind, context, format, args);
    }
    void LogException(const std::exception& error, const Tracked* context) override {
        if (Passes(ELogKind::Exception))
            m_pHandler->LogException(error, context);
    }

private:
    bool Passes(ELogKind kind) const {
        return m_pHandler && static_cast<int>(Logger::GetLoggerType(kind)) <= m_nLogLevel;
    }

    std::shared_ptr<ILogHandler> m_pHandler;
    int m_nLogLevel = static_cast<int>(ELogType::LOG);
};

} // namespace qv
