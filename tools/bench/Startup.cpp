#include "bench/Measurements.h"
#include "bench/Process.h"
#include "engine/base/Clock.h"

namespace qv {
namespace {

constexpr int kLaunches = 7;
constexpr std::string_view kSize = "1080x1920";

/// From the start of the program to the first line of its output that holds `mark`.
double SecondsToLine(std::string_view program, const std::vector<std::string>& arguments, std::string_view mark) {
    const SystemClock clock;
    ChildProgram child(program, arguments);
    child.ReadUntil([mark](std::string_view line) { return line.find(mark) != std::string_view::npos; });
    return clock.ElapsedSeconds();
}

} // namespace

Figures MeasureStart() {
    const auto folder = EmptyFolder("start");
    std::vector<double> window;
    std::vector<double> game;
    // Taken in turns, so that whatever else the machine does weighs on both alike.
    for (int launch = 0; launch < kLaunches; ++launch) {
        window.push_back(SecondsToLine("bench-window", {std::string(kSize)}, "shown"));
        std::filesystem::remove_all(folder);
        game.push_back(SecondsToLine("quorvane",
                                     {"--data-dir", folder.string(), "--size", std::string(kSize), "--log-level", "7"},
                                     "shows PolicyUIPanel"));
    }
    std::filesystem::remove_all(folder);
    return {
        {"start_ms", Percentile(game, 0.5) * 1000},
        {"empty_window_ms", Percentile(window, 0.5) * 1000},
        {"start_to_window", Percentile(game, 0.5) / Percentile(window, 0.5), 3},
    };
}

} // namespace qv
