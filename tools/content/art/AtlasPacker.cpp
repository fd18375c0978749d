/*
 * Packs sprites onto as few pages as it can find by trying whole groups first, and splitting a
 * group only when no page takes it. Pages are never filled in place: each addition lays a page out
 * again with stb_rect_pack, and the old layout is replaced only if everything fits. An item is
 * known throughout by its index in the caller's list, which the resulting places carry back.
 */
#include "content/art/AtlasPacker.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stb/stb_rect_pack.h>

namespace qv {
namespace {

/// Indices of items.
using Members = std::vector<size_t>;

constexpr int Bordered(int side) {
    return side + 2 * kSpriteBorder;
}

// Good for one call of Pack, since the pages stay in the object. It refers to the caller's items,
// which must outlive it.
class Packer {
public:
    explicit Packer(const std::vector<PackItem>& items) : m_pItems(items) {}

    std::vector<PackedPage> Pack() {
        std::vector<Members> groups = Groups();
        SortLargestFirst(groups);
        size_t area = 0;
        for (const Members& group : groups)
            area += Area(group);
        // Starts with the fewest pages that the area allows, or one more: 5,000,000 pixels over
        // 4,194,304 a page gives 1 + 1 = 2.
        m_pPages.resize(area / (kPageSide * kPageSide) + 1);

        std::vector<Members> loose;
        for (const Members& group : groups) {
            if (AddToSomePage(group))
                continue;
            // Single items wait until every group has been tried, so that groups get the space
            // first.
            for (const size_t item : group)
                loose.push_back({item});
        }
        SortLargestFirst(loose);
        for (const Members& single : loose) {
            // A new page is laid out for this item alone, and value() throws if even that fails.
            // The largest side allowed, 2036, takes 2040 with its border and leaves exactly 8 for
            // the bordered white square.
            if (!AddToSomePage(single))
                m_pPages.push_back(Arrange(single).value());
        }
        // Pages that nothing was put on were never laid out and have no size.
        std::erase_if(m_pPages, [](const PackedPage& page) { return page.places.empty(); });
        return m_pPages;
    }

private:
    std::vector<Members> Groups() const {
        std::map<std::string, Members> byName;
        for (size_t item = 0; item < m_pItems.size(); ++item)
            byName[m_pItems[item].group].push_back(item);
        std::vector<Members> groups;
        groups.reserve(byName.size());
        for (auto& [name, members] : byName)
            groups.push_back(std::move(members));
        return groups;
    }

    size_t Area(const Members& members) const {
        size_t area = 0;
        for (const size_t item : members)
            area += static_cast<size_t>(Bordered(m_pItems[item].width) * Bordered(m_pItems[item].height));
        return area;
    }

    void SortLargestFirst(std::vector<Members>& groups) const {
        // Groups arrive sorted by name, and the stable sort keeps that order among equal areas, so
        // the same items give the same pages.
        std::ranges::stable_sort(groups, std::greater(), [&](const Members& group) { return Area(group); });
    }

    /// Lays the page out anew with the newcomers, which packs far tighter than filling its gaps.
    bool AddToSomePage(const Members& newcomers) {
        for (PackedPage& page : m_pPages) {
            Members members = newcomers;
            for (const PackedPage::Place& place : page.places)
                members.push_back(place.item);
            // A failed try leaves the page as it was, because only a copy of its members is
            // arranged.
            if (std::optional<PackedPage> arranged = Arrange(std::move(members))) {
                page = std::move(*arranged);
                return true;
            }
        }
        return false;
    }

    /// None when they do not all fit one page.
    std::optional<PackedPage> Arrange(Members members) const {
        // Makes the layout independent of the order in which items joined, and puts the places in
        // item order.
        std::ranges::sort(members);
        std::vector<stbrp_rect> rects;
        for (const size_t item : members)
            rects.push_back({.w = Bordered(m_pItems[item].width), .h = Bordered(m_pItems[item].height)});
        // The white square goes last, so that rects[i] still belongs to members[i] and back()
        // finds the square. The library hands the rectangles back in the order given.
        rects.push_back({.w = Bordered(kWhiteSide), .h = Bordered(kWhiteSide)});

        stbrp_context context;
        // With as many nodes as the page is wide, the library keeps widths exact; with fewer it
        // may round them up.
        std::vector<stbrp_node> nodes(kPageSide);
        stbrp_init_target(&context, kPageSide, kPageSide, nodes.data(), kPageSide);
        if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
            return std::nullopt;

        PackedPage page{.whiteX = rects.back().x + kSpriteBorder, .whiteY = rects.back().y + kSpriteBorder};
        // Crops the page to the space in use, borders and white square included.
        for (const stbrp_rect& rect : rects) {
            page.width = std::max(page.width, rect.x + rect.w);
            page.height = std::max(page.height, rect.y + rect.h);
        }
        // Moves from the border's corner to the sprite's own: a rectangle at 0 gives a place at 2.
        for (size_t i = 0; i < members.size(); ++i)
            page.places.push_back({members[i], rects[i].x + kSpriteBorder, rects[i].y + kSpriteBorder});
        return page;
    }

    const std::vector<PackItem>& m_pItems;
    std::vector<PackedPage> m_pPages;
};

} // namespace

std::vector<PackedPage> PackPages(const std::vector<PackItem>& items) {
    return Packer(items).Pack();
}

} // namespace qv
