/*
 * Converts the text of content values into typed values through overloads of ReadValue. Scalars go
 * through ReadNumber; vectors and insets are split at commas by ReadNumbers, which reads each
 * piece as a float. A text that does not fit ends in ValueText::Fail, whose plain runtime_error
 * knows no file or line; ReadAs and ReadFields run the overloads inside Outline::Blame, which adds
 * them.
 */
#include "engine/text/Values.h"

#include "engine/resources/Palette.h"

#include <fmt/format.h>

#include <charconv>

namespace qv {
namespace {

template <class T>
void ReadNumber(const ValueText& source, T& value, std::string_view expected) {
    const char* end = source.text.data() + source.text.size();
    const auto result = std::from_chars(source.text.data(), end, value);
    // The number must fill the whole text: "12px" stops early and raises, as does "1.5" for an
    // integer. from_chars also accepts "inf" and "nan" for floating types, which isfinite turns
    // away. The target may already have been written when this raises.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        source.Fail(expected);
}

/// Between `least` and `most` numbers, padded with zeros, or a single one that stands for all.
std::vector<float> ReadNumbers(const ValueText& source, size_t least, size_t most) {
    std::vector<float> numbers;
    for (const ValueText& item : source.Split(','))
        ReadValue(item, numbers.emplace_back());
    // A single number passes whatever the least is. With 2 to 3 allowed, "5" becomes 5,5,5 and
    // "1,2" becomes 1,2,0. An empty text yields no numbers and raises.
    if (numbers.size() != 1 && (numbers.size() < least || numbers.size() > most))
        source.Fail(fmt::format("{} numbers", most));
    const float padding = numbers.size() == 1 ? numbers[0] : 0;
    numbers.resize(most, padding);
    return numbers;
}

} // namespace

std::vector<ValueText> ValueText::Split(char separator) const {
    std::vector<ValueText> pieces;
    // The start may equal the size, so a separator at the end yields a last, empty piece: "a,"
    // gives "a" and "". Without a further separator the piece runs to the end, and the next start
    // lies past it and ends the loop.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        // The piece is a view into the same text, and the object goes along so that nested values
        // can still resolve paths.
        pieces.push_back({text.substr(start, end - start), object});
        start = end + 1;
    }
    return pieces;
}

void ValueText::Fail(std::string_view expected) const {
    throw std::runtime_error(fmt::format("expected {}, found '{}'", expected, text));
}

void ReadValue(const ValueText& source, bool& value) {
    if (source.text != "true" && source.text != "false")
        source.Fail("true or false");
    value = source.text == "true";
}

void ReadValue(const ValueText& source, int& value) {
    ReadNumber(source, value, "a whole number");
}
void ReadValue(const ValueText& source, int64_t& value) {
    ReadNumber(source, value, "a whole number");
}
void ReadValue(const ValueText& source, float& value) {
    ReadNumber(source, value, "a number");
}
void ReadValue(const ValueText& source, double& value) {
    ReadNumber(source, value, "a number");
}
void ReadValue(const ValueText& source, std::string& value) {
    value = source.text;
}

void ReadValue(const ValueText& source, Vec2& value) {
    const std::vector<float> numbers = ReadNumbers(source, 2, 2);
    value = {numbers[0], numbers[1]};
}

void ReadValue(const ValueText& source, Vec3& value) {
    const std::vector<float> numbers = ReadNumbers(source, 2, 3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void ReadValue(const ValueText& source, Insets& value) {
    const std::vector<float> numbers = ReadNumbers(source, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadValue(const ValueText& source, Color& value) {
    const size_t slash = source.text.find('/');
    // Without a slash the count is npos, which takes the whole text.
    const std::string_view name = source.text.substr(0, slash);
    const std::optional<Color> color = name.starts_with('#') ? Color::FromHex(name) : Palette::Find(name);
    if (!color)
        source.Fail("#rrggbb or a colour of the palette");
    value = *color;
    // The alpha is replaced only when a slash is given; otherwise the colour keeps the one it came
    // with.
    if (slash != std::string_view::npos)
        ReadValue(ValueText{source.text.substr(slash + 1)}, value.a);
}

} // namespace qv
