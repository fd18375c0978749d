/*
 * Checks the keyed cipher against an independent implementation, the openssl command, so a changed
 * key, mode or padding cannot pass by merely agreeing with itself. Key, IV and text go to both
 * sides, and the Base64 results are compared in both directions. The other tests fix what happens
 * to empty content, to an id without a key and to masked integers. Initialize() runs before a key
 * is used.
 */
#include "data/cipher/EncriptIniter.h"
#include "data/cipher/EncrptManager.h"
#include "data/cipher/NumberEncripter.h"
#include "engine/cipher/CipherError.h"
#include "settings/BuildSettings.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"

#include <fmt/ranges.h>

namespace qv {
namespace {

class CipherKeysTest : public EngineTest {
protected:
    EncrptManager& m_pKeys = EncrptManager::Instance();
};

std::string EncryptWithOpenSsl(std::string_view plain, std::string_view key, std::string_view iv) {
    const auto hex = [](std::string_view bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); };
    // -K takes the raw key, so no salt or passphrase enters the result, and -A keeps the Base64 on
    // one line, without breaks that would spoil the comparison.
    ChildProcess openssl({"openssl", "enc", "-aes-128-cbc", "-a", "-A", "-K", hex(key), "-iv", hex(iv)}, plain);
    EXPECT_EQ(openssl.Wait(), 0) << openssl.Errors();
    return openssl.Output();
}

/// Pinned here because saved blobs depend on it.
std::string Rearranged(std::string_view key) {
    std::string text;
    // Output byte 0 is key[11], byte 1 is key[4] and so on, so "abcdefghijklmnop" becomes
    // "leobipcngajdmhkf". The key must have at least 16 bytes.
    for (const size_t position : {11, 4, 14, 1, 8, 15, 2, 13, 6, 0, 9, 3, 12, 7, 10, 5})
        text += key[position];
    return text;
}

TEST_F(CipherKeysTest, EachKeyAgreesWithTheOpenSslCommand) {
    using namespace BuildSettings;
    EncriptIniter::Initialize();
    const std::tuple<int, std::string, std::string_view> keys[] = {
        {0, Rearranged(kStoreKey), kStoreIv},
        {1, Rearranged(kConfigKey), kConfigIv},
        {2, std::string(kAndroidConfigKey), kAndroidConfigIv},
    };
    for (const auto& [id, key, iv] : keys) {
        // The first text is exactly 16 bytes, so padding adds a whole block and gives 32 bytes, or
        // 44 Base64 characters.
        for (const std::string_view plain : {"one whole block!", R"({"Share_Text":"一起来挖金矿吧！"})"}) {
            const std::string expected = EncryptWithOpenSsl(plain, key, iv);
            EXPECT_EQ(m_pKeys.EncryptBase64(id, plain), expected) << id;
            EXPECT_EQ(m_pKeys.DecryptBase64(id, expected), plain) << id;
        }
    }
}

TEST_F(CipherKeysTest, EmptyContentAndIdsWithoutAKeyPassThrough) {
    EncriptIniter::Initialize();
    EXPECT_EQ(m_pKeys.EncryptBase64(0, ""), "");
    EXPECT_EQ(m_pKeys.DecryptBase64(0, ""), "");
    EXPECT_EQ(m_pKeys.Decrypt(0, m_pKeys.Encrypt(0, "gold")), "gold");
    // Four bytes are not a whole 16-byte block, so this cannot be ciphertext.
    EXPECT_THROW(m_pKeys.Decrypt(0, "gold"), CipherError);

    m_pKeys.RemoveKey(0);
    // A second Initialize() does not bring a removed key back, so id 0 now returns its input in
    // both directions.
    EncriptIniter::Initialize();
    EXPECT_EQ(m_pKeys.EncryptBase64(0, "gold"), "gold");
    EXPECT_EQ(m_pKeys.Decrypt(0, "gold"), "gold");
}

TEST_F(CipherKeysTest, MaskingCoversEveryByteAndUndoesItself) {
    const int mask = static_cast<int>(0x01010101u * BuildSettings::kNumberMask);
    EXPECT_EQ(NumberEncripter::Encript(0), mask);
    EXPECT_EQ(NumberEncripter::Decrypt(NumberEncripter::Encript(-7)), -7);

    // The low half has its top bit set, which must not spread into the high half: that holds 3 and
    // has to come out as mask ^ 3.
    const int64_t masked = NumberEncripter::Encript(int64_t{0x3'8000'0001});
    EXPECT_EQ(masked >> 32, mask ^ 3);
    EXPECT_EQ(NumberEncripter::Decrypt(masked), 0x3'8000'0001);
}

} // namespace
} // namespace qv
