#pragma once

#include "engine/cipher/CipherError.h"

#include <string>
#include <string_view>

namespace qv {

/// Base64 in the standard alphabet, padded, on one line.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Blanks and line breaks are skipped; anything else that is out of place raises `CipherError`.
    static std::string Decode(std::string_view text);
};

} // namespace qv
