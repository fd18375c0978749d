/*
 * Turns an image's sprite, fill and colour into mesh geometry. `OnPopulateMesh` settles the
 * rectangle, the sprite and the blend, then picks one of four shapes: a radial fan, tiles, nine
 * slices or a single rectangle. Straight fills reach the last three as a part of the rectangle,
 * computed by `FilledPart` and `PartOf`. Changing either sprite runs `OnLayout`, which offers the
 * size of the sprite shown to the object.
 */
#include "engine/canvas/Image.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace qv {
namespace {

constexpr int kMaxTilesPerSide = 64;

/// The largest rectangle of that shape inside `rect`, placed by the pivot.
Rect FitInto(const Rect& rect, Vec2 shape, Vec2 pivot) {
    // The smaller ratio wins: a 100 by 50 shape in a 200 by 200 rectangle doubles to 200 by 100,
    // and a centred pivot leaves 50 below and above.
    const Vec2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    const Vec2 min = rect.Min() + (rect.Size() - size) * pivot;
    return Rect::Between(min, min + size);
}

Rect PartOf(const Rect& rect, const Rect& shares) {
    return Rect::Between(rect.At(shares.Min()), rect.At(shares.Max()));
}

/// In shares of the whole.
Rect FilledPart(EFill fill, float amount) {
    switch (fill) {
    case EFill::Right: return {1 - amount, 0, amount, 1};
    case EFill::Bottom: return {0, 0, 1, amount};
    case EFill::Top: return {0, 1 - amount, 1, amount};
    // Left lands here, and so do the radial fills, whose result is used only at amount 1, where it
    // is the whole.
    default: return {0, 0, amount, 1};
    }
}

/// The factor that makes two borders fit a length.
float Squeeze(float borders, float length) {
    return borders > length ? length / borders : 1;
}

/// Borders too large for `whole` shrink alike both ways, so round corners stay round. `part` is what gets drawn.
void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& whole, const Rect& part, Color color) {
    const Vec2 low{sprite.Borders().left, sprite.Borders().bottom};
    const Vec2 high{sprite.Borders().right, sprite.Borders().top};
    const Vec2 both = low + high;
    const float shrink = std::min(Squeeze(both.x, whole.width), Squeeze(both.y, whole.height));
    // A fill that makes `part` shorter than its borders squeezes them further, on that axis alone,
    // so the cuts do not cross.
    const Vec2 scale{std::min(shrink, Squeeze(both.x, part.width)), std::min(shrink, Squeeze(both.y, part.height))};
    const Vec2 perUnit{1 / sprite.Size().x, 1 / sprite.Size().y};

    const Vec2 cuts[] = {part.Min(), part.Min() + low * scale, part.Max() - high * scale, part.Max()};
    // These use the unscaled borders, so a squeezed corner still shows its full piece of the
    // sprite.
    const Vec2 uvs[] = {{0, 0}, low * perUnit, Vec2{1, 1} - high * perUnit, {1, 1}};
    const auto corner = [&](int x, int y) { return Vertex{{cuts[x].x, cuts[y].y}, {uvs[x].x, uvs[y].y}, color}; };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            mesh.AddQuad(&sprite, {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
    }
}

void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& whole, const Rect& part, Color color) {
    // Tiles grow when 64 of them would not span a side: 1280 units with a 10 unit sprite give
    // tiles of 20.
    const Vec2 size{std::max(sprite.Size().x, whole.width / kMaxTilesPerSide),
                    std::max(sprite.Size().y, whole.height / kMaxTilesPerSide)};
    const Vec2 perUnit{1 / size.x, 1 / size.y};
    for (float row = 0; row < kMaxTilesPerSide && row * size.y < whole.height; ++row) {
        for (float column = 0; column < kMaxTilesPerSide && column * size.x < whole.width; ++column) {
            const Vec2 min{whole.x + column * size.x, whole.Max().y - (row + 1) * size.y};
            // The texture range below follows this clipping: a tile whose right half is cut off
            // uses only 0 to 0.5 across.
            const Rect shown = Rect::Between(min, min + size).Intersection(part);
            if (!shown.IsEmpty())
                mesh.AddRect(&sprite, shown, color,
                             Rect::Between((shown.Min() - min) * perUnit, (shown.Max() - min) * perUnit));
        }
    }
}

/// A fan from the centre to the rim, a triangle for each eighth of the turn. `direction` is 1 for anticlockwise.
void AddRadial(Mesh& mesh, const Sprite* sprite, const Rect& rect, float amount, float direction, Color color) {
    const auto vertex = [&](Vec2 share) { return Vertex{rect.At(share), share, color}; };
    const auto rim = [&](float degrees) {
        const Vec2 ray = Vec2{0, 1}.Rotated(direction * degrees);
        // Dividing by twice the larger component pushes the ray out to the edge of the unit
        // square: at 45 degrees, components of 0.71 become offsets of 0.5, a corner.
        return vertex(Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    const float end = 360 * amount;
    // Steps of 45 degrees meet every corner, so straight triangle edges follow the rectangle. An
    // amount of 0.3 is 108 degrees, drawn as 45, 45 and 18.
    for (float degrees = 0; degrees < end; degrees += 45)
        mesh.AddTriangle(sprite, vertex({0.5f, 0.5f}), rim(degrees), rim(std::min(degrees + 45, end)));
}

} // namespace

void Image::SetSprite(Asset<Sprite> sprite) {
    m_pSprite = std::move(sprite);
    OnLayout();
}

void Image::SetOverrideSprite(Asset<Sprite> sprite) {
    m_pOverrideSprite = std::move(sprite);
    OnLayout();
}

void Image::SetNativeSize() {
    if (const Asset<Sprite>& sprite = OverrideSprite())
        Object().SetSize(sprite->Size());
}

void Image::OnLayout() {
    if (const Asset<Sprite>& sprite = OverrideSprite())
        OfferSize(sprite->Size());
}

void Image::OnPopulateMesh(Mesh& mesh) {
    Rect rect = Object().LocalRect();
    const float amount = Clamp01(m_fFillAmount);
    if (rect.IsEmpty() || amount <= 0 || !mesh.Shows(rect))
        return;
    const Sprite* sprite = OverrideSprite().get();
    // Grey is only switched on here, so grey already set on the mesh holds for this image too.
    if (m_bGrey)
        mesh.SetGrey(true);
    if (sprite && mesh.Grey())
        sprite = &sprite->Grey();
    if (sprite && m_bPreserveAspect)
        rect = FitInto(rect, sprite->Size(), Object().Pivot());
    const Color color = GetColor();
    mesh.SetBlend(m_bAdditive ? EBlend::Additive : EBlend::Normal);

    const Rect filled = FilledPart(m_eFill, amount);
    // A partial radial fill ignores the image type; a full one falls through to the branches
    // below.
    if (amount < 1 && (m_eFill == EFill::Clockwise || m_eFill == EFill::Anticlockwise))
        AddRadial(mesh, sprite, rect, amount, m_eFill == EFill::Clockwise ? -1 : 1, color);
    else if (sprite && m_eType == EImageType::Tiled)
        AddTiled(mesh, *sprite, rect, PartOf(rect, filled), color);
    else if (sprite && m_eType == EImageType::Sliced && sprite->HasBorders())
        AddSliced(mesh, *sprite, rect, PartOf(rect, filled), color);
    else
        mesh.AddRect(sprite, PartOf(rect, filled), color, filled);
}

} // namespace qv
