// bench [NAME...]: runs the named measurements, or all. It prints a line for each figure and then all of them as one
// JSON object, and fails when a figure is over its limit.

#include "bench/Measurements.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <unistd.h>

namespace qv {
namespace {

struct Measurement {
    std::string_view name;
    Figures (*run)();
};

constexpr Measurement kMeasurements[] = {
    {"dispatch", &MeasureDispatch}, {"play", &MeasurePlay},     {"screens", &MeasureScreens},
    {"start", &MeasureStart},       {"memory", &MeasureMemory},
};

// Keeps the caller's order, and a name given twice runs twice. An unknown name throws before any
// measurement has started, since the whole list is chosen first.
std::vector<Measurement> Choose(const std::vector<std::string_view>& names) {
    if (names.empty())
        return {std::begin(kMeasurements), std::end(kMeasurements)};
    std::vector<Measurement> chosen;
    for (const std::string_view name : names) {
        const auto* const found = std::ranges::find(kMeasurements, name, &Measurement::name);
        if (found == std::end(kMeasurements))
            throw std::runtime_error(fmt::format("there is no measurement \"{}\"", name));
        chosen.push_back(*found);
    }
    return chosen;
}

/// False when a figure is over its limit.
bool Report(const std::vector<Measurement>& measurements) {
    bool withinLimits = true;
    std::vector<std::string> members;
    for (const Measurement& measurement : measurements) {
        // The measurement runs here, once, and its lines appear only after all of its figures are
        // in.
        for (const Figure& figure : measurement.run()) {
            // A figure without a limit cannot fail, and one equal to its limit passes: against a
            // limit of 0, a value of 0 is fine and 1 is over.
            const bool over = figure.limit && figure.value > *figure.limit;
            withinLimits &= !over;
            fmt::print("{:<10} {:<32} {:>12.2f}{}\n", measurement.name, figure.name, figure.value,
                       over ? fmt::format("  over the limit of {}", *figure.limit) : "");
            members.push_back(fmt::format("\"{}\":{:.6g}", figure.name, figure.value));
        }
    }
    // Names go in unescaped, so they must hold no quotes or backslashes.
    fmt::print("{{{}}}\n", fmt::join(members, ","));
    return withinLimits;
}

} // namespace

double MeasureSeconds(const Action& work) {
    const SystemClock clock;
    work();
    return clock.ElapsedSeconds();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The index is rounded down. Of 40 values the median is number 19 counted from 0 (0.5 * 39 =
    // 19.5), and 0.99 of 1800 values gives number 1781, with 18 above it.
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

std::filesystem::path EmptyFolder(std::string_view name) {
    auto folder = std::filesystem::temp_directory_path() / fmt::format("quorvane-{}-{}", name, getpid());
    // Clears the path but does not create it.
    std::filesystem::remove_all(folder);
    return folder;
}

} // namespace qv

int main(int argc, char** argv) {
    // Starts as false so that a run cut short before Report returns cannot pass.
    bool passed = false;
    qv::Guarded([&] { passed = qv::Report(qv::Choose({argv + 1, argv + argc})); });
    return passed ? 0 : 1;
}
