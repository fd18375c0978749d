/*
 * Builds the main scene step by step, swaps its first level for an empty one and plays it through
 * real taps. A test places an item along an angle, throws the hook at that angle and steps frames
 * until the machine pulls or is idle. The machine is looked up through its global at each use, and
 * the rope through the machine, so no handle to them is kept here.
 */
#include "support/game/MachineTest.h"

#include "core/events/Events.h"
#include "data/effects/EffectModule.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/machine/MachineSkeletonController.h"
#include "support/game/LoadGameState.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void MachineTest::EnterMine() {
    constexpr int kFirstUnguidedLevel = 1005;
    CreateHost({.modules = {&GameApp::CreateModule<EffectModule>, &GameApp::CreateModule<LevelModule>},
                .updateHints = &CommonHintUtil::Update});
    // The modules start in this frame, so the state and the scene come after it.
    Step();
    LoadGameState();
    State().SetMapLevel(kFirstUnguidedLevel);
    Scene::Load("main");
    CommonHintRoot::Initalize();
    CommonHintUtil::Initalize();
    PanelManager::Initialize();
    Events<EnterGameEvent>::Fire();

    LevelCfg level;
    level.level_id = kFirstUnguidedLevel;
    level.level_ref_id = kNoPlacements;
    level.level_depth = Map()->GetData()->level_depth;
    level.level_target = 1'000'000;
    level.level_energy = 100;
    LevelSceneManager::Instance()->EntryLevel(std::make_shared<LevelCfg>(level));
    Step();
}

void MachineTest::EnterMineAt(int width, int height) {
    EngineOptions options = DefaultOptions();
    options.contentFolder = BuiltContentFolder();
    options.screenWidth = width;
    options.screenHeight = height;
    BootAndLoad(options);
    GameConfiguration& config = GameConfiguration::Instance();
    // Set after the constants are loaded, which would overwrite it, and before the level is
    // entered.
    config.BURIED_OFFSET = (GameConfiguration::DESIGN_HEIGHT - config.ASPECT_WIDTH * static_cast<float>(height)) / 2;
    EnterMine();
}

Handle<BuriedItem> MachineTest::PlaceAlong(int kind, float angle, float distance) {
    // Angle 0 is straight down: at distance 300 the item lies 300 below the pivot.
    const Vec2 position = GameConfiguration::Instance().DESIGN_HOOK_POINT + Vec2{0, -distance}.Rotated(angle);
    Handle<BuriedItem> item = Place(Item(kind, position));
    RunFor(0.6f);
    return item;
}

void MachineTest::ThrowAt(float angle) {
    // Paused first, or the rope could swing on from the angle before the tap is handled.
    Rope().Pause();
    Rope().ImmediatelyRotationTo(angle);
    TapWorld({300, -500});
}

void MachineTest::TapWorld(Vec2 point) {
    m_pFinger.Tap(Screen::WorldToScreen(point));
}

bool MachineTest::UntilPulling() {
    return StepUntil([] { return Machine().State() == EMachineState::E_MACHINE_STATE_WORK_UP; });
}

bool MachineTest::UntilIdle() {
    return StepUntil([] { return !Machine().IsWorking(); });
}

std::string MachineTest::Animation() {
    return Machine().SpinController()->Object().Get<SkeletonGraphic>()->GetSkeleton().Current(0)->AnimationName();
}

} // namespace qv
