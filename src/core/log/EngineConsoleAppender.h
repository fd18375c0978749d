#pragma once

#include "core/log/ILogAppender.h"
#include "engine/base/Log.h"

namespace qv {

/// The game's one sink: the engine's console. Traces and debug lines share its plain channel; assertions are dropped.
class EngineConsoleAppender final : public ILogAppender {
public:
    std::string GetName() const override { return "console"; }

    void LogError(std::string_view text) override { qv::Log::Error(text); }
    void LogException(const std::exception& error) override { qv::Log::Exception(error); }
    void LogWarning(std::string_view text) override { qv::Log::Warning(text); }
    void LogAssert(std::string_view) override {}
    void Log(std::string_view text) override { qv::Log::Info(text); }
    void LogTrace(std::string_view text) override { qv::Log::Info(text); }
    void LogDebug(std::string_view text) override { qv::Log::Info(text); }
};

} // namespace qv
