/*
 * Decodes UTF-8 from the front of a view, which it shortens. The following bytes are removed only
 * once the whole sequence has proved valid, so a bad one costs a single byte and decoding resumes
 * right behind it.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace qv {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.at(0));
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    const auto following = static_cast<size_t>(length - 1);
    if (length == 1 || length > 4 || text.size() < following)
        return kReplacementCharacter;

    // Keeps the payload bits of the lead byte. For 0xC3 0xA9 the length is 2 and the mask 0x1f,
    // giving 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x7fu >> length);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xc0) != 0x80)
            return kReplacementCharacter;
        character = character << 6 | static_cast<char32_t>(byte & 0x3f);
    }
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < kLeastOfLength[length] || character > 0x10ffff || surrogate)
        return kReplacementCharacter;
    text.remove_prefix(following);
    return character;
}

} // namespace qv
