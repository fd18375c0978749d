#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"
#include "engine/render/Picture.h"

#include <future>
#include <optional>
#include <span>

namespace qv {

/// Premultiplied pixels that sprites are cut from. The renderer copies them to the graphics device when it first
/// draws them, and drops the copy once the texture is gone.
class Texture final : public Tracked {
public:
    /// Consecutive rows of pixels.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    explicit Texture(Picture pixels);
    /// `load` runs when the pixels are first needed, perhaps on another thread beside other textures' loads, so it may
    /// use nothing but what it holds. Should it fail, that is logged and the texture stays clear.
    Texture(int width, int height, Delegate<Picture()> load);

    /// Loads the pixels of those that have not yet, side by side; each texture once, however often it is named.
    static void LoadTogether(std::span<Texture* const> textures);

    /// Begins loading the pixels on another thread, unless they are loaded or loading; `Pixels` waits for the rest.
    void StartLoading();

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    const Picture& Pixels();
    bool IsLoaded() const { return !m_pLoad; }

    void Paste(const Picture& patch, int x, int y);
    /// The rows pasted over since the last call.
    std::optional<Rows> TakeChanges() { return std::exchange(m_pChanges, std::nullopt); }

    /// The texture coordinates of a white spot, with which plain colour can share a batch.
    const std::optional<Vec2>& White() const { return m_vWhite; }
    void SetWhite(Vec2 pixel) { m_vWhite = Coordinates(pixel); }
    /// Texture coordinates of a point given in pixels.
    Vec2 Coordinates(Vec2 pixel) const;

private:
    int m_nWidth;
    int m_nHeight;
    Picture m_pPixels;
    Delegate<Picture()> m_pLoad;
    /// The pixels on their way from another thread; an error comes through it.
    std::future<Picture> m_pLoading;
    std::optional<Rows> m_pChanges;
    std::optional<Vec2> m_vWhite;
};

} // namespace qv
