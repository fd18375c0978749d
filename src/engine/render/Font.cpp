/*
 * Measures and rasterizes characters with SDL_ttf, in a title font that falls back on the body
 * font. Each call of `Font` first asks `FaceFor` which face serves the character, then has that
 * face do the work. Widths are measured once at a large size and remembered as shares of the
 * font's size, while shapes are drawn at the size asked for. A font whose file is missing has no
 * face, and still gives widths.
 */
#include "engine/render/Font.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/render/SdlPointer.h"
#include "engine/resources/Resources.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <unordered_map>

namespace qv {
namespace {

/// Advances come as whole pixels, so they are taken at a size where that is exact enough for any other.
constexpr int kMeasuringSize = 1024;

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

struct Typefaces {
    // The order of the members matters: the library starts before the fonts open and quits after
    // they close, and `title` points to `body`.
    FontLibrary library;
    Font body{"fonts/body.ttf", nullptr};
    Font title{"fonts/title.ttf", &body};
};

} // namespace

/// One font file, opened twice: setting a size empties SDL's cache, which measuring should not suffer from.
class Font::Face {
public:
    Face(std::string bytes, std::string_view file)
        : m_strBytes(std::move(bytes)), m_pMeasuring(Open(TTF_HINTING_NONE)), m_pDrawing(Open(TTF_HINTING_LIGHT)) {
        if (!m_pMeasuring || !m_pDrawing)
            throw std::runtime_error(fmt::format("{}: not a font ({})", file, TTF_GetError()));
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(m_pMeasuring.get(), character) != 0; }

    float Advance(char32_t character) {
        const auto [known, isNew] = m_pAdvances.try_emplace(character);
        // Asks SDL once for each character. An advance of 512 at the measuring size gives 0.5,
        // which is 12 pixels at size 24.
        if (isNew)
            TTF_GlyphMetrics32(m_pMeasuring.get(), character, nullptr, nullptr, nullptr, nullptr, &known->second);
        return static_cast<float>(known->second) / kMeasuringSize;
    }

    GlyphShape Rasterize(char32_t character, int pixelSize) {
        TTF_Font* font = m_pDrawing.get();
        // Setting the size only when it changes keeps SDL's cache of drawn glyphs. The first
        // comparison is with the size that `Open` used.
        if (std::exchange(m_nDrawingSize, pixelSize) != pixelSize)
            TTF_SetFontSize(font, pixelSize);
        int left = 0, right = 0, bottom = 0, top = 0;
        TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
        const SdlPointer<SDL_Surface, SDL_FreeSurface> line(TTF_RenderGlyph32_Shaded(font, character, {}, {}));
        if (!line)
            return {};
        // SDL draws a whole line of text, made larger where the glyph sticks out. Its palette indices are the coverage.
        return CutOutInk(*line, -std::min(left, 0), std::max(TTF_FontAscent(font), top));
    }

private:
    using SdlFont = SdlPointer<TTF_Font, TTF_CloseFont>;

    SdlFont Open(int hinting) const {
        SDL_RWops* stream = SDL_RWFromConstMem(m_strBytes.data(), static_cast<int>(m_strBytes.size()));
        // The 1 makes SDL_ttf close the stream. The font goes on reading from it, so `m_strBytes`
        // must outlive both fonts, and is therefore declared before them.
        SdlFont font(TTF_OpenFontRW(stream, 1, kMeasuringSize));
        if (font)
            TTF_SetFontHinting(font.get(), hinting);
        return font;
    }

    static GlyphShape CutOutInk(const SDL_Surface& line, int penX, int baselineY) {
        const auto at = [&line](int x, int y) { return static_cast<const uint8_t*>(line.pixels)[y * line.pitch + x]; };
        // The bounds start inside out, so a surface without ink ends with `left >= right`. `right`
        // and `bottom` are exclusive.
        int left = line.w, right = 0, top = line.h, bottom = 0;
        for (int y = 0; y < line.h; ++y) {
            for (int x = 0; x < line.w; ++x) {
                if (at(x, y) == 0)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
        if (left >= right)
            return {};

        // Ink from row 3 with the baseline at row 20 gives a `y` of -17, as y points down.
        GlyphShape shape{{left - penX, top - baselineY, right - left, bottom - top}};
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                shape.coverage.push_back(at(x, y) / 255.f);
        }
        return shape;
    }

    std::string m_strBytes;
    SdlFont m_pMeasuring;
    SdlFont m_pDrawing;
    int m_nDrawingSize = kMeasuringSize;
    std::unordered_map<char32_t, int> m_pAdvances;
};

Font::Font(std::string_view file, const Font* fallback) : m_pFallback(fallback) {
    if (std::optional<std::string> bytes = Resources::Content().Read(file))
        Guarded([&] { m_pFace = std::make_unique<Face>(std::move(*bytes), file); });
}

// Defined here because `Face` is an incomplete type in the header.
Font::~Font() = default;

const Font& Font::Of(EFont font) {
    return font == EFont::Title ? Static<Typefaces>().title : Static<Typefaces>().body;
}

bool Font::HasGlyph(char32_t character) const {
    const Face* face = FaceFor(character);
    return face && face->Has(character);
}

float Font::Advance(char32_t character) const {
    if (Face* face = FaceFor(character))
        return face->Advance(character);
    // Typical widths for when there is no face: half the size for ASCII, the full size for the
    // rest.
    return character < 0x80 ? 0.5f : 1;
}

GlyphShape Font::Rasterize(char32_t character, int pixelSize) const {
    Face* face = FaceFor(character);
    return face ? face->Rasterize(character, pixelSize) : GlyphShape{};
}

Font::Face* Font::FaceFor(char32_t character) const {
    // The last font in the chain gives its own face even when that lacks the character, or null
    // when it has none. That is why `HasGlyph` asks the face again.
    return !m_pFallback || (m_pFace && m_pFace->Has(character)) ? m_pFace.get() : m_pFallback->FaceFor(character);
}

} // namespace qv
