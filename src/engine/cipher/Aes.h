#pragma once

#include "engine/cipher/CipherError.h"

#include <string>
#include <string_view>

namespace qv {

/// AES-128 in CBC mode with PKCS7 padding. The key and the IV are 16 bytes each, taken as they stand. Any thread may
/// call; failures raise `CipherError`.
class Aes {
public:
    static constexpr size_t kBlockBytes = 16;

    static std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
    /// Nothing authenticates the bytes: a wrong key is noticed only when it spoils the padding, as it mostly does.
    static std::string Decrypt(std::string_view encrypted, std::string_view key, std::string_view iv);
};

} // namespace qv
