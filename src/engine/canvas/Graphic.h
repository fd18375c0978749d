#pragma once

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"

namespace qv {

/// A drawable with a colour, which tints what it shows. A shape of one's own overrides `OnPopulateMesh`.
class Graphic : public Drawable {
public:
    static void Fields(auto&& field) {
        Drawable::Fields(field);
        field("color", &Graphic::m_vColor);
    }

    Color GetColor() const { return m_vColor; }
    void SetColor(Color color) { m_vColor = color; }
    float Alpha() const { return m_vColor.a; }
    void SetAlpha(float alpha) { m_vColor.a = alpha; }

protected:
    /// Gives that size to an object that has none and is not stretched. Only the first offer counts.
    void OfferSize(Vec2 size);

private:
    Color m_vColor;
    bool m_bSizeOffered = false;
};

} // namespace qv
