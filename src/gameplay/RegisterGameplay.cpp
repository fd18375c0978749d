/*
 * Hands the classes of the mining play to three registration templates, one each for components,
 * screens and views. The classes are template arguments, so one that is renamed or removed stops
 * the build here instead of failing at a later lookup by name. A new class that has to be found by
 * its name needs an entry in the list of its kind.
 */
#include "gameplay/RegisterGameplay.h"

#include "engine/scene/ComponentType.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/actors/MoveableComponent.h"
#include "gameplay/actors/PassiveViews.h"
#include "gameplay/hud/MainRedNotify.h"
#include "gameplay/hud/MainUIPanel.h"
#include "gameplay/level/LevelTargetView.h"
#include "gameplay/machine/BezierRotateComponent.h"
#include "gameplay/machine/CollimatorController.h"
#include "gameplay/machine/DamageUIPanel.h"
#include "gameplay/machine/HookRayController.h"
#include "gameplay/machine/MachineCollider.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/machine/MachinePowerController.h"
#include "gameplay/machine/MachineSkin.h"
#include "gameplay/machine/RopeController.h"
#include "gameplay/scene/EventPermeate.h"
#include "gameplay/scene/LevelScene.h"
#include "ui/panels/UIRegistry.h"

namespace qv {

void RegisterGameplay() {
    RegisterComponents<LevelScene, LevelTerrain, ShaftMask, EventPermeate>();
    // `MineItem` and `MoveableItem` stand beside their base `BuriedItem`, because a template
    // argument names one exact type and does not bring in the classes derived from it.
    RegisterComponents<BuriedItem, MineItem, MoveableItem, MoveableComponent>();
    RegisterComponents<BuriedItemView, MoveItemView, BuriedItemVisualComponent, RandomVisualComponent,
                       RedpacketVisualComponent>();
    RegisterComponents<MachineController, MachineSkin, MachineSkeletonController, MachinePowerController>();
    RegisterComponents<RopeController, HookRayController, MachineCollider, CollimatorController,
                       BezierRotateComponent>();
    RegisterScreens<DamageUIPanel>();
    RegisterComponents<MainRedNotify>();
    RegisterViews<LevelTargetView>();
    RegisterScreens<MainUIPanel>();
}

} // namespace qv
