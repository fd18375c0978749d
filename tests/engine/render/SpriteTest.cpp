/*
 * Covers the way from picture bytes to a sprite on an object: PNG encoding and decoding, pages
 * that load on demand or ahead of time, lookup in the atlas index or in loose files, and the size
 * an image takes from its sprite. Damage is expected to end in a clear picture and a logged
 * problem once the pixels are needed, while a decoder called directly throws.
 */
#include "engine/render/Sprite.h"

#include "engine/canvas/Image.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

#include <atomic>

namespace qv {
namespace {

using SpriteTest = EngineTest;

TEST(PictureTest, SurvivesEncodingAndRefusesDamagedFiles) {
    Picture picture(3, 2, {1, 2, 3, 4});
    picture.At(2, 1) = {250, 0, 9, 255};
    const std::string png = picture.EncodePng();
    const Picture decoded = Picture::DecodePng(png);
    EXPECT_EQ(decoded.At(0, 1), picture.At(0, 1));
    EXPECT_EQ(decoded.At(2, 1), picture.At(2, 1));

    std::string enormous = png;
    // Bytes 16 to 19 of a PNG hold the width, highest byte first, so this makes it 983043 instead
    // of 3. The cut at 45 bytes leaves the 33 of signature and header whole and breaks off in what
    // follows.
    enormous[17] = 0x0f;
    for (const std::string& bytes : {std::string(), std::string(100, 'x'), png.substr(0, 45), enormous})
        EXPECT_THROW(Picture::DecodePng(bytes), std::runtime_error);
}

TEST_F(SpriteTest, PagesLoadTogetherEachOnceAndADamagedOneStaysClear) {
    // Atomic, so that the count holds even if loaders run on several threads.
    std::atomic<int> loads = 0;
    const auto page = [&loads](Pixel colour) {
        return std::make_unique<Texture>(2, 2, [&loads, colour] {
            ++loads;
            return Picture(2, 2, colour);
        });
    };
    const auto red = page({255, 0, 0, 255});
    const auto blue = page({0, 0, 255, 255});
    Texture damaged(2, 2, [&loads]() -> Picture {
        ++loads;
        throw std::runtime_error("the page is damaged");
    });
    // Five names for three pages: a repeated name must not load its page again. The damaged page
    // counts as loaded too, so that it isn't tried over and over.
    Texture* const named[] = {red.get(), blue.get(), red.get(), &damaged, blue.get()};
    Texture::LoadTogether(named);
    EXPECT_EQ(loads, 3);
    EXPECT_TRUE(red->IsLoaded() && blue->IsLoaded() && damaged.IsLoaded());
    EXPECT_EQ(blue->Pixels().At(1, 1), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(damaged.Pixels().At(1, 1), Pixel{});
    EXPECT_TRUE(m_pLog.TakeProblem("the page is damaged"));
}

TEST_F(SpriteTest, APageStartedEarlyLoadsOnceAndShowsItsDamageOnlyWhenNeeded) {
    std::atomic<int> loads = 0;
    Texture page(2, 2, [&loads] {
        ++loads;
        return Picture(2, 2, {0, 255, 0, 255});
    });
    Texture damaged(2, 2, []() -> Picture { throw std::runtime_error("the page is damaged"); });
    page.StartLoading();
    page.StartLoading();
    damaged.StartLoading();
    // Starting isn't enough to count as loaded; that comes when the pixels are asked for. Further
    // starts, before or after, must not run the loader a second time.
    EXPECT_FALSE(page.IsLoaded());
    EXPECT_EQ(page.Pixels().At(1, 1), (Pixel{0, 255, 0, 255}));
    page.StartLoading();
    Texture* const named[] = {&page, &page};
    Texture::LoadTogether(named);
    EXPECT_EQ(loads, 1);
    // The damaged page was started as well, but its failure is held back until its own pixels are
    // wanted below.
    EXPECT_EQ(m_pLog.TakeProblems(), "");

    EXPECT_EQ(damaged.Pixels().At(0, 0), Pixel{});
    EXPECT_TRUE(m_pLog.TakeProblem("the page is damaged"));
}

TEST_F(SpriteTest, ComesFromTheAtlasInAnyCaseOrFromALooseFile) {
    WriteContent("atlas/index.txt", "page 0.png size=8,8\n    sprite ui/Panel at=2,2 pixels=4,2 size=40,20\n");
    WriteContent("atlas/0.png", "not looked at until it is drawn");
    WriteContent("loose.png", Picture(5, 7, {200, 100, 0, 128}).EncodePng());

    const Asset<Sprite> panel = Resources::Require<Sprite>("UI/panel");
    // Texture points run down from the top of the page, while 0,0 is the sprite's lower left
    // corner: 2/8 across, and (2 + 2)/8 down.
    EXPECT_EQ(panel->TexturePoint({0, 0}), (Vec2{0.25f, 0.5f}));
    // Colours are multiplied by alpha on loading: 200 * 128 / 255 gives 100, and 100 gives 50.
    EXPECT_EQ(Resources::Require<Sprite>("loose")->GetTexture().Pixels().At(4, 6), (Pixel{100, 50, 0, 128}));
    EXPECT_FALSE(Resources::Load<Sprite>("missing"));
    // A missing sprite is no problem for Load, and the atlas page, which is no PNG at all, hasn't
    // been decoded yet.
    EXPECT_EQ(m_pLog.TakeProblems(), "");

    EXPECT_EQ(panel->GetTexture().Pixels().At(7, 7), Pixel{});
    EXPECT_TRUE(m_pLog.TakeProblem("atlas/0.png"));
}

TEST_F(SpriteTest, AFaultInTheIndexNamesItsLine) {
    WriteContent("atlas/0.png", "");
    for (const char* values : {"at=6,0 pixels=4,4", "at=-1,0 pixels=4,4", "pixels=0,0", "pixels=4,4 slice=3"}) {
        WriteContent("atlas/index.txt", std::string("page 0.png size=8,8\n    sprite a ") + values);
        EXPECT_FALSE(Resources::Load<Sprite>("a"));
        EXPECT_TRUE(m_pLog.TakeProblem("atlas/index.txt:2")) << values;
    }
}

TEST_F(SpriteTest, GivesItsSizeOnlyToAnObjectThatHasNone) {
    WriteContent("a.png", Picture(30, 20).EncodePng());
    EXPECT_EQ(Spawn("node n\n    Image sprite=a")->Size(), (Vec2{30, 20}));

    // One side above zero is enough to count as a size, so the width stays 0. SetNativeSize
    // replaces it regardless, and takes the size of the override sprite.
    const Handle<SceneObject> sized = Spawn("node n size=0,50\n    Image sprite=a");
    EXPECT_EQ(sized->Size(), (Vec2{0, 50}));
    sized->Get<Image>()->SetOverrideSprite(Sprite::FromPicture(Picture(8, 9)));
    sized->Get<Image>()->SetNativeSize();
    EXPECT_EQ(sized->Size(), (Vec2{8, 9}));
}

} // namespace
} // namespace qv
