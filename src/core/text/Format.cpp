/*
 * Fills numbered placeholders in a text and writes numbers for them. FormatList walks the format
 * and hands each braced piece to Fill, which picks the argument, has it written under its
 * specifier and pads it. Numbers first become decimal digits, which Lay rounds, groups and signs
 * under the Layout that ParseLayout reads from the specifier; hexadecimal has its own path in
 * WriteInteger. An unknown specifier falls back to a default form, and an unusable placeholder
 * stays in the text.
 */
#include "core/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace qv {
namespace {

/// Widths and precisions beyond this are malformed, so that no format can ask for a huge text.
constexpr int kMaxWidth = 99;

// The whole text must be the number: empty text, spaces, a plus sign or trailing characters give
// none.
std::optional<int> ParseSmall(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < -kMaxWidth || value > kMaxWidth)
        return std::nullopt;
    return value;
}

std::string PadLeft(std::string text, int width, char fill) {
    // Compared as signed, so a negative width leaves the text alone instead of turning huge.
    if (std::ssize(text) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), fill);
    return text;
}

/// A number as its decimal digits. `whole` has no leading zero, so it is empty below one.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

/// How many digits to show on each side of the point.
struct Layout {
    int minWhole = 1;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

/// A letter and a precision, such as "F2".
struct Standard {
    char letter;
    std::optional<int> precision;
};

std::optional<Standard> ParseStandard(std::string_view specifier) {
    if (specifier.empty() || std::string_view("DdFfNnXx").find(specifier[0]) == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> precision = ParseSmall(specifier.substr(1));
    // A letter alone is fine, but what follows it must be a number from 0 to 99. Otherwise
    // ParseLayout tries the text as a pattern.
    if (specifier.size() > 1 && precision.value_or(-1) < 0)
        return std::nullopt;
    return Standard{specifier[0], precision};
}

// Splits a pattern into its digit places and the text around them. "$#,##0.0#kg" gives at least
// one whole digit, one to two decimals, grouping, the prefix "$" and the suffix "kg".
std::optional<Layout> ParsePattern(std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == std::string_view::npos)
        return std::nullopt;
    const std::string_view body = pattern.substr(first, last + 1 - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    // Without a point the start would lie one past the end, where `substr` throws, hence the
    // bound.
    const std::string_view fraction = body.substr(std::min(body.size(), whole.size() + 1));
    const auto places = [](std::string_view text) {
        return static_cast<int>(std::ranges::count_if(text, [](char c) { return c == '0' || c == '#'; }));
    };
    // Places count as required from the first "0" on before the point, and up to the last "0"
    // after it; a "#" between them counts too.
    return Layout{.minWhole = places(whole.substr(std::min(whole.size(), whole.find('0')))),
                  .minFraction = places(fraction.substr(0, fraction.rfind('0') + 1)),
                  .maxFraction = places(fraction),
                  .grouped = whole.find(',') != std::string_view::npos,
                  .prefix = pattern.substr(0, first),
                  .suffix = pattern.substr(last + 1)};
}

/// None when the specifier asks for nothing that is known.
std::optional<Layout> ParseLayout(std::string_view specifier) {
    const std::optional<Standard> standard = ParseStandard(specifier);
    if (!standard)
        return ParsePattern(specifier);
    const int decimals = standard->precision.value_or(2);
    // Setting this bit turns a capital into its small letter.
    switch (standard->letter | ('a' - 'A')) {
    case 'd': return Layout{.minWhole = std::max(1, standard->precision.value_or(1))};
    case 'f': return Layout{.minFraction = decimals, .maxFraction = decimals};
    case 'n': return Layout{.minFraction = decimals, .maxFraction = decimals, .grouped = true};
    default: return std::nullopt;
    }
}

// Rounds half away from zero on the digits themselves, the sign being held apart. 9.96 to one
// decimal drops the 6, carries through both nines and becomes 10.0.
void Round(Digits& number, size_t decimals) {
    if (number.fraction.size() <= decimals)
        return;
    bool carry = number.fraction[decimals] >= '5';
    number.fraction.resize(decimals);
    for (std::string* part : {&number.fraction, &number.whole}) {
        for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    // The carry ran out of digits. This also turns 0.7 into 1 when `whole` is empty.
    if (carry)
        number.whole.insert(0, 1, '1');
}

std::string Lay(Digits number, const Layout& layout) {
    Round(number, static_cast<size_t>(layout.maxFraction));
    // Trailing zeros go first, and then as many come back as the layout requires.
    number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
    // Judged after rounding and before padding, so -0.004 with two decimals shows as "0.00",
    // without a sign.
    const bool zero = number.whole.empty() && number.fraction.empty();
    number.fraction.resize(std::max(number.fraction.size(), static_cast<size_t>(layout.minFraction)), '0');

    std::string text = PadLeft(number.whole, layout.minWhole, '0');
    // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
    // commas at 4 and then 1.
    for (auto at = std::ssize(text) - 3; layout.grouped && at > 0; at -= 3)
        text.insert(static_cast<size_t>(at), 1, ',');
    if (!number.fraction.empty())
        text += '.' + number.fraction;
    // The sign stands before the prefix: -5 under "$0" is "-$5".
    return (number.negative && !zero ? "-" : "") + std::string(layout.prefix) + text + std::string(layout.suffix);
}

/// `significant` holds the digits, the first of which stands at that power of ten.
Digits Expand(bool negative, std::string significant, int exponent) {
    // Zero becomes empty digits, as `whole` may have no leading zero.
    if (significant == "0")
        return {};
    // Digits 12 at exponent -3 give the fraction "0012".
    if (exponent < 0)
        return {negative, "", std::string(static_cast<size_t>(-exponent - 1), '0') + significant};
    const size_t point = static_cast<size_t>(exponent) + 1;
    // Fills up to the point when the digits end before it: 15 at exponent 3 gives 1500.
    significant.resize(std::max(significant.size(), point), '0');
    return {negative, significant.substr(0, point), significant.substr(point)};
}

/// What stands for the text between two braces; none when that is no placeholder of these arguments.
std::optional<std::string> Fill(std::string_view placeholder, FormatArgs args) {
    // The colon is looked for first, so a comma in the specifier, as in "{0:#,##0}", is not taken
    // for the one before a width.
    const size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const size_t comma = head.find(',');
    const int index = ParseSmall(head.substr(0, comma)).value_or(-1);
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseSmall(head.substr(comma + 1));
    if (index < 0 || index >= std::ssize(args) || !width)
        return std::nullopt;

    const std::string_view specifier = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    std::string text = PadLeft(args[static_cast<size_t>(index)].ToText(specifier), *width, ' ');
    // A negative width aligns left: "abc" at -6 gets three spaces after it.
    if (std::ssize(text) < -*width)
        text.resize(static_cast<size_t>(-*width), ' ');
    return text;
}

} // namespace

std::string FormatArg::WriteInteger(uint64_t bits, bool negative, size_t bytes, std::string_view specifier) {
    const std::optional<Standard> standard = ParseStandard(specifier);
    if (standard && (standard->letter == 'X' || standard->letter == 'x')) {
        const char* const symbols = standard->letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string text;
        // The mask drops the sign extension beyond the type's own size, so a four-byte -1 gives
        // eight digits and not sixteen. `bytes` must be 1 to 8. The test for empty text makes zero
        // write one digit.
        for (bits &= ~uint64_t{0} >> (64 - 8 * bytes); bits != 0 || text.empty(); bits >>= 4)
            text.insert(0, 1, symbols[bits & 15]);
        return PadLeft(text, standard->precision.value_or(0), '0');
    }
    // Unsigned negation is defined even for the lowest value, whose magnitude does not fit the
    // signed type.
    const uint64_t magnitude = negative ? 0 - bits : bits;
    return Lay({negative, magnitude == 0 ? "" : std::to_string(magnitude)}, ParseLayout(specifier).value_or(Layout()));
}

std::string FormatArg::WriteReal(double value, bool single, std::string_view specifier) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";

    char buffer[32] = {};
    // The last byte stays zero, so the text is terminated for `atoi` and the view.
    char* const limit = std::end(buffer) - 1;
    // Written as a float to get the shortest digits that identify it as one: 0.1f gives 0.1, not
    // the longer digits of its double.
    if (single)
        std::to_chars(buffer, limit, static_cast<float>(std::abs(value)), std::chars_format::scientific);
    else
        std::to_chars(buffer, limit, std::abs(value), std::chars_format::scientific);
    const std::string_view scientific = buffer;
    const size_t mark = scientific.find('e');
    const int exponent = std::atoi(buffer + mark + 1);
    std::string significant(scientific.substr(0, mark));
    std::erase(significant, '.');

    const Digits number = Expand(value < 0, significant, exponent);
    if (const std::optional<Layout> layout = ParseLayout(specifier))
        return Lay(number, *layout);
    // Without a usable layout, exponents from -4 to 14 are written out in full, and the rest as in
    // "1E+15".
    if (exponent > -5 && exponent < 15)
        return Lay(number, {.maxFraction = kMaxWidth});
    return Format("{0}{1}E{2}", value < 0 ? "-" : "", scientific.substr(0, mark), scientific.substr(mark + 1));
}

std::string FormatList(std::string_view format, FormatArgs args) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        // A doubled brace stands for a single one: the second is skipped and the first is added
        // below.
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            ++at;
        } else if (c == '{') {
            // Meeting another opening brace first means that this one is not closed, so it is kept
            // as text and the scan goes on behind it.
            const size_t end = format.find_first_of("{}", at + 1);
            const bool closed = end != std::string_view::npos && format[end] == '}';
            // What Fill rejects stays as written: "{0} of {5}" with the single argument 7 gives "7
            // of {5}". Filled text is not scanned again.
            if (const auto filled = closed ? Fill(format.substr(at + 1, end - at - 1), args) : std::nullopt) {
                text += *filled;
                at = end;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace qv
