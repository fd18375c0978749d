#include "engine/cipher/Base64.h"

#include <cstdint>

namespace qv {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kBlanks = " \t\r\n";

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const std::string_view group = bytes.substr(at, 3);
        uint32_t bits = 0;
        for (size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<uint8_t>(group[i]) : 0);
        for (size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (const char letter : text) {
        if (const size_t value = kAlphabet.find(letter); value != std::string_view::npos && padding == 0) {
            bits = bits << 6 | static_cast<uint32_t>(value);
            // Each digit but the first of its four completes a byte.
            if (const size_t place = digits++ % 4; place > 0)
                bytes += static_cast<char>(bits >> (6 - 2 * place));
        } else if (letter == '=') {
            ++padding;
        } else if (kBlanks.find(letter) == std::string_view::npos) {
            throw CipherError("not Base64: a character is out of place");
        }
    }
    if (padding > 2 || (digits + padding) % 4 != 0)
        throw CipherError("not Base64: the length is wrong");
    return bytes;
}

} // namespace qv
