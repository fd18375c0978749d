#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <array>
#include <span>
#include <vector>

namespace qv {

class Sprite;
class Texture;

struct Vertex {
    Vec2 position;
    /// In shares of the sprite, from its lower left corner.
    Vec2 uv;
    Color color;
};

enum class EBlend {
    Normal,
    Additive ///< Only ever brightens. It costs no batch of its own.
};

/// The triangles that a drawable hands over for one frame, back to front. Positions are in the space of the drawable's
/// object unless `SetTransform` says otherwise. A null sprite is plain white. Both faces of a triangle show.
class Mesh {
public:
    /// A corner as it is drawn: in the world, with texture coordinates and a premultiplied colour.
    using Corner = Vertex;

    /// Consecutive corners, three to a triangle, with one texture.
    struct Run {
        Texture* texture = nullptr; ///< Null for plain colour.
        bool opaque = false;        ///< Blending would change nothing.
        size_t count = 0;
        Rect bounds;
    };

    static constexpr Rect kEverywhere{-1e6f, -1e6f, 2e6f, 2e6f};

    /// Starts afresh. All that is added is faded by `alpha` and cut to `clip`, a rectangle of the world.
    void Reset(const Affine& toWorld = {}, float alpha = 1, const Rect& clip = kEverywhere);
    /// The pixels that it will be drawn on: the world position of any one's corner, and their density.
    void SetPixelGrid(Vec2 corner, float pixelsPerUnit);

    const Affine& Transform() const { return m_pToWorld; }
    /// Places what is added from now on; the identity takes world positions.
    void SetTransform(const Affine& toWorld) { m_pToWorld = toWorld; }
    bool Grey() const { return m_bGrey; }
    /// Takes the hue out of the colours that are added; a sprite's own are for the caller to replace.
    void SetGrey(bool grey) { m_bGrey = grey; }
    void SetBlend(EBlend blend) { m_eBlend = blend; }
    float PixelsPerUnit() const { return m_fPixelsPerUnit; }
    /// The nearest point that lies on a pixel's corner.
    Vec2 SnapToPixel(Vec2 position) const;
    /// False when nothing inside `rect` could be seen, so that building it may be skipped.
    bool Shows(const Rect& rect) const { return !m_pToWorld.Bounds(rect).Intersection(m_pClip).IsEmpty(); }

    /// The whole sprite at its own size, its centre at the origin of `placement`.
    void AddSprite(const Sprite& sprite, const Affine& placement, Color color = {});
    /// The part `uv` of the sprite, stretched over `rect`.
    void AddRect(const Sprite* sprite, const Rect& rect, Color color = {}, const Rect& uv = {0, 0, 1, 1});
    /// The corners go round the quad.
    void AddQuad(const Sprite* sprite, const std::array<Vertex, 4>& corners);
    void AddTriangle(const Sprite* sprite, const Vertex& a, const Vertex& b, const Vertex& c);

    const std::vector<Corner>& Corners() const { return m_pCorners; }
    const std::vector<Run>& Runs() const { return m_pRuns; }

private:
    Corner Resolve(const Sprite* sprite, const Vertex& vertex) const;
    void Append(const Sprite* sprite, std::span<const Corner> contour);

    Affine m_pToWorld;
    float m_fAlpha = 1;
    Rect m_pClip = kEverywhere;
    Vec2 m_vPixelCorner;
    float m_fPixelsPerUnit = 1;
    bool m_bGrey = false;
    EBlend m_eBlend = EBlend::Normal;
    std::vector<Corner> m_pCorners;
    std::vector<Run> m_pRuns;
};

} // namespace qv
