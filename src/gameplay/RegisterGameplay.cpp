#include "gameplay/RegisterGameplay.h"

#include "engine/scene/ComponentType.h"
#include "gameplay/actors/PassiveViews.h"

namespace qv {

void RegisterGameplay() {
    RegisterComponents<BuriedItemView, MoveItemView>();
}

} // namespace qv
