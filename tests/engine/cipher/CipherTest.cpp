#include "engine/cipher/Aes.h"
#include "engine/cipher/Base64.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr std::string_view kKey = "0123456789abcdef";
constexpr std::string_view kIv = "1234567890123456";

TEST(CipherTest, AgreesWithTheOpensslCommand) {
    // From: openssl enc -aes-128-cbc -a -A -K <key in hex> -iv <IV in hex>
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "hoHgFy59aL5zkjOyLbGWhA=="},
        {"exactly 16 bytes", "a4OrTw4Yg454IBY6d8z+xo+T5v85Yx6+BNfmcU1KMHY="},
        {"挖到一块很大很大的金子！", "YzAawz04MSI2PGT6zvZdtFa1shVXDZxR/WVJ2K8gAyIEAVm4avdYSeYLI/7P+hJw"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(Aes::Encrypt(plain, kKey, kIv)), text);
        EXPECT_EQ(Aes::Decrypt(Base64::Decode(text), kKey, kIv), plain);
    }
}

TEST(CipherTest, RefusesBadKeysAndDamagedData) {
    const std::string encrypted = Aes::Encrypt("gold", kKey, kIv);
    EXPECT_THROW(Aes::Encrypt("gold", "short", kIv), CipherError);
    EXPECT_THROW(Aes::Encrypt("gold", kKey, ""), CipherError);
    EXPECT_THROW(Aes::Decrypt(encrypted, "fedcba9876543210", kIv), CipherError);
    EXPECT_THROW(Aes::Decrypt(encrypted.substr(1), kKey, kIv), CipherError);
    EXPECT_THROW(Aes::Decrypt("", kKey, kIv), CipherError);
}

TEST(CipherTest, Base64SkipsBlanksAndNothingElse) {
    EXPECT_EQ(Base64::Decode(" Z29s\r\nZA=\n=\n"), "gold");
    EXPECT_EQ(Base64::Decode(""), "");
    for (const char* text : {"Z29sZA", "Z29sZA=", "Z===", "====", "Zw==Zw==", "Z2-s", "Z29\xff"})
        EXPECT_THROW(Base64::Decode(text), CipherError) << text;
}

} // namespace
} // namespace qv
