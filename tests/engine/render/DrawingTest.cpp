/*
 * Renders small scenes and compares single pixels of the captured picture with colours worked out
 * by hand, and also checks the renderer's counts of batches, triangles and texture bytes. The
 * fixture first writes an atlas and a font into the content folder, then each test spawns nodes
 * and probes them in world units. The probe points are chosen well inside or outside an edge, so
 * that smoothing at the edges doesn't matter.
 */
#include "engine/base/Files.h"
#include "engine/base/Screen.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenPass.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

struct Probe {
    Vec2 world;
    Pixel expected;
};

/// Draws on a small screen. The sprite "frame" is 120 units square: blue, within red borders of 40.
class DrawingTest : public EngineTest {
protected:
    // The sprite is 12 pixels for 120 units, so the 4 pixel border is 40 units. Red runs one
    // column past the sprite, to 13, which keeps white from being its direct neighbour; the white
    // point at 15,6 lies in the strip that is left.
    DrawingTest() {
        Picture page(16, 12, kWhite);
        page.Paste(Picture(13, 12, kRed), 0, 0);
        page.Paste(Picture(4, 4, kBlue), 4, 4);
        WriteContent("atlas/0.png", page.EncodePng());
        WriteContent("atlas/index.txt",
                     "page 0.png size=16,12 white=15,6\n    sprite frame pixels=12 size=120 slice=40 opaque=true");
        WriteContent("fonts/body.ttf", ReadFile(BuiltContentFolder() / "fonts/body.ttf").value());
        // A quarter of 1080 by 1920, so one pixel covers 4 units each way.
        Screen::SetSize(270, 480);
    }

    // Captures once for all the probes. The row is counted back from the picture's height because
    // screen y goes up while picture rows go down. Each channel may be off by 2, which leaves room
    // for rounding in the blending.
    void ExpectPixels(std::initializer_list<Probe> probes) {
        const Picture shot = m_pRenderer.Capture();
        for (const auto& [world, expected] : probes) {
            const Vec2 at = Screen::WorldToScreen(world);
            const Pixel pixel = shot.At(static_cast<int>(at.x), shot.Height() - 1 - static_cast<int>(at.y));
            const int error = std::max({std::abs(pixel.r - expected.r), std::abs(pixel.g - expected.g),
                                        std::abs(pixel.b - expected.b), std::abs(pixel.a - expected.a)});
            EXPECT_LE(error, 2) << fmt::format("{},{} is {},{},{}", world.x, world.y, pixel.r, pixel.g, pixel.b);
        }
    }

    Renderer m_pRenderer;
};

TEST_F(DrawingTest, BlendsGroupsAndTheScreenPass) {
    Spawn(R"(
node root
    Camera background=#0000ff
    node faded size=200 pos=-300,600
        CanvasGroup alpha=0.5
        node inner stretch=0
            Image color=#ff0000/0.5
    node glow size=200 pos=300,600
        Image color=#ff0000 additive=true
    node grey pos=0,-600
        Image sprite=frame grey=true
)");
    // The group's 0.5 times the image's 0.5 leaves a quarter of red over blue: 64 and 191. The
    // additive red keeps the whole blue beneath it. Grey turns pure red into 76, about 0.299 of
    // 255.
    ExpectPixels({{{-300, 600}, {64, 0, 191, 255}},
                  {{300, 600}, {255, 0, 255, 255}},
                  {{-50, -600}, {76, 76, 76, 255}},
                  {{-300, -600}, kBlue}});
    {
        // The pass works for as long as the object lives, hence the inner block: a factor of 0.25
        // takes 255 to 64, and after the block the picture is at full strength again.
        ScreenPass fade;
        fade.SetFactor(0.25f);
        ExpectPixels({{{300, 600}, {64, 0, 64, 255}}});
    }
    ExpectPixels({{{0, 0}, kBlue}});
}

TEST_F(DrawingTest, ImagesSliceTileAndFill) {
    // The image spans -360 to 360. Sliced, its border stays 40 wide, so all three points are blue.
    // Simple stretches the border to 240, which takes in both corner points. Tiled repeats every
    // 120 units: -180 is 60 into a tile and blue, -90 is 30 into one and red. A left fill of 0.45
    // ends at -36, a bottom fill of 0.3 at -144. The turning fills start at the top, so 0.4 is 144
    // degrees and passes the bottom right at 135.
    const std::pair<std::string_view, std::array<Pixel, 3>> cases[] = {
        // At the top left, left of the centre and at the bottom right.
        {"sprite=frame", {kBlue, kBlue, kBlue}},
        {"sprite=frame type=simple", {kRed, kBlue, kRed}},
        {"sprite=frame type=tiled", {kBlue, kRed, kBlue}},
        {"fill=left fillAmount=0.45", {kWhite, kWhite, kBlack}},
        {"fill=bottom fillAmount=0.3", {kBlack, kBlack, kWhite}},
        {"fill=clockwise fillAmount=0.4", {kBlack, kBlack, kWhite}},
        {"fill=anticlockwise fillAmount=0.2", {kWhite, kBlack, kBlack}},
    };
    for (const auto& [values, pixels] : cases) {
        SCOPED_TRACE(values);
        const Handle<SceneObject> object = Spawn(fmt::format("node n size=720\n    Image {}", values));
        ExpectPixels({{{-180, 180}, pixels[0]}, {{-90, 0}, pixels[1]}, {{180, -180}, pixels[2]}});
        // Without this the image of one case would still lie behind the next and show where a fill
        // leaves a gap.
        object->DestroyImmediate();
    }
}

