#include "bench/Allocations.h"
#include "bench/Measurements.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "playtest/Playthrough.h"

#include <unistd.h>

namespace qv {
namespace {

constexpr int kBusyLevel = 1078;
constexpr int kFrames = 1800;
constexpr int kFramesPerThrow = 240;

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

Figures Measure(Playthrough& player) {
    player.EnterLevel(kBusyLevel);
    player.Play("run 3");
    Playtest& game = player.Game();
    const Action frame = [&game] { game.Host().Step(Playtest::kFrameSeconds); };

    std::vector<double> allocations;
    for (int i = 0; i < kFramesPerThrow; ++i)
        allocations.push_back(static_cast<double>(CountAllocations(frame)));

    Renderer renderer;
    int batches = 0;
    std::vector<double> milliseconds;
    for (int i = 0; i < kFrames; ++i) {
        if (i % kFramesPerThrow == 0)
            game.Tap(Camera::MainView().WorldToScreen({0, -200}));
        Web::WaitForReplies();
        milliseconds.push_back(MeasureSeconds(frame) * 1000);
        if (i % 60 == 0) {
            renderer.Draw();
            batches = std::max(batches, renderer.Statistics().batches);
        }
    }

    return {
        {"logic_p99_ms", Percentile(milliseconds, 0.99)},
        {"allocations_per_frame", Percentile(allocations, 0.5), 0},
        {"draw_batches", static_cast<double>(batches), 30},
        {"texture_mib", static_cast<double>(renderer.Statistics().textureBytes) / (1 << 20), 64},
    };
}

} // namespace

Figures MeasurePlay() {
    const auto folder = std::filesystem::temp_directory_path() / ("quorvane-bench-" + std::to_string(getpid()));
    Playthrough player(folder);
    const Figures figures = Measure(player);
    player.Quit();
    std::filesystem::remove_all(folder);
    return figures;
}

} // namespace qv
