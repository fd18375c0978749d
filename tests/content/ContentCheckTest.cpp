/*
 * Writes templates, scenes, skeletons and tables with known faults into a project and compares the
 * report of CheckContent with the expected openings. Each file goes in twice, as a source and as
 * built content, because the check reads a project path while the engine loads from its own
 * content folder. Two of the files are there to show what must not be reported.
 */
#include "content/check/ContentCheck.h"

#include "engine/base/Files.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class ContentCheckTest : public EngineTest {
protected:
    ContentCheckTest() {
        // The glyph checks need real fonts, so the built ones are copied into the test's content.
        for (const char* font : {"fonts/body.ttf", "fonts/title.ttf"})
            WriteContent(font, ReadFile(BuiltContentFolder() / font).value());
    }

    /// As a source, and as the build's copy of it.
    void Write(const std::string& file, std::string_view text) const {
        WriteFile(m_pProject.Path() / "content" / file, text);
        WriteContent(file, text);
    }

    TempFolder m_pProject;
};

TEST_F(ContentCheckTest, EveryFaultIsNamedByItsSourceAndLine) {
    Write("templates/good.tpl", "node A size=100\n Button\n Text text=\"金币\\n\" size=28");
    // The size of 10 would be too small, but the later 30 replaces it, so no fault is expected.
    Write("templates/mended.tpl", "node A\n Text size=10\n Text size=30");
    Write("scenes/a.scene", "node A\n Imagine");
    Write("skeletons/b.skel", "\n\nnonsense");
    Write("tables/c.xml", "<rows>\r\n\t<row text=\"金\U0001F600\"/>\n</rows>");
    Write("templates/d.tpl", "node A\n AudioSource clip=gone");
    Write("templates/e.tpl", "node A\n Text text=\U0001F600 size=27");
    Write("templates/f.tpl", "node A\n node B from=good size=200,99");

    // Must stay in sorted order, since it is walked in step with a std::set.
    const std::string expected[] = {
        "content/scenes/a.scene:2: there is no component named 'Imagine'",
        "content/skeletons/b.skel:3: ",
        "content/tables/c.xml:2: the fonts have no glyph for U+1F600",
        "content/templates/d.tpl:2: ",
        "content/templates/e.tpl:2: text size 27 is under 28",
        "content/templates/e.tpl:2: the fonts have no glyph for U+1F600",
        "content/templates/good.tpl:2: a touch target of 200x99 is under 100 (A/B in templates/f.tpl)",
    };
    const std::set<std::string> faults = CheckContent(m_pProject.Path());
    ASSERT_EQ(faults.size(), std::size(expected)) << testing::PrintToString(faults);
    auto fault = faults.begin();
    // Compares just the opening, so entries that end after the line number leave the rest of the
    // message open.
    for (const std::string& opening : expected)
        EXPECT_EQ((fault++)->substr(0, opening.size()), opening);
}

} // namespace
} // namespace qv
