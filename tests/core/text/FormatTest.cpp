/*
 * Compares the text formatting with fixed results: placeholders with width and specifier,
 * malformed formats, the shortest form of reals, and numeric specifiers and patterns. Format()
 * fills whole sentences and ToText() turns a single value into text.
 */
#include "core/text/Format.h"

#include "core/time/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace qv {
namespace {

// The actual texts are owned strings, so they outlive the Format() calls that made them.
void ExpectAll(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(FormatTest, FillsPlaceholdersOfEveryKind) {
    enum class EKind : uint8_t { Seventh = 7 };
    // Doubled braces give one brace, an enum shows its number even over a byte type, and a
    // positive width aligns right, a negative one left. Text that comes from an argument is not
    // searched for placeholders again.
    ExpectAll({
        {Format("{1}关 {0}{0} {{{2}}}", "a", 3, std::string("b")), "3关 aa {b}"},
        {Format("{0} {1} {2}", true, EKind::Seventh, 'c'), "True 7 c"},
        {Format("[{0,3}|{0,-3}|{0,4:D2}]", 5), "[  5|5  |  05]"},
        {Format("{0} {0:H:mm}", DateTime(2024, 3, 5, 7, 4, 9)), "2024-03-05 07:04:09 7:04"},
        {Format("{0}", "{0}"), "{0}"},
    });
}

TEST(FormatTest, AMalformedFormatStaysAsItIs) {
    // Includes an index without an argument, a width too large to honour and an index that does
    // not fit an int.
    for (const char* format : {"{", "}", "{}", "{0", "{1}", "{-1}", "{a}", "{0,x}", "{0,2000000000}", "{99999999999}"})
        EXPECT_EQ(Format(format, 7), format);
    // One bad brace does not stop the later placeholders, and an unusable specifier falls back to
    // the plain value.
    EXPECT_EQ(Format("{a {0:D999} {0:Q}", 7), "{a 7 7");
}

TEST(FormatTest, RealsTakeTheirShortestForm) {
    ExpectAll({
        {ToText(0.1f), "0.1"},
        {ToText(0.1 + 0.2), "0.30000000000000004"},
        {ToText(-1500.f), "-1500"},
        {ToText(-0.0), "0"},
        {ToText(0.0001), "0.0001"},
        {ToText(0.00001), "1E-05"},
        {ToText(-1.5e15), "-1.5E+15"},
        {ToText(std::numeric_limits<float>::quiet_NaN(), "F2"), "NaN"},
    });
}

TEST(FormatTest, SpecifiersPadAndRoundHalvesAwayFromZero) {
    // The sign does not count towards the width of D2, and X6 is a minimum, so -2 shows all eight
    // digits of its 32 bits. 1.005f is stored slightly below 1.005, yet gives 1.01 because
    // rounding starts from the short decimal form. A value rounded to zero loses its minus sign.
    ExpectAll({
        {ToText(-5, "D2"), "-05"},
        {ToText(123, "D2"), "123"},
        {ToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {ToText(255, "X6"), "0000FF"},
        {ToText(-2, "X6"), "FFFFFFFE"},
        {ToText(2.5, "F0"), "3"},
        {ToText(1.005f, "F2"), "1.01"},
        {ToText(99.999, "F2"), "100.00"},
        {ToText(-0.001, "F2"), "0.00"},
        {ToText(3, "F2"), "3.00"},
        {ToText(1234567, "N0"), "1,234,567"},
        {ToText(0.5, "#.00"), ".50"},
        {ToText(12.96, "##.0"), "13.0"},
        {ToText(1.5, "0.##元"), "1.5元"},
        {ToText(2.0, "0.##"), "2"},
    });
}

} // namespace
} // namespace qv
