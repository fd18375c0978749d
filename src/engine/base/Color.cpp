/*
 * Turns hex colour text into four floats by way of one packed integer.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cstdint>

namespace qv {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12x456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // "#ff8000" becomes 0xff8000ff, which keeps red in the top byte for both lengths.
    if (text.size() == 7)
        value = value << 8 | 0xff;
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace qv
