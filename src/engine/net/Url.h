#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

enum class EHexCase { Upper, Lower };

/// The text of URLs.
class Url {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// Percent-encodes every byte but letters, digits and "-._~".
    static std::string Escape(std::string_view text, EHexCase hexCase = EHexCase::Upper);
    /// Reads a query value back; "+" is a blank, and a "%" without two hex digits stays.
    static std::string Unescape(std::string_view text);
    /// "a=1&b=2", with names and values escaped.
    static std::string Query(const Fields& fields, EHexCase hexCase = EHexCase::Upper);
    /// What stands before the first colon, in lower case. Empty without one, and for a text that no URL can be because
    /// it holds a control character.
    static std::string Scheme(std::string_view url);
};

} // namespace qv
