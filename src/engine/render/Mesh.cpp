/*
 * Turns sprites, rectangles, quads and triangles into world-space corners with premultiplied
 * colours, cut to the clip rectangle and grouped into runs by texture and opacity. A shape goes
 * through Resolve corner by corner, then through Append, which skips it, copies it or cuts it with
 * Polygon. Transform, alpha, grey and blend are read when a shape is added, so a change affects
 * later shapes and leaves earlier ones alone.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Sprite.h"

#include <utility>

namespace qv {
namespace {

using Contour = std::span<const Vertex>;

Rect BoundsOf(Contour contour) {
    Vec2 min = contour[0].position;
    Vec2 max = min;
    for (const Vertex& corner : contour) {
        min = {std::min(min.x, corner.position.x), std::min(min.y, corner.position.y)};
        max = {std::max(max.x, corner.position.x), std::max(max.y, corner.position.y)};
    }
    return Rect::Between(min, max);
}

/// A triangle and what cutting leaves of it. Cutting here, not on the device, means that masks cost no batches.
class Polygon {
public:
    Polygon(const Vertex& a, const Vertex& b, const Vertex& c) : m_pCorners{a, b, c} {}

    Contour Corners() const { return {m_pCorners.data(), m_nCount}; }

    // Treats each side of the clip as a half-plane. The far sides are negated to fit the same
    // test: x <= 10 becomes -x >= -10.
    void CutTo(const Rect& clip) {
        Keep({1, 0}, clip.x);
        Keep({0, 1}, clip.y);
        Keep({-1, 0}, -clip.Max().x);
        Keep({0, -1}, -clip.Max().y);
    }

private:
    /// Keeps the part that lies at least `limit` along `direction`.
    void Keep(Vec2 direction, float limit) {
        // Works from a copy, because Add overwrites the corners while the loop still reads them.
        const Polygon before = *this;
        m_nCount = 0;
        for (size_t i = 0; i < before.m_nCount; ++i) {
            const Vertex& from = before.m_pCorners[i];
            const Vertex& to = before.m_pCorners[(i + 1) % before.m_nCount];
            // With a limit of 10, an edge from x = 14 to x = 4 has depths 4 and -6, so it is cut
            // at 4 / 10 of its length, at x = 10. A corner of depth 0 is kept as it is and adds no
            // second point.
            const float fromDepth = Dot(from.position, direction) - limit;
            const float toDepth = Dot(to.position, direction) - limit;
            if (fromDepth >= 0)
                Add(from);
            // Always measured from the inside, so that two triangles cut their common edge at the very same point.
            if (fromDepth > 0 && toDepth < 0)
                Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
            else if (fromDepth < 0 && toDepth > 0)
                Add(Between(to, from, toDepth / (toDepth - fromDepth)));
        }
    }

    static Vertex Between(const Vertex& a, const Vertex& b, float t) {
        return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
    }

    void Add(const Vertex& corner) {
        if (m_nCount < m_pCorners.size())
            m_pCorners[m_nCount++] = corner;
    }

    // A straight cut adds at most one corner to a convex shape, so a triangle cut four times has
    // at most seven.
    std::array<Vertex, 8> m_pCorners;
    size_t m_nCount = 3;
};

// Fits convex contours. Fewer than three corners, as when a triangle is cut away entirely, add
// nothing.
void AppendFan(std::vector<Vertex>& corners, Contour contour) {
    for (size_t i = 2; i < contour.size(); ++i)
        corners.insert(corners.end(), {contour[0], contour[i - 1], contour[i]});
}

bool IsInside(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

} // namespace

void Mesh::Reset(const Affine& toWorld, float alpha, const Rect& clip) {
    m_pToWorld = toWorld;
    m_fAlpha = alpha;
    m_pClip = clip;
    m_bGrey = false;
    m_eBlend = EBlend::Normal;
    m_pCorners.clear();
    m_pRuns.clear();
}

void Mesh::SetPixelGrid(Vec2 corner, float pixelsPerUnit) {
    m_vPixelCorner = corner;
    m_fPixelsPerUnit = pixelsPerUnit;
}

Vec2 Mesh::SnapToPixel(Vec2 position) const {
    const Vec2 pixels = (m_pToWorld.Point(position) - m_vPixelCorner) * m_fPixelsPerUnit;
    return position + m_pToWorld.Inverse().Direction((pixels.Rounded() - pixels) / m_fPixelsPerUnit);
}

void Mesh::AddSprite(const Sprite& sprite, const Affine& placement, Color color) {
    // The placement acts first and the former transform after it; the former one is put back once
    // the rectangle is in.
    const Affine toWorld = std::exchange(m_pToWorld, m_pToWorld * placement);
    AddRect(&sprite, Rect::Between(-sprite.Size() / 2, sprite.Size() / 2), color);
    m_pToWorld = toWorld;
}

void Mesh::AddRect(const Sprite* sprite, const Rect& rect, Color color, const Rect& uv) {
    const auto corner = [&](Vec2 share) { return Vertex{rect.At(share), uv.At(share), color}; };
    AddQuad(sprite, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Mesh::AddQuad(const Sprite* sprite, const std::array<Vertex, 4>& corners) {
    Append(sprite, std::array{Resolve(sprite, corners[0]), Resolve(sprite, corners[1]), Resolve(sprite, corners[2]),
                              Resolve(sprite, corners[3])});
}

void Mesh::AddTriangle(const Sprite* sprite, const Vertex& a, const Vertex& b, const Vertex& c) {
    Append(sprite, std::array{Resolve(sprite, a), Resolve(sprite, b), Resolve(sprite, c)});
}

Mesh::Corner Mesh::Resolve(const Sprite* sprite, const Vertex& vertex) const {
    const float alpha = Clamp01(vertex.color.a) * m_fAlpha;
    const Color color = m_bGrey ? vertex.color.Grey() : vertex.color;
    // A premultiplied colour with no alpha hides nothing of what lies behind: it adds.
    return {m_pToWorld.Point(vertex.position), sprite ? sprite->TexturePoint(vertex.uv) : Vec2{},
            (color * alpha).WithAlpha(m_eBlend == EBlend::Additive ? 0 : alpha)};
}

void Mesh::Append(const Sprite* sprite, std::span<const Corner> contour) {
    const Rect bounds = BoundsOf(contour);
    const Rect visible = bounds.Intersection(m_pClip);
    // Alpha alone cannot tell, since additive corners have alpha 0 and still show their colour.
    const auto isClear = [](const Corner& corner) { return corner.color == Color{0, 0, 0, 0}; };
    if (visible.IsEmpty() || std::ranges::all_of(contour, isClear))
        return;

    const size_t countBefore = m_pCorners.size();
    if (IsInside(bounds, m_pClip)) {
        AppendFan(m_pCorners, contour);
    } else {
        for (size_t i = 2; i < contour.size(); ++i) {
            Polygon triangle(contour[0], contour[i - 1], contour[i]);
            triangle.CutTo(m_pClip);
            AppendFan(m_pCorners, triangle.Corners());
        }
    }

    Texture* texture = sprite ? &sprite->GetTexture() : nullptr;
    const auto isSolid = [](const Corner& corner) { return corner.color.a >= 1; };
    const bool opaque = std::ranges::all_of(contour, isSolid) && (!sprite || sprite->IsOpaque());
    // Looks at the last run alone: joining an earlier one would break the order from back to
    // front.
    if (m_pRuns.empty() || m_pRuns.back().texture != texture || m_pRuns.back().opaque != opaque)
        m_pRuns.push_back({texture, opaque, 0, visible});
    // This may add 0, when the bounds meet the clip but the triangles themselves miss it.
    m_pRuns.back().count += m_pCorners.size() - countBefore;
    m_pRuns.back().bounds = m_pRuns.back().bounds.Union(visible);
}

} // namespace qv
