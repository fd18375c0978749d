/*
 * Pictures go between PNG bytes and a plain array of RGBA pixels here, by way of libpng's
 * simplified interface. Errors from libpng are raised with its own message. The other methods work
 * on the array in place and rely on pixels holding width times height entries, row after row.
 */
#include "content/art/Bitmap.h"

#include <algorithm>
#include <png.h>
#include <stdexcept>

namespace qv {

Bitmap Bitmap::Filled(int width, int height, Pixel color) {
    return {width, height, std::vector(static_cast<size_t>(width * height), color)};
}

Bitmap Bitmap::FromPng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error(image.message);
    // Set before the read is finished, so that libpng converts whatever the file holds to four
    // bytes a pixel, the layout of Pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = Filled(static_cast<int>(image.width), static_cast<int>(image.height), {});
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the compressed size. The write replaces it with the true size, to which
    // the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    png.resize(size);
    return png;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. At
        // alpha 255 a channel keeps its value.
        const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int border) {
    for (int row = -border; row < source.height + border; ++row) {
        const auto from =
            source.pixels.begin() + static_cast<ptrdiff_t>(std::clamp(row, 0, source.height - 1)) * source.width;
        // The border is written too, so the target needs that much room on every side, and the
        // source at least one pixel.
        auto to = pixels.begin() + static_cast<ptrdiff_t>(y + row) * width + x - border;
        to = std::fill_n(to, border, from[0]);
        to = std::copy_n(from, source.width, to);
        std::fill_n(to, border, from[source.width - 1]);
    }
}

} // namespace qv
