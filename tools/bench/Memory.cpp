/*
 * Watches for memory growth by playing 300 levels in one child process and reading its resident
 * memory twice, after level 30 and at the end. Both readings must come from the same child, as
 * their ratio is the figure with the limit: 200 MiB growing to 210 MiB is 1.05.
 */
#include "bench/Measurements.h"
#include "bench/Process.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kEarlyLevels = 30;
constexpr int kLevels = 300;

/// Plays on by taps alone in the child, and gives its resident memory then.
double PlayOn(ChildProgram& playtest, int levels) {
    playtest.Send(fmt::format("autoplay {}", levels));
    const std::string answer = playtest.ReadUntil([](std::string_view line) { return line.starts_with("{\"ok\":"); });
    if (!answer.starts_with("{\"ok\":true"))
        throw std::runtime_error("autoplay failed: " + answer);
    return playtest.ResidentBytes();
}

} // namespace

Figures MeasureMemory() {
    const auto folder = EmptyFolder("memory");
    double early = 0;
    double late = 0;
    {
        // The scope ends the child before its data folder is removed.
        ChildProgram playtest("playtest", {"--data-dir", folder.string(), "--seed", "1"});
        early = PlayOn(playtest, kEarlyLevels);
        late = PlayOn(playtest, kLevels - kEarlyLevels);
    }
    std::filesystem::remove_all(folder);
    return {
        {"resident_mib", late / (1 << 20)},
        {"memory_growth", late / early, 1.05},
    };
}

} // namespace qv
