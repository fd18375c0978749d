#include "engine/canvas/Text.h"

#include "support/EngineTest.h"

namespace qv {
namespace {

class TextTest : public EngineTest {
protected:
    TextTest() { BootWithBuiltContent(); }

    static std::u32string Wrapped(std::string_view text, float width) {
        TextLayout layout;
        layout.Read(text, Font::Of(EFont::Body), true);
        layout.Wrap(width);
        std::u32string lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            for (size_t i = line.begin; i < line.end; ++i)
                lines += layout.Letters()[i].character;
            lines += U'|';
        }
        return lines;
    }
};

TEST_F(TextTest, BreaksLinesWhereAReaderExpects) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"挖到金块，继续", U"挖到金|块，继续|"},
        {"请阅读《隐私》", U"请阅读|《隐私》|"},
        {"获得了1234金", U"获得了|1234金|"},
        {"deep   mining", U"deep|mining|"},
        {"一\n\n二", U"一||二|"},
        {"<color=#ff0000>一二</color>三四五", U"一二三四|五|"},
        {"", U""},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Wrapped(text, 4), lines) << text;
}

TEST_F(TextTest, ShowsBrokenTagsAndBytesInsteadOfFailing) {
    EXPECT_EQ(Wrapped("<color=#zz>a</color><color=", 100), U"<color=#zz>a</color><color=|");
    EXPECT_EQ(Wrapped("a\xff金\xc0\x80\xe9\x87", 100), U"a\ufffd金\ufffd\ufffd\ufffd\ufffd|");
}

TEST_F(TextTest, ShrinksToFitAndRecoversWhenThereIsRoom) {
    const Handle<Text> text = Spawn("node n size=200,60\n    Text size=50 text=金币")->Get<Text>();
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 100);
    EXPECT_EQ(text->FittedSize(), 50);

    text->SetText("恭喜你挖到了一块非常大的金子");
    EXPECT_LE(text->TextBounds().width, 200.5f);
    EXPECT_LE(text->TextBounds().height, 60.5f);
    EXPECT_GT(text->FittedSize(), 22);

    text->SetText("123456789");
    text->Object().SetSize({200, 300});
    EXPECT_EQ(text->TextBounds().height, text->FittedSize()) << "a number stays on one line";
    text->Object().SetSize({400, 300});
    EXPECT_EQ(text->FittedSize(), 50);
}

TEST_F(TextTest, AGrowingTextSetsItsObjectsHeight) {
    const Handle<SceneObject> object =
        Spawn("node n size=100,0\n    Text size=50 lineSpacing=1.5 grow=true text=一二三");
    EXPECT_FLOAT_EQ(object->Size().y, 125);
    object->Get<Text>()->SetText("一二三四五");
    Step();
    EXPECT_FLOAT_EQ(object->Size().y, 200);
}

TEST_F(TextTest, TheTitleFontFallsBackOnTheBodyFont) {
    EXPECT_TRUE(Font::Of(EFont::Title).HasGlyph(U'龘'));
    EXPECT_FALSE(Font::Of(EFont::Title).Rasterize(U'龘', 40).coverage.empty());
    EXPECT_FALSE(Font::Of(EFont::Title).HasGlyph(0x1f600));
}

} // namespace
} // namespace qv
