#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace qv {

/// A sector of a disc or of a ring around its object's pivot. It starts at the rectangle's left edge and runs
/// anticlockwise.
class DrawSquald final : public Graphic {
public:
    static void Fields(auto&& field) {
        Graphic::Fields(field);
        field("texture", &DrawSquald::m_Texture);
        field("fillAmount", &DrawSquald::fillAmount);
        field("fill", &DrawSquald::fill);
        field("thickness", &DrawSquald::thickness);
        field("segments", &DrawSquald::segments);
    }

    /// The share of the full circle.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = amount; }
    /// Stretched over each wedge; none is plain white.
    const Asset<Sprite>& texture() const { return m_Texture; }
    void SetTexture(Asset<Sprite> sprite) { m_Texture = std::move(sprite); }

    void OnPopulateMesh(Mesh& mesh) override;

private:
    Asset<Sprite> m_Texture;
    float fillAmount = 0;
    bool fill = true; ///< Off: a ring of `thickness` units.
    int thickness = 5;
    int segments = 360; ///< Wedges to a full circle.
};

} // namespace qv
