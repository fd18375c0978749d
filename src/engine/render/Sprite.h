#pragma once

#include "engine/render/Picture.h"
#include "engine/resources/Resources.h"

namespace qv {

class Texture;

/// A named picture: a region of an atlas page, or a PNG file of its own. Loading one reads the atlas's index only;
/// the pixels wait until something draws them.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect region, Vec2 size, Insets borders = {},
           bool opaque = false);

    /// From the source's atlas, whatever the case of `path`; failing that, from "<path>.png", a unit to a pixel.
    static Asset<Sprite> Load(const ContentSource& source, std::string_view path);
    /// `picture` has straight alpha.
    static Asset<Sprite> FromPicture(Picture picture, std::string name = {});

    const std::string& Name() const { return m_strName; }
    /// In design units.
    Vec2 Size() const { return m_vSize; }
    /// The edges that keep their size when the sprite is nine-sliced, in design units.
    const Insets& Borders() const { return m_pBorders; }
    bool HasBorders() const;

    Texture& GetTexture() const { return *m_pTexture; }
    /// The texture coordinates of a point given in shares of the sprite, from its lower left corner.
    Vec2 TexturePoint(Vec2 share) const;
    /// Whether nothing shows through it anywhere.
    bool IsOpaque() const { return m_bOpaque; }
    /// The same picture without its colours, made on first use.
    const Sprite& Grey() const;

private:
    std::string m_strName;
    std::shared_ptr<Texture> m_pTexture;
    PixelRect m_pRegion;
    Vec2 m_vSize;
    Insets m_pBorders;
    bool m_bOpaque;
    mutable Asset<Sprite> m_pGrey;
};

} // namespace qv
