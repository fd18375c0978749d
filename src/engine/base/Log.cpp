/*
 * Sends each message to the installed sink, or to standard error when there is none, with one
 * mutex guarding both the sink and the output.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace qv {
namespace {

struct Console {
    std::mutex mutex;
    Log::Sink sink;
};

Console& TheConsole() {
    static Console console;
    return console;
}

} // namespace

void Log::Write(ELogKind kind, std::string_view message) {
    // Indexed by `ELogKind`, so the order must match the enum's.
    static constexpr std::array kLabels{"error", "assert", "warning", "info", "exception"};
    Console& console = TheConsole();
    const std::lock_guard lock(console.mutex);
    // The sink runs under the lock, so its calls never overlap and it must not log or replace the
    // sink itself.
    if (console.sink) {
        console.sink(kind, message);
        return;
    }
    std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<size_t>(kind)], static_cast<int>(message.size()),
                 message.data());
}

void Log::SetSink(Sink sink) {
    Console& console = TheConsole();
    const std::lock_guard lock(console.mutex);
    console.sink = std::move(sink);
}

} // namespace qv
