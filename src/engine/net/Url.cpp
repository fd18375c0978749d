#include "engine/net/Url.h"

#include "engine/base/Ascii.h"

#include <algorithm>
#include <charconv>

namespace qv {

std::string Url::Escape(std::string_view text, EHexCase hexCase) {
    const char* const digits = hexCase == EHexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string escaped;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (IsAsciiAlphanumeric(letter) || std::string_view("-._~").find(letter) != std::string_view::npos)
            escaped += letter;
        else
            escaped += {'%', digits[byte >> 4], digits[byte & 15]};
    }
    return escaped;
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const char* const digits = text.data() + at + 1;
        unsigned char byte = 0;
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

std::string Url::Query(const Fields& fields, EHexCase hexCase) {
    std::string query;
    for (const auto& [name, value] : fields)
        query += (query.empty() ? "" : "&") + Escape(name, hexCase) + "=" + Escape(value, hexCase);
    return query;
}

std::string Url::Scheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || std::ranges::any_of(url, IsAsciiControl))
        return {};
    return AsciiLower(url.substr(0, colon));
}

} // namespace qv
