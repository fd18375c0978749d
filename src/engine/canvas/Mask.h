#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace qv {

/// Confines the drawing and the taps of its object, and of all under it, to the upright rectangle around the object.
class Mask final : public DrawModifier {
public:
    void Modify(DrawState& state) const override { state.clip = state.clip.Intersection(Object().WorldBounds()); }
};

} // namespace qv
