#pragma once

#include "engine/render/Picture.h"
#include "engine/text/Values.h"

#include <memory>

namespace qv {

enum class EFont { Body, Title };

inline EnumNames<EFont> NamesOf(EFont) {
    return {{"body", EFont::Body}, {"title", EFont::Title}};
}

/// How much of each pixel a glyph covers, from 0 to 1, in rows from the top.
struct GlyphShape {
    /// From the pen's place on the baseline to the top left pixel, y down.
    PixelRect box;
    std::vector<float> coverage;
};

/// One of the two typefaces, "fonts/body.ttf" and "fonts/title.ttf". What the title font lacks comes from the body
/// font. Measuring needs no renderer, and without the files it goes by typical widths.
class Font {
public:
    Font(std::string_view file, const Font* fallback);
    ~Font();

    static const Font& Of(EFont font);

    /// In this font or its fallback.
    bool HasGlyph(char32_t character) const;
    /// How far the pen moves, as a share of the font's size.
    float Advance(char32_t character) const;
    /// Empty for a blank.
    GlyphShape Rasterize(char32_t character, int pixelSize) const;

private:
    class Face;

    Face* FaceFor(char32_t character) const;

    std::unique_ptr<Face> m_pFace;
    const Font* m_pFallback;
};

} // namespace qv