TEST_F(DrawingTest, MasksAndTheViewportCutTurnedPictures) {
    Spawn(R"(
node root
    Camera
    node window size=200 pos=0,300
        Mask
        node turned size=600 angle=30
            Image sprite=frame
    node tall size=100,3000 pos=400,0
        Image
)");
    Camera::Main()->SetViewport({0, 0.25f, 1, 0.5f});
    // The mask keeps -100 to 100 across and 200 to 400 up, unturned, whatever the angle of the
    // picture in it. The viewport keeps the middle half of 1920 units, which is -480 to 480, so
    // the tall image is cut between 470 and 490.
    ExpectPixels(
        {{{90, 390}, kBlue}, {{110, 300}, kBlack}, {{0, 190}, kBlack}, {{400, 470}, kWhite}, {{400, 490}, kBlack}});
}

TEST_F(DrawingTest, TextHasItsColoursAndOutlineAtAnyScreenSize) {
    Spawn(R"(
node n
    Text size=300 outline=30 outlineColor=#0000ff text="丨<color=#ff0000>丨</color>"
)");
    for (const int width : {270, 541, 1440}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, width);
        // Two characters of 300 stand centred at -150 and 150, each a thin upright stroke. The
        // points 30 further out fall in the outline, and the middle stays empty.
        ExpectPixels({{{-150, 0}, kWhite}, {{150, 0}, kRed}, {{-180, 0}, kBlue}, {{180, 0}, kBlue}, {{0, 0}, kBlack}});
    }
}

TEST_F(DrawingTest, AListCostsTheBatchesOfOneRowWithoutChangingWhatIsOnTop) {
    // The rows are 150 apart and 120 high, so none overlaps another and drawing like parts
    // together can't change what is on top. Row 5 lies at 0 and is the one probed.
    for (int row = 0; row < 12; ++row) {
        Spawn(fmt::format(R"(
node row size=800,120 pos=0,{}
    Image sprite=frame
    node bar size=100,20 pos=-300,0
        Image
    node label
        Text text=丨 size=120
)",
                          row * 150 - 750));
    }
    ExpectPixels({{{-300, 0}, kWhite}, {{-200, 0}, kBlue}});
    EXPECT_EQ(m_pRenderer.Statistics().batches, 2);

    const int triangles = m_pRenderer.Statistics().triangles;
    // Its place at 2000 is far beyond the edge at 540, so it must add no triangles.
    Spawn("node away pos=2000,0\n    Image sprite=frame\n    Text text=远");
    m_pRenderer.Draw();
    EXPECT_EQ(m_pRenderer.Statistics().triangles, triangles);

    // This covers the labels, so it can't join the earlier batch of images, which is drawn beneath
    // the text, and needs a third.
    Spawn("node cover\n    Image sprite=frame");
    ExpectPixels({{{0, 0}, kBlue}});
    EXPECT_EQ(m_pRenderer.Statistics().batches, 3);
}

TEST_F(DrawingTest, GlyphsNoLongerInUseGiveTheirRoomBack) {
    const Handle<Text> text = Spawn("node n\n    Text text=丨矿工")->Get<Text>();
    Screen::SetSize(1080, 400);
    m_pRenderer.Draw();
    const size_t onePage = m_pRenderer.Statistics().textureBytes;
    // Each of the 41 sizes needs its own glyphs. Without reuse of the room they would pile up; a
    // second page is allowed for a while, and a further draw at a steady size must bring it back
    // to one.
    for (float size = 260; size <= 300; ++size) {
        text->SetFontSize(size);
        m_pRenderer.Draw();
        EXPECT_LE(m_pRenderer.Statistics().textureBytes, 2 * onePage);
    }
    ExpectPixels({{{-300, 0}, kWhite}});
    EXPECT_EQ(m_pRenderer.Statistics().textureBytes, onePage);
}

} // namespace
} // namespace qv
