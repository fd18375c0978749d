#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

/// A picture in memory, row by row from the top.
struct Bitmap {
    struct Pixel {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;

        friend bool operator==(Pixel, Pixel) = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Bitmap Filled(int width, int height, Pixel color);
    /// Raises when the bytes are no PNG.
    static Bitmap FromPng(std::string_view png);
    /// Compressed for speed rather than size.
    std::string ToPng() const;

    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool IsOpaque() const;
    void Premultiply();
    /// Copies `source` with its top left at (x, y), and repeats its edge for `border` more pixels on every side.
    void Paste(const Bitmap& source, int x, int y, int border);
};

} // namespace qv
