/*
 * Flashes the marker twice, the second time before the first flash has run out.
 */
#include "gameplay/machine/CollimatorController.h"

#include "engine/canvas/Image.h"
#include "support/game/MachineTest.h"

namespace qv {
namespace {

using CollimatorControllerTest = MachineTest;

TEST_F(CollimatorControllerTest, ASecondFlashGetsItsFullTimeAndEndsHiddenAndOpaque) {
    const Handle<SceneObject> marker = Machine().Object().Find("Decorations/collimator");
    for (int flash = 0; flash < 2; ++flash) {
        // Each flash lasts 2000 ms. The second starts after 1.5 seconds, so the end of the first,
        // due at 2 seconds, must not hide the marker.
        marker->Get<CollimatorController>()->Flash(2000, 500);
        RunFor(1.5f);
        EXPECT_TRUE(marker->ActiveSelf());
        EXPECT_LT(marker->Get<Image>()->Alpha(), 0.5f);
    }
    ASSERT_TRUE(StepUntil([&] { return !marker->ActiveSelf(); }, 1));
    EXPECT_EQ(marker->Get<Image>()->Alpha(), 1);
}

} // namespace
} // namespace qv
