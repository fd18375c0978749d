/*
 * Offers the sprite's size for layout and draws the sprite around the object's pivot.
 */
#include "engine/canvas/SpriteRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace qv {

void SpriteRenderer::SetSprite(Asset<Sprite> sprite) {
    m_pSprite = std::move(sprite);
    OnLayout();
}

void SpriteRenderer::OnPopulateMesh(Mesh& mesh) {
    if (!m_pSprite)
        return;
    const Vec2 scale{m_bFlipX ? -1.f : 1.f, 1};
    // The flip mirrors the offset too: a sprite 100 wide with pivot x 0 has its centre at 50, or
    // at -50 when flipped.
    const Vec2 centre = (Vec2{0.5f, 0.5f} - Object().Pivot()) * m_pSprite->Size() * scale;
    mesh.AddSprite(*m_pSprite, Affine::Make(centre, 0, scale), GetColor());
}

void SpriteRenderer::OnLayout() {
    if (m_pSprite)
        OfferSize(m_pSprite->Size());
}

} // namespace qv
