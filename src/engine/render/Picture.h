#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// Each channel is clamped.
    static Pixel From(Color color);

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// A part of a picture; (x, y) is its top left pixel.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr Vec2 Corner() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    constexpr Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    constexpr bool LiesWithin(int outerWidth, int outerHeight) const {
        return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= outerWidth - x && height <= outerHeight - y;
    }
};

/// Pixels in memory, in rows from the top.
class Picture {
public:
    static constexpr int kMaxSide = 8192;

    Picture() = default;
    /// Raises for a side that is negative or above `kMaxSide`.
    Picture(int width, int height, Pixel fill = {});

    /// Raises when the bytes are no sound PNG; the error names `file`.
    static Picture DecodePng(std::string_view bytes, std::string_view file = "picture");
    std::string EncodePng() const;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    bool Contains(const PixelRect& area) const { return area.LiesWithin(m_nWidth, m_nHeight); }

    const Pixel* Data() const { return m_pPixels.data(); }
    Pixel* Data() { return m_pPixels.data(); }
    /// Raises outside the picture.
    Pixel& At(int x, int y) { return m_pPixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return m_pPixels[IndexOf(x, y)]; }

    /// A copy of a part of it.
    Picture Cut(const PixelRect& area) const;
    /// Replaces the pixels from (x, y) on. This and `Cut` raise when they would reach outside.
    void Paste(const Picture& patch, int x, int y);

    /// Multiplies each colour by its alpha, which is the form that textures take.
    void Premultiply();
    void Desaturate();

private:
    size_t IndexOf(int x, int y) const;

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<Pixel> m_pPixels;
};

} // namespace qv
