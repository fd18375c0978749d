#pragma once

#include "engine/render/Drawable.h"

#include <vector>

namespace qv {

/// What an object inherits from the canvases, groups and masks on it and above it.
struct DrawState {
    int sortingOrder = 0;
    float alpha = 1;
    /// In the world; never more than the camera shows.
    Rect clip;
    /// Moves the picture in the world, but not the taps.
    Affine warp;
    bool grey = false;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The state in force on one object, without listing the scene.
    static DrawState Of(const SceneObject& object);
};

/// A component that changes how its object and everything under it is drawn and tapped.
class DrawModifier : public Component {
public:
    virtual void Modify(DrawState& state) const = 0;
};

struct DrawEntry : DrawState {
    /// Good until the frame's end.
    Drawable* drawable = nullptr;
    /// Its place in the tree, which decides between equal sorting orders.
    size_t sequence = 0;

    /// Whether a tap there lands on this entry, be it interactable or not. Transparency does not matter.
    bool IsHit(Vec2 world) const;
};

/// Every enabled drawable that a camera sees, in the one order that both drawing and taps follow. It needs no
/// renderer, and keeps its memory from one rebuild to the next.
class DrawList {
public:
    /// Lays the scene out and lists it afresh, back to front.
    const std::vector<DrawEntry>& Rebuild();

private:
    void Visit(const SceneObject& object, DrawState state);

    std::vector<DrawEntry> m_pEntries;
    uint32_t m_nLayers = 0;
};

} // namespace qv
