#pragma once

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

#include <unordered_map>

namespace qv {

/// A character in white, ready to be tinted.
struct Glyph {
    /// None for a blank.
    std::optional<Sprite> sprite;
    /// In pixels from the pen's place on the baseline, y up.
    Rect box;
};

/// Keeps glyphs on shared textures, drawn for the very size in pixels at which they show. When they outgrow their
/// room it starts afresh, and only those still in use come back.
class GlyphCache {
public:
    static constexpr int kMaxPixelSize = 320;

    static GlyphCache& Get();

    /// The character, its strokes thickened all round by `spread` pixels. Good until the next `BeginFrame`.
    const Glyph& Find(EFont font, char32_t character, int pixelSize, float spread);
    void BeginFrame();

private:
    Glyph Store(const GlyphShape& shape);
    /// The place for a picture on the last page, which may be a new one.
    PixelRect Reserve(int width, int height);

    std::unordered_map<uint64_t, Glyph> m_pGlyphs;
    std::vector<std::shared_ptr<Texture>> m_pPages;
    /// The rows of glyphs on the last page, each as wide as it is filled.
    std::vector<PixelRect> m_pShelves;
    size_t m_nPageAllowance = 1;
    bool m_bRefilling = false;
};

} // namespace qv
