#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace qv {

/// Shows a sprite at its own size around the object's pivot, whatever the object's rectangle. An object without a
/// size takes the sprite's, so that it can be tapped.
class SpriteRenderer final : public Graphic {
public:
    static void Fields(auto&& field) {
        Graphic::Fields(field);
        field("sprite", &SpriteRenderer::m_pSprite);
        field("flipX", &SpriteRenderer::m_bFlipX);
    }

    const Asset<Sprite>& GetSprite() const { return m_pSprite; }
    void SetSprite(Asset<Sprite> sprite);
    bool FlipX() const { return m_bFlipX; }
    /// Mirrors it about the pivot.
    void SetFlipX(bool flip) { m_bFlipX = flip; }

    void OnPopulateMesh(Mesh& mesh) override;

protected:
    void OnLayout() override;

private:
    Asset<Sprite> m_pSprite;
    bool m_bFlipX = false;
};

} // namespace qv
