/*
 * Turns the sorted draw list into batches of triangles in target pixels. For each entry `Build`
 * has the drawable fill the one shared mesh, and `AddMesh` hands each run of it to the batch that
 * `BatchFor` picks. The background goes in first and the darkening of the screen last, both as
 * plain rectangles. The batches returned are reused by the next `Build`, so they are good only
 * until then.
 */
#include "engine/render/Batcher.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace qv {
namespace {

constexpr Color kBlack{0, 0, 0, 1};

/// From this share of the screen on, filling pixels costs more than a batch does, so a run is drawn the cheapest way:
/// unblended when it is opaque, untextured when it is plain.
constexpr float kLargeShare = 0.1f;

// Tests each run's rectangle by itself; one box around them all would also cover the gaps between
// the rows of a list.
bool Overlaps(const Batch& batch, const Rect& bounds) {
    return std::ranges::any_of(batch.footprint, [&](const Rect& rect) { return !rect.Intersection(bounds).IsEmpty(); });
}

// World and screen have y up and the target has y down, hence the negative scale and the start at
// the lower left. On a target of the screen's size, 1000 by 2000 at the corner 0,0, the world's
// origin lands on 500,1000 and a point 100 pixels above it on 500,900.
Affine WorldToTarget(const CameraView& view, const PixelRect& target) {
    const Vec2 scale{target.Size().x / static_cast<float>(Screen::Width()),
                     -target.Size().y / static_cast<float>(Screen::Height())};
    const Vec2 lowerLeft = target.Corner() + Vec2{0, target.Size().y};
    return Affine::Make(lowerLeft + view.viewport.Center() * scale, 0, scale * view.PixelsPerUnit());
}

} // namespace

std::span<const Batch> Batcher::Build(const PixelRect& target) {
    const CameraView view = Camera::MainView();
    const Rect world = view.WorldRect();
    m_pToPixels = WorldToTarget(view, target);
    m_pMesh.SetPixelGrid(m_pToPixels.Inverse().origin, m_pToPixels.right.x);
    m_fScreenArea = world.width * world.height;
    m_nUsed = 0;
    // Must come before the first mesh is filled, since it may drop the glyph pages, which batches
    // refer to by bare pointers.
    GlyphCache::Get().BeginFrame();

    if (const Handle<Camera> camera = Camera::Main(); camera && camera->Background() != kBlack)
        AddPlain(world, camera->Background());
    for (const DrawEntry& entry : m_pList.Rebuild()) {
        if (entry.alpha <= 0 || entry.clip.IsEmpty())
            continue;
        m_pMesh.Reset(entry.warp * entry.drawable->Object().LocalToWorld(), entry.alpha, entry.clip);
        m_pMesh.SetGrey(entry.grey);
        // When a drawable fails halfway, what it has put in the mesh is left out, and the next
        // `Reset` starts over.
        if (Guarded([&] { entry.drawable->OnPopulateMesh(m_pMesh); }))
            AddMesh();
    }
    AddPlain(world, kBlack.WithAlpha(1 - ScreenPass::CombinedFactor()));
    return {m_pBatches.data(), m_nUsed};
}

void Batcher::AddPlain(const Rect& world, Color color) {
    m_pMesh.Reset();
    m_pMesh.AddRect(nullptr, world, color);
    AddMesh();
}

void Batcher::AddMesh() {
    const Mesh::Corner* next = m_pMesh.Corners().data();
    for (const Mesh::Run& run : m_pMesh.Runs()) {
        Batch& batch = BatchFor(run);
        batch.footprint.push_back(run.bounds);
        const bool borrowsWhite = batch.texture != run.texture;
        for (const Mesh::Corner& corner : std::span(next, run.count)) {
            // `BatchFor` lets an untextured run into a textured batch only when that texture has a
            // white spot, so the value is there. All the run's corners then sample that spot.
            const Vec2 uv = borrowsWhite ? *batch.texture->White() : corner.uv;
            batch.corners.push_back(
                {m_pToPixels.Point(corner.position), {Clamp01(uv.x), Clamp01(uv.y)}, Pixel::From(corner.color)});
        }
        next += run.count;
    }
}

Batch& Batcher::BatchFor(const Mesh::Run& run) {
    const bool large = run.bounds.width * run.bounds.height >= kLargeShare * m_fScreenArea;
    const bool blended = !(large && run.opaque);
    // Goes back from the newest batch. Joining one means being drawn before all the batches after
    // it, so the search ends at the first that overlaps the run. With rows of picture and label,
    // the second picture passes the first label and joins the first picture.
    for (size_t i = m_nUsed; i-- > 0;) {
        Batch& batch = m_pBatches[i];
        const bool canBorrowWhite = !run.texture && !large && batch.texture && batch.texture->White();
        // Overlap with the joined batch itself does no harm: the run's triangles are appended, so
        // they are drawn after those already there.
        if (batch.blended == blended && (batch.texture == run.texture || canBorrowWhite))
            return batch;
        if (Overlaps(batch, run.bounds))
            break;
    }

    if (m_nUsed == m_pBatches.size())
        m_pBatches.emplace_back();
    Batch& batch = m_pBatches[m_nUsed++];
    batch.texture = run.texture;
    batch.blended = blended;
    batch.corners.clear();
    batch.footprint.clear();
    return batch;
}

} // namespace qv
