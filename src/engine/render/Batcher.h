#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

namespace qv {

/// Triangles that the device draws in one go.
struct Batch {
    struct Corner {
        Vec2 pixel; ///< From the target's top left corner.
        Vec2 uv;
        Pixel color;
    };

    Texture* texture = nullptr;
    bool blended = true;
    std::vector<Corner> corners;
    /// Where in the world it draws: the rectangle around each run.
    std::vector<Rect> footprint;
};

/// Turns the scene into as few batches as it can. Triangles join an earlier batch of their texture whenever nothing
/// drawn in between overlaps them, so a list of pictures and labels costs no more than one of its rows. It keeps its
/// memory from frame to frame.
class Batcher {
public:
    /// The frame, for a screen that covers `target`. It is to be drawn over black.
    std::span<const Batch> Build(const PixelRect& target);

private:
    void AddMesh();
    void AddPlain(const Rect& world, Color color);
    Batch& BatchFor(const Mesh::Run& run);

    DrawList m_pList;
    Mesh m_pMesh;
    Affine m_pToPixels;
    float m_fScreenArea = 0;
    std::vector<Batch> m_pBatches;
    size_t m_nUsed = 0;
};

} // namespace qv
