#pragma once

#include <string>
#include <string_view>

namespace qv {

/// The game's one cipher, AES-128 in CBC mode with PKCS7 padding, for bytes and for Base64 text. The key and the IV are
/// 16 bytes each. Empty content stays empty; whatever else cannot be processed raises `CipherError`.
class AESEncrypt {
public:
    static std::string Encrypt(std::string_view content, std::string_view key, std::string_view iv);
    static std::string Decrypt(std::string_view content, std::string_view key, std::string_view iv);

    static std::string EncryptBase64(std::string_view content, std::string_view key, std::string_view iv);
    static std::string DecryptBase64(std::string_view content, std::string_view key, std::string_view iv);
};

} // namespace qv
