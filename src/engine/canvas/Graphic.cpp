/*
 * Lets a graphic size its object once from its content.
 */
#include "engine/canvas/Graphic.h"

#include "engine/scene/SceneObject.h"

namespace qv {

void Graphic::OfferSize(Vec2 size) {
    SceneObject& object = Object();
    // The exchange runs first, so even a refused offer uses up the only chance.
    if (!std::exchange(m_bSizeOffered, true) && object.SizeDelta() == Vec2{} &&
        object.AnchorMin() == object.AnchorMax())
        object.SetSize(size);
}

} // namespace qv
