#pragma once

#include <string>
#include <vector>

namespace qv {

constexpr int kPageSide = 2048;
/// A sprite's edge is repeated this far, so that filtering never picks up its neighbours.
constexpr int kSpriteBorder = 2;
/// Every page has a square of white, for plain colour that needs no change of texture.
constexpr int kWhiteSide = 4;
/// The longest side that still leaves room for the white square.
constexpr int kLargestSprite = kPageSide - kWhiteSide - 4 * kSpriteBorder;

/// A sprite that wants a place, in pixels and without its border.
struct PackItem {
    int width = 0;
    int height = 0;
    /// Items of one group are drawn together, and share a page where they can.
    std::string group;
};

/// One page, no larger than what it holds. Positions are those of the top-left pixel inside the border.
struct PackedPage {
    struct Place {
        size_t item = 0;
        int x = 0;
        int y = 0;
    };

    int width = 0;
    int height = 0;
    int whiteX = 0;
    int whiteY = 0;
    /// In the order of the items.
    std::vector<Place> places;
};

/// Lays the items out on few pages: a group is split before a page is added. No side may exceed `kLargestSprite`.
std::vector<PackedPage> PackPages(const std::vector<PackItem>& items);

} // namespace qv
