/*
 * Builds a table of sprites from an indented index of pages, sprites and aliases. `Load` walks the
 * index: `ReadPage` makes one texture for each page line, and `AddSprite` cuts sprites out of it
 * and files them under lower-case keys. `Find` folds its argument the same way, so both sides must
 * go through `KeyOf`. The atlas keeps no list of its pages; the sprites are handed them.
 */
#include "engine/render/Atlas.h"

#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace qv {
namespace {

struct PageLine {
    Vec2 size;
    std::optional<Vec2> white;

    static void Fields(auto&& field) {
        field("size", &PageLine::size);
        field("white", &PageLine::white);
    }
};

struct SpriteLine {
    Vec2 at;
    Vec2 pixels;
    std::optional<Vec2> size;
    Insets slice;
    bool opaque = false;

    static void Fields(auto&& field) {
        field("at", &SpriteLine::at);
        field("pixels", &SpriteLine::pixels);
        field("size", &SpriteLine::size);
        field("slice", &SpriteLine::slice);
        field("opaque", &SpriteLine::opaque);
    }
};

// Folds ASCII letters alone, whatever the locale: "UI/Panel" becomes "ui/panel", and the bytes of
// other characters stay as they are.
std::string KeyOf(std::string_view name) {
    std::string key(name);
    for (char& letter : key) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return key;
}

PixelRect RegionOf(Vec2 at, Vec2 size) {
    return {SaturateCast(at.x), SaturateCast(at.y), SaturateCast(size.x), SaturateCast(size.y)};
}

std::shared_ptr<Texture> ReadPage(const Outline& line, const ContentSource& source, std::string_view folder) {
    PageLine values;
    ReadFields(line, values);
    const PixelRect area = RegionOf({}, values.size);
    // The size comes from the index because the picture is not decoded yet.
    if (area.width == 0 || area.height == 0 || !area.LiesWithin(Picture::kMaxSide, Picture::kMaxSide))
        line.Fail("the page has no usable size");
    std::string file = fmt::format("{}/{}", folder, line.Argument(0));
    std::optional<std::string> png = source.Read(file);
    // A missing file is reported at loading, although its contents are looked at later.
    if (!png)
        line.Fail("there is no file " + file);

    // The function owns the PNG's bytes and copies of the size and name, so it does not depend on
    // the index or the source once `Load` has returned.
    auto page = std::make_shared<Texture>(area.width, area.height, [area, file, png = std::move(*png)] {
        Picture picture = Picture::DecodePng(png, file);
        // The sprites' regions were measured on a page of the index's size, so on any other they
        // would cut out the wrong pixels.
        if (picture.Width() != area.width || picture.Height() != area.height)
            throw std::runtime_error(file + ": the page's size is not the one in the index");
        return picture;
    });
    if (values.white)
        page->SetWhite(*values.white);
    return page;
}

} // namespace

Asset<Atlas> Atlas::Load(const ContentSource& source, std::string_view folder) {
    const std::optional<Outline> index = source.ReadOutline(fmt::format("{}/index.txt", folder));
    // An index without pages still gives an atlas, an empty one; null means that there is no
    // index.
    if (!index)
        return nullptr;
    auto atlas = std::make_shared<Atlas>();
    for (const Outline& pageLine : index->children) {
        const std::shared_ptr<Texture> page = ReadPage(pageLine, source, folder);
        for (const Outline& line : pageLine.children)
            atlas->AddSprite(line, page);
    }
    return atlas;
}

Asset<Sprite> Atlas::Find(std::string_view name) const {
    const auto found = m_pSprites.find(KeyOf(name));
    return found == m_pSprites.end() ? nullptr : found->second;
}

void Atlas::AddSprite(const Outline& line, const std::shared_ptr<Texture>& page) {
    SpriteLine values;
    ReadFields(line, values);
    const std::string& name = line.Argument(0);
    const Asset<Sprite> sprite = line.Blame([&] {
        return std::make_shared<Sprite>(name, page, RegionOf(values.at, values.pixels),
                                        values.size.value_or(values.pixels), values.slice, values.opaque);
    });
    // Assignment lets a later line replace an earlier one of the same key. Aliases share the one
    // sprite object.
    m_pSprites[KeyOf(name)] = sprite;
    for (const Outline& alias : line.children)
        m_pSprites[KeyOf(alias.Argument(0))] = sprite;
}

} // namespace qv
