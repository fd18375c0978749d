/*
 * Turns the SVG drawings into atlas pages and a text index that says where each sprite lies.
 * Drawings are rasterized in parallel, given their aliases, packed by size and group, checked
 * against the memory budget, and then painted and described page by page. A sprite's position in
 * the vector from RasterizeAll is its identity from packing to painting, so that vector must not
 * be reordered or shortened in between.
 */
#include "content/art/AtlasStep.h"

#include "content/art/AtlasPacker.h"
#include "content/art/Bitmap.h"
#include "content/art/Drawing.h"
#include "content/build/BuildStep.h"
#include "content/build/Parallel.h"
#include "content/build/Process.h"
#include "engine/base/Ascii.h"
#include "engine/text/Outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace qv {
namespace {

// The paths here have to lie within the sources that the atlas step declares in
// tools/content/Main.cpp.
const std::string kArtFolder = "content/art";
const std::string kSharedFile = "content/art/defs.svg";
const std::string kAliasFile = "content/art/aliases.txt";
const std::string kPaletteFile = "content/palette.txt";

/// All textures must stay under 64 MiB, and the glyph cache needs the rest.
constexpr size_t kBudgetMiB = 48;

/// Folders whose sprites are drawn among those of another, and so want its page.
constexpr std::pair<std::string_view, std::string_view> kDrawnWith[] = {
    {"buried", "machine"}, {"fx", "machine"}, {"icons", "ui"}};

// Describe unpacks the fields by position, so a change to their number or order has to be made
// there too.
struct RasterSprite {
    std::string name;
    Drawing drawing;
    Bitmap bitmap;
    std::vector<std::string> aliases;
};

// Only the first folder counts: "buried/a" goes to "machine", and "levels/b/c" to "levels". A name
// without a slash is a group by itself. The table is consulted once, so a host that is also listed
// as a guest is not followed further.
std::string GroupOf(std::string_view spriteName) {
    const std::string_view folder = spriteName.substr(0, spriteName.find('/'));
    for (const auto& [guest, host] : kDrawnWith) {
        if (folder == guest)
            return std::string(host);
    }
    return std::string(folder);
}

Bitmap Rasterize(const Drawing& drawing, const BuildCache& cache) {
    const std::vector<std::string> command = {"rsvg-convert", fmt::format("--width={}", drawing.pixelWidth),
                                              fmt::format("--height={}", drawing.pixelHeight)};
    // The cache key is the command with the drawing's text, so the same drawing at another size is
    // a separate entry.
    const std::string recipe = fmt::format("{}\n{}", fmt::join(command, " "), drawing.svg);
    Bitmap bitmap = Bitmap::FromPng(cache.Fetch(recipe, [&] { return RunProgram(command, drawing.svg); }));
    // Colour is multiplied by alpha so that filtering does not bleed the hidden colour of clear
    // pixels into edges: a red of 200 at alpha 128 becomes about 100. It happens after the fetch,
    // so the cache holds the PNG as the program wrote it.
    bitmap.Premultiply();
    return bitmap;
}

std::vector<RasterSprite> RasterizeAll(const StepContext& context) {
    std::vector<std::string> files = context.List(kArtFolder, ".svg");
    DrawingReader reader;
    reader.SetPalette(context.Read(kPaletteFile), kPaletteFile);
    // The shared definitions lie among the drawings but are no sprite, so they leave the list
    // before it is counted. When there is no such file, nothing is erased and the reader goes
    // without. The reader is fully set up before the threads share it.
    if (std::erase(files, kSharedFile) > 0)
        reader.SetSharedDefinitions(context.Read(kSharedFile), kSharedFile);

    // Sized in advance so that each task writes only its own element and needs no lock. The
    // sprites keep the order of the files, whichever task ends first.
    std::vector<RasterSprite> sprites(files.size());
    InParallel(files.size(), [&](size_t index) {
        const std::string& file = files[index];
        RasterSprite& sprite = sprites[index];
        sprite.name = AssetPath(file, kArtFolder);
        sprite.drawing = reader.Read(context.Read(file), file);
        sprite.bitmap =
            Outline{.file = file, .line = 1}.Blame([&] { return Rasterize(sprite.drawing, context.cache); });
    });
    return sprites;
}

void AddAliases(const StepContext& context, std::vector<RasterSprite>& sprites) {
    // The alias file is optional.
    if (context.List(kAliasFile).empty())
        return;
    // Names are compared in lower case, so two that differ only in case count as a clash.
    std::set<std::string> taken;
    for (const RasterSprite& sprite : sprites)
        taken.insert(AsciiLower(sprite.name));
    for (const Outline& line : Outline::Parse(context.Read(kAliasFile), kAliasFile).children) {
        // The line's word is the new name and its argument the sprite. The sprite must match
        // exactly, case included, and cannot itself be an alias, since only the sprites' own names
        // are searched.
        const auto sprite = std::ranges::find(sprites, line.Argument(0), &RasterSprite::name);
        if (sprite == sprites.end())
            line.Fail("there is no sprite '" + line.Argument(0) + "'");
        // Insert both tests and records the name, which also catches an alias listed twice.
        if (!taken.insert(AsciiLower(line.word)).second)
            line.Fail("the name '" + line.word + "' is taken");
        sprite->aliases.push_back(line.word);
    }
}

void CheckBudget(const std::vector<PackedPage>& pages) {
    size_t bytes = 0;
    for (const PackedPage& page : pages)
        bytes += static_cast<size_t>(page.width * page.height) * sizeof(Bitmap::Pixel);
    // At four bytes a pixel a full page of 2048 by 2048 takes 16 MiB, so three full pages just
    // pass. Cropped pages count only with their real size.
    if (bytes > kBudgetMiB << 20) {
        throw std::runtime_error(fmt::format("{}: {} pages take more than {} MiB; lower data-scale on large pictures",
                                             kArtFolder, pages.size(), kBudgetMiB));
    }
}

std::string Describe(const PackedPage& page, size_t number, const std::vector<RasterSprite>& sprites) {
    // Gives the middle of the white square, two pixels in from its corner, so that sampling there
    // stays clear of its edges.
    std::string text = fmt::format("page {}.png size={},{} white={},{}\n", number, page.width, page.height,
                                   page.whiteX + kWhiteSide / 2, page.whiteY + kWhiteSide / 2);
    for (const PackedPage::Place& place : page.places) {
        const auto& [name, drawing, bitmap, aliases] = sprites[place.item];
        // `pixels` is the room taken on the page, and `size` is the drawing's own measure; the two
        // need not agree.
        text += fmt::format("    sprite \"{}\" at={},{} pixels={},{} size={},{}", name, place.x, place.y, bitmap.width,
                            bitmap.height, drawing.size.x, drawing.size.y);
        if (const std::optional<Insets>& slice = drawing.slice)
            text += fmt::format(" slice={},{},{},{}", slice->left, slice->top, slice->right, slice->bottom);
        text += bitmap.IsOpaque() ? " opaque=true\n" : "\n";
        // The deeper indent puts the aliases under their sprite.
        for (const std::string& alias : aliases)
            text += fmt::format("        alias \"{}\"\n", alias);
    }
    return text;
}

Bitmap Paint(const PackedPage& page, const std::vector<RasterSprite>& sprites) {
    Bitmap bitmap = Bitmap::Filled(page.width, page.height, {});
    // The border passed to Paste must be the one the packer reserved around each rectangle, the
    // white square's included. A wider one would paint over neighbours.
    bitmap.Paste(Bitmap::Filled(kWhiteSide, kWhiteSide, {255, 255, 255, 255}), page.whiteX, page.whiteY, kSpriteBorder);
    for (const PackedPage::Place& place : page.places)
        bitmap.Paste(sprites[place.item].bitmap, place.x, place.y, kSpriteBorder);
    return bitmap;
}

} // namespace

