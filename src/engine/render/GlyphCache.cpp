/*
 * Draws each glyph once for each font, size and outline width, and packs the results into texture
 * pages. `Find` looks a glyph up by key; for a new one it gets the shape from the font, widens it
 * with `Spread` when asked, and has `Store` paint it and place it through `Reserve`. Pages are
 * dropped only in `BeginFrame`, all at once and together with the table, so a glyph found during a
 * frame must not be kept beyond it.
 */
#include "engine/render/GlyphCache.h"

#include "engine/base/Statics.h"
#include "engine/render/Texture.h"

namespace qv {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr int kShelfStep = 8;
constexpr int kSpreadStepsPerPixel = 4;
constexpr int kMaxSpreadSteps = 255;

// Such a pixel lies wholly inside the shape, with neighbours nearer the edge that do the
// spreading, so the costly pen can be skipped for it.
bool IsInterior(const GlyphShape& shape, int x, int y) {
    const int width = shape.box.width;
    const auto isFull = [&](int dx, int dy) {
        return shape.coverage[static_cast<size_t>(y + dy) * width + x + dx] >= 1;
    };
    return x > 0 && y > 0 && x < width - 1 && y < shape.box.height - 1 && isFull(0, 0) && isFull(-1, 0) &&
           isFull(1, 0) && isFull(0, -1) && isFull(0, 1);
}

/// Runs a round pen of that radius along the shape's edge. A pixel's coverage tells how far the edge lies within it,
/// which keeps the result as smooth as the original.
GlyphShape Spread(const GlyphShape& shape, float radius) {
    // No pixel further off can be touched. A radius of 1.5 reaches 2 pixels, so a box 10 wide
    // becomes 14 wide, and every pen offset stays within the new buffer.
    const int reach = static_cast<int>(std::ceil(radius));
    const PixelRect& box = shape.box;
    GlyphShape wide{{box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach}};
    wide.coverage.resize(static_cast<size_t>(wide.box.width) * wide.box.height);

    struct PenPixel {
        int offset;
        float depth;
    };
    std::vector<PenPixel> pen;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Depth is added to a coverage of at most 1, so from -1 down it could add nothing.
            // With a radius of 1.5, a full pixel gives one at distance 2 a depth of -0.5 and thus
            // half coverage.
            if (const float depth = radius - std::sqrt(static_cast<float>(x * x + y * y)); depth > -1)
                pen.push_back({y * wide.box.width + x, depth});
        }
    }

    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const float coverage = shape.coverage[static_cast<size_t>(y) * box.width + x];
            float* centre = &wide.coverage[static_cast<size_t>(y + reach) * wide.box.width + x + reach];
            if (IsInterior(shape, x, y)) {
                *centre = 1;
            } else if (coverage > 0) {
                for (const PenPixel& pixel : pen)
                    centre[pixel.offset] = std::max(centre[pixel.offset], pixel.depth + coverage);
            }
        }
    }
    return wide;
}

/// With a clear rim of one pixel, so that filtering never reaches a neighbour on the page.
Picture Paint(const GlyphShape& shape) {
    Picture picture(shape.box.width + 2, shape.box.height + 2);
    const float* coverage = shape.coverage.data();
    for (int y = 1; y <= shape.box.height; ++y) {
        for (int x = 1; x <= shape.box.width; ++x)
            picture.At(x, y) = Pixel::From(Color{} * *coverage++);
    }
    return picture;
}

} // namespace

GlyphCache& GlyphCache::Get() {
    return Static<GlyphCache>();
}

const Glyph& GlyphCache::Find(EFont font, char32_t character, int pixelSize, float spread) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Whole quarter pixels let nearly equal outlines share a glyph; 6 steps are a radius of 1.5.
    // The upper limit keeps the steps within their 8 bits of the key, below the pixel size.
    const int steps = std::clamp(SaturateCast(spread * kSpreadStepsPerPixel + 0.5f), 0, kMaxSpreadSteps);
    const uint64_t key =
        uint64_t{character} << 32 | static_cast<uint32_t>(pixelSize << 16 | steps << 8 | static_cast<int>(font));
    const auto [entry, isNew] = m_pGlyphs.try_emplace(key);
    if (isNew) {
        const GlyphShape shape = Font::Of(font).Rasterize(character, pixelSize);
        // A blank keeps its empty entry, so it is not rasterized again and takes no room on a
        // page.
        if (!shape.coverage.empty())
            entry->second = Store(steps == 0 ? shape : Spread(shape, static_cast<float>(steps) / kSpreadStepsPerPixel));
    }
    return entry->second;
}

void GlyphCache::BeginFrame() {
    // A screen that needs more than one page by itself keeps them, or it would start afresh in every frame.
    if (std::exchange(m_bRefilling, false))
        m_nPageAllowance = std::max<size_t>(m_pPages.size(), 1);
    if (m_pPages.size() > m_nPageAllowance) {
        m_pGlyphs.clear();
        m_pPages.clear();
        m_bRefilling = true;
    }
}

Glyph GlyphCache::Store(const GlyphShape& shape) {
    const Picture picture = Paint(shape);
    const PixelRect place = Reserve(picture.Width(), picture.Height());
    m_pPages.back()->Paste(picture, place.x, place.y);
    // Turns y down into y up and counts in the rim. A box at 2,-20 of 10 by 20 pixels is painted
    // as 12 by 22, and its lower left corner becomes 1,-1: the glyph stands on the baseline with
    // the rim just below.
    const Vec2 lowerLeft{shape.box.Corner().x - 1, 1 - shape.box.Corner().y - place.Size().y};
    return {Sprite({}, m_pPages.back(), place, place.Size()), Rect::Between(lowerLeft, lowerLeft + place.Size())};
}

PixelRect GlyphCache::Reserve(int width, int height) {
    // Rounding up to steps of 8 lets glyphs of similar height share a shelf: 17 to 24 rows all
    // take 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(m_pShelves, [&](const PixelRect& each) {
        return each.height == shelfHeight && each.width + width <= kPageWidth;
    });
    if (m_pPages.empty() || shelf == m_pShelves.end()) {
        // Shelves are stacked downwards in the order they were added, so the last one's lower edge
        // is where free space begins.
        int top = m_pShelves.empty() ? 0 : m_pShelves.back().y + m_pShelves.back().height;
        if (m_pPages.empty() || top + shelfHeight > kPageHeight) {
            m_pPages.push_back(std::make_shared<Texture>(Picture(kPageWidth, kPageHeight)));
            // The shelves describe the newest page alone, the one `Store` pastes into. Those left
            // from before a clearing go here too.
            m_pShelves.clear();
            top = 0;
        }
        shelf = m_pShelves.insert(m_pShelves.end(), {0, top, 0, shelfHeight});
    }
    // A shelf's `width` is how much of it is taken, so its old value is the new glyph's x.
    return {std::exchange(shelf->width, shelf->width + width), shelf->y, width, height};
}

} // namespace qv
