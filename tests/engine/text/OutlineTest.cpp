/*
 * Parses one small text that packs in the awkward cases of the outline format, then checks the
 * resulting tree of words, arguments, named values and children.
 */
#include "engine/text/Outline.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Outline, ReadsWordsValuesAndNesting) {
    // `#ff0000` is an argument, while `# remark` is dropped as a comment.
    const Outline file = Outline::Parse("# heading\n"
                                        "node \"Fill Area\" #ff0000 text=\"a \\\"b\\\"\\nc\" \\\n"
                                        "     empty= # remark\r\n"
                                        "\n"
                                        "    child\n"
                                        "        grandchild\n"
                                        "second",
                                        "a.tpl");
    ASSERT_EQ(file.children.size(), 2u);
    const Outline& node = file.children[0];
    EXPECT_EQ(node.arguments, (std::vector<std::string>{"Fill Area", "#ff0000"}));
    EXPECT_EQ(*node.Find("text"), "a \"b\"\nc");
    EXPECT_EQ(*node.Find("empty"), "");
    EXPECT_EQ(node.children.at(0).children.at(0).line, 6);
    EXPECT_EQ(file.children[1].word, "second");
}

} // namespace
} // namespace qv