void BuildAtlas(StepContext& context) {
    std::vector<RasterSprite> sprites = RasterizeAll(context);
    AddAliases(context, sprites);
    std::vector<PackItem> items;
    items.reserve(sprites.size());
    for (const RasterSprite& sprite : sprites)
        items.push_back({sprite.bitmap.width, sprite.bitmap.height, GroupOf(sprite.name)});
    const std::vector<PackedPage> pages = PackPages(items);
    // Checked before the costly painting and PNG encoding, so that too large a set fails early.
    CheckBudget(pages);

    std::vector<std::string> pictures(pages.size());
    // Each task fills a string of its own, and the shared outputs are touched only afterwards, on
    // one thread.
    InParallel(pages.size(), [&](size_t number) { pictures[number] = Paint(pages[number], sprites).ToPng(); });
    // The reference is held while the loop adds more outputs, so their container must keep
    // references valid on insertion, as std::map does.
    std::string& index = context.outputs["atlas/index.txt"];
    for (size_t number = 0; number < pages.size(); ++number) {
        index += Describe(pages[number], number, sprites);
        // The number in the file name is the one that Describe wrote, so page 0 of the index is
        // atlas/0.png.
        context.outputs[fmt::format("atlas/{}.png", number)] = std::move(pictures[number]);
    }
}

} // namespace qv
