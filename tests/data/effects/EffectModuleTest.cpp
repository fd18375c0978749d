/*
 * Fires game events at the running EffectModule and compares the names of the effects that are
 * then alive in the scene. As the whole scene is searched, an effect left over from an earlier
 * event shows up as an extra name, and an empty string means that none is playing.
 */
#include "data/effects/EffectModule.h"

#include "engine/scene/Scene.h"
#include "support/game/MachineTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

class EffectModuleTest : public MachineTest {
protected:
    /// Fires the events within one frame, lets the effects load, and names those that play.
    template <class... Event>
    std::string After(const Event&... events) {
        (Events<Event>::Fire(events), ...);
        // The events above were fired without a frame between them, so a later one can arrive
        // while the effect of an earlier one is still loading.
        Step(3);
        Trace names;
        for (const auto& root : Scene::Roots()) {
            for (const auto& effect : root->GetAllInChildren<EffectObject>()) {
                if (effect->IsValid())
                    names.Add(effect->EffectName());
            }
        }
        return names.Take();
    }
};

TEST_F(EffectModuleTest, TheMachineShowsOneEffectForItsDamage) {
    // The later state replaces the earlier one even within a frame: damaged and then broken leaves
    // just the broken effect, and a repeated event adds no second copy.
    EXPECT_EQ(After(MachineDamagedSkinEvent{}, MachineBrokenSkinEvent{}), "sunhuai_effect");
    EXPECT_EQ(After(MachineBrokenSkinEvent{}), "sunhuai_effect");
    EXPECT_EQ(After(MachineNormalSkinEvent{}), "");
    EXPECT_EQ(After(MachineDamagedSkinEvent{}, MachineDamagedSkinEvent{}), "posun_effect");
}

TEST_F(EffectModuleTest, ASecondScrollStartLeavesNoDiggingBehind) {
    const std::string digging = After(LevelDepthMoveStartEvent{});
    EXPECT_TRUE(digging.starts_with("wajue_"));
    EXPECT_EQ(After(LevelDepthMoveStartEvent{}), digging);
    EXPECT_EQ(After(LevelDepthMoveEndEvent{}), "");
}

TEST_F(EffectModuleTest, AMineBurstsWhenCaughtAndAnyOtherItemWhenCollected) {
    // The game is left and entered again first, so the single names expected below also show that
    // a second entry does not double the effects.
    Events<ExitGameEvent>::Fire();
    GameApp::GetModule<EffectModule>()->OnEnterGame();
    EXPECT_EQ(After(HookCatchBuryItemEvent{.buryid = kSmallGold}, HookCatchBuryItemEvent{.buryid = 7},
                    CollectBuryItemEvent{.itemCfg = Item(kKeg)}),
              "");
    EXPECT_EQ(After(CollectBuryItemEvent{.itemCfg = Item(kSmallGold)}), "gold_effect");
    // Lets gold_effect run out, or its name would join the next result.
    RunFor(3);
    EXPECT_EQ(After(HookCatchBuryItemEvent{.buryid = kKeg}), "explosion_effect");
}

} // namespace
} // namespace qv
