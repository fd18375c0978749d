/*
 * Finds a named picture in a source's atlas or, failing that, in a PNG file, and turns points of
 * it into texture coordinates. Load asks the atlas first; FromPicture wraps a whole picture in a
 * texture of its own. Sprites are shared and const, so the grey copy is kept in a mutable member
 * and serves all who hold that sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Statics.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr std::string_view kAtlasFolder = "atlas";

/// The application's own atlas is read once and kept, so that all its sprites share their pages.
struct MainAtlas {
    Asset<Atlas> atlas;
};

Asset<Atlas> AtlasOf(const ContentSource& source) {
    // Sources are told apart by address. Only the application's own atlas is kept here; for
    // another source Atlas::Load is called each time. A null atlas is not remembered as missing,
    // so the next call tries again.
    if (&source != &Resources::Content())
        return Atlas::Load(source, kAtlasFolder);
    Asset<Atlas>& atlas = Static<MainAtlas>().atlas;
    if (!atlas)
        atlas = Atlas::Load(source, kAtlasFolder);
    return atlas;
}

} // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect region, Vec2 size, Insets borders,
               bool opaque)
    : m_strName(std::move(name)), m_pTexture(std::move(texture)), m_pRegion(region), m_vSize(size), m_pBorders(borders),
      m_bOpaque(opaque) {
    if (region.width == 0 || region.height == 0 || !region.LiesWithin(m_pTexture->Width(), m_pTexture->Height()))
        throw std::invalid_argument("the sprite does not lie on its page");
    // Written as a negation so that a size that is not a number fails too. Borders may just meet:
    // 10 on the left and 10 on the right fit a width of 20.
    if (!(size.x > 0 && size.y > 0 && borders.left + borders.right <= size.x && borders.top + borders.bottom <= size.y))
        throw std::invalid_argument("the sprite's size does not hold its borders");
}

Asset<Sprite> Sprite::Load(const ContentSource& source, std::string_view path) {
    const Asset<Atlas> atlas = AtlasOf(source);
    if (Asset<Sprite> sprite = atlas ? atlas->Find(path) : nullptr)
        return sprite;
    const std::string file = fmt::format("{}.png", path);
    const std::optional<std::string> png = source.Read(file);
    return png ? FromPicture(Picture::DecodePng(*png, file), std::string(path)) : nullptr;
}

Asset<Sprite> Sprite::FromPicture(Picture picture, std::string name) {
    // Textures hold premultiplied pixels, while the picture comes with straight alpha.
    picture.Premultiply();
    const PixelRect all{0, 0, picture.Width(), picture.Height()};
    return std::make_shared<Sprite>(std::move(name), std::make_shared<Texture>(std::move(picture)), all, all.Size());
}

bool Sprite::HasBorders() const {
    return m_pBorders.left + m_pBorders.top + m_pBorders.right + m_pBorders.bottom > 0;
}

Vec2 Sprite::TexturePoint(Vec2 share) const {
    // Shares count upwards from the lower edge, but pixel rows count downwards, hence the 1 - y.
    // In a region at (10, 20) of 30 by 40 pixels, share (0, 0) is pixel (10, 60) and share (0, 1)
    // is (10, 20).
    return m_pTexture->Coordinates(m_pRegion.Corner() + m_pRegion.Size() * Vec2{share.x, 1 - share.y});
}

const Sprite& Sprite::Grey() const {
    if (!m_pGrey) {
        // Pixels loads the page if it is still waiting. The region is cut out first, so the page
        // that other sprites share keeps its colours.
        Picture pixels = m_pTexture->Pixels().Cut(m_pRegion);
        pixels.Desaturate();
        m_pGrey = std::make_shared<Sprite>(m_strName, std::make_shared<Texture>(std::move(pixels)),
                                           PixelRect{0, 0, m_pRegion.width, m_pRegion.height}, m_vSize, m_pBorders,
                                           m_bOpaque);
    }
    return *m_pGrey;
}

} // namespace qv
