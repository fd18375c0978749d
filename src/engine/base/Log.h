#pragma once

#include "engine/base/Delegate.h"

#include <exception>
#include <string_view>

namespace qv {

enum class ELogKind { Error, Assert, Warning, Info, Exception };

/// The engine's console: one line a message, on standard error. Any thread may write.
class Log {
public:
    using Sink = Delegate<void(ELogKind, std::string_view)>;

    static void Write(ELogKind kind, std::string_view message);
    static void Error(std::string_view message) { Write(ELogKind::Error, message); }
    static void Exception(const std::exception& error) { Write(ELogKind::Exception, error.what()); }
    static void Warning(std::string_view message) { Write(ELogKind::Warning, message); }
    static void Info(std::string_view message) { Write(ELogKind::Info, message); }

    /// Sends the lines to `sink` in place of standard error; an empty one restores it. The sink belongs to whoever
    /// runs the engine, so it outlasts `ResetStatics`.
    static void SetSink(Sink sink);
};

/// Runs one step at a dispatch point: an exception ends that step alone, and is logged. False when it failed.
template <class Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

} // namespace qv
