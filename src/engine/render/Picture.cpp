/*
 * Holds RGBA pixels in memory and carries them to and from PNG through SDL_image. Decoding checks
 * the header first, then decodes and converts to the byte order of Pixel; encoding lends the
 * pixels to a surface and collects the written bytes in a string. Cut and Paste share CopyArea,
 * which checks both pictures before it touches a pixel. Failures leave as exceptions.
 */
#include "engine/render/Picture.h"

#include "engine/render/SdlPointer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace qv {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using Stream = SdlPointer<SDL_RWops, SDL_RWclose>;

/// Looks at the header alone, so that a few bytes cannot make the decoder claim gigabytes.
bool HasSoundHeader(std::string_view png) {
    constexpr size_t kWidthAt = 16;
    constexpr size_t kHeightAt = 20;
    const auto sideFits = [png](size_t at) {
        uint32_t side = 0;
        // The sides are stored with the highest byte first: 0, 0, 1, 0 gives 256. Without the
        // cast, a byte from 128 up could turn negative and spoil the higher bits.
        for (const char byte : png.substr(at, 4))
            side = side << 8 | static_cast<uint8_t>(byte);
        return side <= Picture::kMaxSide;
    };
    // The length is tested before the sides, as substr raises when it starts past the end. The
    // upper bound lets DecodePng pass the size as an int.
    return png.starts_with("\x89PNG") && png.size() > kHeightAt + 4 && png.size() <= INT_MAX && sideFits(kWidthAt) &&
           sideFits(kHeightAt);
}

// Serves as the stream's write callback; returning the full count tells SDL that nothing was left
// unwritten.
size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

void CopyArea(const Picture& from, const PixelRect& area, Picture& to, int x, int y) {
    if (!from.Contains(area) || !to.Contains({x, y, area.width, area.height}))
        throw std::out_of_range("the area reaches outside the picture");
    // The test of the width matters for an empty area on the right edge: it lies within the
    // picture, but At would raise for its first pixel.
    for (int row = 0; row < area.height && area.width > 0; ++row)
        std::copy_n(&from.At(area.x, area.y + row), area.width, &to.At(x, y + row));
}

} // namespace

Pixel Pixel::From(Color color) {
    // Rounds to the nearest step, so 0.5 gives 127.5 + 0.5 = 128. A NaN fails the comparison and
    // becomes 0.
    const auto byte = [](float value) {
        return static_cast<uint8_t>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Picture::Picture(int width, int height, Pixel fill) : m_nWidth(width), m_nHeight(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > kMaxSide)
        throw std::length_error(fmt::format("a picture cannot be {} by {} pixels", width, height));
    m_pPixels.assign(static_cast<size_t>(width) * height, fill);
}

Picture Picture::DecodePng(std::string_view bytes, std::string_view file) {
    if (!HasSoundHeader(bytes))
        throw std::runtime_error(fmt::format("{}: not a PNG picture of at most {} pixels a side", file, kMaxSide));
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(IMG_LoadPNG_RW(stream.get()));
    // A failed conversion leaves the surface null, so the check below covers both steps.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw std::runtime_error(fmt::format("{}: the picture is damaged ({})", file, SDL_GetError()));

    Picture picture;
    picture.m_nWidth = surface->w;
    picture.m_nHeight = surface->h;
    // Rows of four-byte pixels are never padded.
    const auto* pixels = static_cast<const Pixel*>(surface->pixels);
    picture.m_pPixels.assign(pixels, pixels + static_cast<ptrdiff_t>(surface->w) * surface->h);
    return picture;
}

std::string Picture::EncodePng() const {
    // The surface borrows the pixels without copying them, so they must stay in place until the
    // PNG is written.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), m_nWidth, m_nHeight, 32,
                                                             m_nWidth * 4, SDL_PIXELFORMAT_RGBA32));
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    // The 0 keeps SDL_image from closing the stream, which lives on the stack and has no close
    // callback.
    if (m_pPixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        throw std::runtime_error(fmt::format("cannot encode a picture of {} by {} pixels", m_nWidth, m_nHeight));
    return png;
}

Picture Picture::Cut(const PixelRect& area) const {
    Picture part(area.width, area.height);
    CopyArea(*this, area, part, 0, 0);
    return part;
}

void Picture::Paste(const Picture& patch, int x, int y) {
    CopyArea(patch, {0, 0, patch.Width(), patch.Height()}, *this, x, y);
}

void Picture::Premultiply() {
    for (Pixel& pixel : m_pPixels) {
        // Adding 127 rounds to the nearest: 100 at alpha 129 is 12900 / 255 = 50.6, and 13027 /
        // 255 gives 51. A second call would darken the colours again.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

void Picture::Desaturate() {
    for (Pixel& pixel : m_pPixels) {
        const Color color{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
        pixel = Pixel::From(color.Grey());
    }
}

size_t Picture::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        throw std::out_of_range(fmt::format("the picture has no pixel {},{}", x, y));
    return static_cast<size_t>(y) * m_nWidth + x;
}

} // namespace qv
