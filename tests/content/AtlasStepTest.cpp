/*
 * Builds small projects of SVG drawings with BuildAtlas and checks the index, the page image and
 * the error text that come out. The fixture writes a palette and a shared shape, Draw adds one
 * sprite file, and Build from ContentProject returns an empty string or the error. The last test
 * calls PackPages directly, with bare sizes and group names in place of drawings.
 */
#include "content/art/AtlasStep.h"

#include "content/ContentProject.h"
#include "content/art/AtlasPacker.h"
#include "content/art/Bitmap.h"
#include "engine/text/Values.h"

#include <fmt/format.h>

#include <set>

namespace qv {
namespace {

using Pixel = Bitmap::Pixel;

class AtlasStepTest : public ContentProject {
protected:
    AtlasStepTest() {
        WriteFile(Source("palette.txt"), "red #ff0000");
        WriteFile(Source("art/defs.svg"),
                  R"~(<svg><defs><path id="all" d="M0 0H40V20H0Z" fill="var(--red)"/></defs></svg>)~");
    }

    void Draw(const std::string& name, const std::string& attributes, const std::string& body) const {
        WriteFile(Source("art/" + name + ".svg"),
                  fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}</svg>", attributes, body));
    }
};

TEST_F(AtlasStepTest, SpritesAreScaledPremultipliedAndExtruded) {
    Draw("ui/glass", "width='40' height='20' data-scale='0.5' data-slice='1 2 3 4'", "<use href='#all' opacity='.2'/>");
    Draw("ui/solid", "width='40' height='20'", "<use href='#all'/>");
    ASSERT_EQ(Build(BuildAtlas), "");

    const Outline page = Outline::Parse(ReadFile(Built("atlas/index.txt")).value(), "index").children.at(0);
    const Bitmap bitmap = Bitmap::FromPng(ReadFile(Built("atlas/0.png")).value());
    // Reads a point from the named field of an index line and returns the page's pixel at an
    // offset from it. Negative offsets, and offsets beyond the sprite's size, land in the border
    // around the sprite.
    const auto pixel = [&](const Outline& line, std::string_view point, int right, int down) {
        const Vec2 at = ReadAs<Vec2>(line, *line.Find(point));
        return bitmap.At(static_cast<int>(at.x) + right, static_cast<int>(at.y) + down);
    };
    const Outline &glass = page.children.at(0), &solid = page.children.at(1);
    EXPECT_EQ(glass.Argument(0), "ui/glass");
    // The scale applies to the pixels alone: 40x20 at 0.5 is stored as 20x10, while size and slice
    // stay in the drawing's own units.
    EXPECT_EQ(*glass.Find("pixels"), "20,10");
    EXPECT_EQ(*glass.Find("size"), "40,20");
    EXPECT_EQ(*glass.Find("slice"), "1,2,3,4");
    EXPECT_FALSE(glass.Find("opaque"));
    EXPECT_TRUE(solid.Find("opaque"));
    // An opacity of .2 gives an alpha of 0.2 * 255 = 51, and full red is multiplied by it to 51 as
    // well. The point lies two pixels outside the top left corner, so the colour must come from
    // the extruded edge.
    EXPECT_EQ(pixel(glass, "at", -2, -2), (Pixel{51, 0, 0, 51}));
    // The sprite's last pixel is 19,9, so 21,11 is two pixels beyond the opposite corner.
    EXPECT_EQ(pixel(glass, "at", 21, 11), (Pixel{51, 0, 0, 51}));
    EXPECT_EQ(pixel(solid, "at", 41, 21), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixel(page, "white", 0, 0), (Pixel{255, 255, 255, 255}));
}

TEST_F(AtlasStepTest, AFaultyDrawingFailsWithItsFileAndLine) {
    const std::string square = "width='9' height='9'";
    const std::array<std::string, 3> cases[] = {
        {square, "\n<rect fill='var(--mauve)'/>", "3: the palette has no colour 'mauve'"},
        {square, "<filter><feDropShadow/></filter>", "2: feDropShadow"},
        {square, "<rect fill='url(#gone)'/>", "2: nothing has the id 'gone'"},
        {square, "\n\n<g>", "4: "},
        {"width='9'", "", "1: <svg> needs a width and a height"},
        {"width='9' height='2520'", "", "1: a side must come to"},
        {square + " data-slice='5 0 5 0'", "", "1: data-slice does not fit"},
    };
    for (const auto& [attributes, body, expected] : cases) {
        // Every case overwrites the same drawing, so one fault is present at a time.
        Draw("ui/bad", attributes, body);
        const std::string error = Build(BuildAtlas);
        EXPECT_TRUE(error.starts_with("content/art/ui/bad.svg:" + expected)) << error;
    }
}

TEST_F(AtlasStepTest, AnAliasMustNameASpriteAndMayNotHideOne) {
    Draw("ui/solid", "width='40' height='20'", "<use href='#all'/>");
    // The first alias is valid, which shows that the error names the line at fault and not just
    // the file.
    WriteFile(Source("art/aliases.txt"), "plate ui/solid\nsheet ui/gone\n");
    EXPECT_EQ(Build(BuildAtlas), "content/art/aliases.txt:2: there is no sprite 'ui/gone'");
    // The alias differs from the sprite's name in case alone and still counts as taken.
    WriteFile(Source("art/aliases.txt"), "UI/Solid ui/solid\n");
    EXPECT_EQ(Build(BuildAtlas), "content/art/aliases.txt:1: the name 'UI/Solid' is taken");
}

TEST(AtlasPackerTest, GroupsStayTogetherUnlessThatWouldCostAPage) {
    // Four of these fill a page.
    const auto groupsOnPages = [](std::string_view groups) {
        std::vector<PackItem> items;
        for (const char group : groups)
            items.push_back({1000, 1000, {group}});
        // A multiset sorts the pages' contents, so the test does not depend on the order in which
        // pages are made.
        std::multiset<std::string> pages;
        for (const PackedPage& page : PackPages(items)) {
            std::string names;
            for (const PackedPage::Place& place : page.places)
                names += items[place.item].group;
            pages.insert(names);
        }
        return fmt::format("{}", fmt::join(pages, " "));
    };
    // Six items need two pages anyway, so a and b can have one each.
    EXPECT_EQ(groupsOnPages("ababab"), "aaa bbb");
    // Eight items exactly fill two pages. Keeping both c together would need a third page, so that
    // group is split.
    EXPECT_EQ(groupsOnPages("aaabbbcc"), "aaac bbbc");
    EXPECT_EQ(PackPages(std::vector<PackItem>(2, {kLargestSprite, kLargestSprite})).size(), 2u);
}

} // namespace
} // namespace qv
