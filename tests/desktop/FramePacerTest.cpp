#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(FramePacerTest, TheStartRunsItsFramesAtOnceUntilItsFirstScreenForASecondAtMost) {
    constexpr int kRate = 60;
    // Each frame's own work, on the pacer's clock: less than a period, so that a paced frame always sleeps.
    constexpr double kWorkSeconds = 3.0 / 256;
    const struct {
        const char* start;
        int screenFrame; ///< The frame in which the first screen comes up; 0 for none.
        int frames;
        int atOnce; ///< From the first on; every later frame sleeps.
    } cases[] = {
        {"a screen in the tenth frame", 10, 40, 10},
        {"no screen", 0, 200, 86}, // The 86th frame begins at 255/256 of a second.
        {"a screen only after a second", 150, 200, 86},
    };
    for (const auto& [start, screenFrame, frames, atOnce] : cases) {
        const auto clock = std::make_shared<ManualClock>();
        bool slept = false;
        FramePacer pacer(clock, [&](double seconds) {
            slept = true;
            clock->Advance(seconds);
        });
        std::string waits; // A frame that slept first is 'z', one that ran at once '-'.
        float lastSeconds = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            slept = false;
            lastSeconds = pacer.WaitForFrame(kRate, screenFrame == 0 || frame <= screenFrame);
            waits += slept ? 'z' : '-';
            clock->Advance(kWorkSeconds);
        }
        EXPECT_EQ(waits, std::string(atOnce, '-') + std::string(frames - atOnce, 'z')) << start;
        EXPECT_NEAR(lastSeconds, 1.0 / kRate, 1e-6) << start;
    }
}

} // namespace
} // namespace qv
