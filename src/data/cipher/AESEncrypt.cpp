/*
 * Hands content to the engine's AES and adds Base64 around it: encoding comes after encryption,
 * and decoding before decryption.
 */
#include "data/cipher/AESEncrypt.h"

#include "engine/cipher/Aes.h"
#include "engine/cipher/Base64.h"

namespace qv {

std::string AESEncrypt::Encrypt(std::string_view content, std::string_view key, std::string_view iv) {
    // Padding would turn even empty content into a full block of 16 bytes, so it is returned
    // before the cipher sees it.
    return content.empty() ? std::string() : Aes::Encrypt(content, key, iv);
}

std::string AESEncrypt::Decrypt(std::string_view content, std::string_view key, std::string_view iv) {
    return content.empty() ? std::string() : Aes::Decrypt(content, key, iv);
}

std::string AESEncrypt::EncryptBase64(std::string_view content, std::string_view key, std::string_view iv) {
    return Base64::Encode(Encrypt(content, key, iv));
}

std::string AESEncrypt::DecryptBase64(std::string_view content, std::string_view key, std::string_view iv) {
    return Decrypt(Base64::Decode(content), key, iv);
}

} // namespace qv
