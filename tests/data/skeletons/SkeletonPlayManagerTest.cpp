/*
 * Plays a looping animation of one second and checks which completion callbacks are heard, and in
 * which order, by letting each append its name and the argument given to the play call.
 */
#include "data/skeletons/SkeletonPlayManager.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

using SkeletonPlayManagerTest = HostTest;

TEST_F(SkeletonPlayManagerTest, ATracksListenersHearEachLoopFromTheHighestLayerDown) {
    WriteContent("skeletons/mole.skel", "bone body\nanimation dig duration=1\n");
    const auto graphic = Spawn("node Mole\n    SkeletonGraphic skeleton=mole")->Get<SkeletonGraphic>();
    std::string heard;
    const auto listener = [&heard](const char* name) -> Delegate<void(const std::string&)> {
        return [&heard, name](const std::string& argument) { heard += name + argument; };
    };
    const Handle<SkeletonPlayManager> manager = SkeletonPlayManager::Instance();
    const auto twice = listener("a");
    // The same delegate goes to layer 1 twice and to layer 5 once. The repeat within a layer is
    // dropped, but the two layers count separately.
    for (const int layer : {1, 1, 5})
        manager->AddSkeletonCompleteCallBack(0, twice, layer);
    manager->AddSkeletonCompleteCallBack(0, listener("b"), 3);
    manager->AddSkeletonCompleteCallBack(1, listener("c"), 9);

    manager->PlaySkeletonAnimaton(graphic, 0, "dig", "!", true);
    // Two loops end within 2.5 seconds. Each gives a from layer 5, b from layer 3 and a from layer
    // 1, while c waits on track 1, where nothing plays.
    RunFor(2.5f);
    EXPECT_EQ(heard, "a!b!a!a!b!a!");
}

} // namespace
} // namespace qv
