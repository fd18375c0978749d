#pragma once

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

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// A part of a picture; (x, y) is its top left pixel.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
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
    bool Contains(const PixelRect& area) const;

    /// Raises outside the picture.
    Pixel& At(int x, int y) { return m_pPixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return m_pPixels[IndexOf(x, y)]; }

    /// Multiplies each colour by its alpha, which is the form that textures take.
    void Premultiply();

private:
    size_t IndexOf(int x, int y) const;

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<Pixel> m_pPixels;
};

} // namespace qv
