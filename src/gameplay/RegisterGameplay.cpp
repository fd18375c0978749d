#include "gameplay/RegisterGameplay.h"

#include "engine/scene/ComponentType.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/actors/MoveableComponent.h"
#include "gameplay/actors/PassiveViews.h"
#include "gameplay/scene/EventPermeate.h"
#include "gameplay/scene/LevelScene.h"

namespace qv {

void RegisterGameplay() {
    RegisterComponents<LevelScene, LevelTerrain, ShaftMask, EventPermeate>();
    RegisterComponents<BuriedItem, MineItem, MoveableItem, MoveableComponent>();
    RegisterComponents<BuriedItemView, MoveItemView, BuriedItemVisualComponent, RandomVisualComponent,
                       RedpacketVisualComponent>();
}

} // namespace qv
