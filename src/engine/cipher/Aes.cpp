#include "engine/cipher/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace qv {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Transform(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    if (key.size() != Aes::kBlockBytes || iv.size() != Aes::kBlockBytes)
        throw CipherError("an AES key and its IV are 16 bytes each");
    if (input.size() > INT_MAX - Aes::kBlockBytes)
        throw CipherError("too many bytes for one AES call");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size() + Aes::kBlockBytes, '\0');
    auto* const target = reinterpret_cast<unsigned char*>(output.data());
    int bodyBytes = 0;
    int tailBytes = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), target, &bodyBytes, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), target + bodyBytes, &tailBytes)) {
        ERR_clear_error(); // The thread's next TLS call would take the error for its own.
        throw CipherError(encrypt ? "cannot encrypt" : "cannot decrypt: wrong key or damaged data");
    }
    output.resize(bodyBytes + tailBytes);
    return output;
}

} // namespace

std::string Aes::Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Transform(plain, key, iv, true);
}

std::string Aes::Decrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
    return Transform(encrypted, key, iv, false);
}

} // namespace qv
