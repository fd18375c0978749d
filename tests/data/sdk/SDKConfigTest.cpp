/*
 * Reads the encrypted SDK settings, first from the file that the build produced and then from a
 * series of damaged ones. ReadSdkConfig() needs the keys from EncriptIniter::Initialize(), and it
 * answers a bad file with an empty pointer and a log entry, not with an exception.
 */
#include "data/sdk/SDKConfig.h"

#include "data/cipher/EncriptIniter.h"
#include "data/cipher/EncrptManager.h"
#include "engine/base/Files.h"
#include "settings/BuildSettings.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

using SDKConfigTest = HostTest;

TEST_F(SDKConfigTest, TheBuiltFileHoldsTheSettingsEncrypted) {
    const std::string file = ReadFile(BuiltContentFolder() / SDKConfig::kFile).value();
    EXPECT_EQ(file.find(BuildSettings::kWeChatSecret), std::string::npos);

    // The built file is copied into the test's own content, where ReadSdkConfig() looks for it.
    WriteContent(SDKConfig::kFile, file);
    EncriptIniter::Initialize();
    const std::shared_ptr<SDKConfig> config = ReadSdkConfig();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->server.value().APP_ID, BuildSettings::kApplicationId);
    EXPECT_EQ(config->server.value().Key, BuildSettings::kProtocolKey);
    EXPECT_EQ(config->wechat.value().APP_Secret, BuildSettings::kWeChatSecret);
    EXPECT_NE(config->topon.value().RV_ID, "");
    // A section without settings stays empty and does not make the file invalid.
    EXPECT_FALSE(config->pangle);
}

TEST_F(SDKConfigTest, AMissingOrDamagedFileIsLoggedAndGivesNone) {
    EncriptIniter::Initialize();
    EXPECT_FALSE(ReadSdkConfig());
    EXPECT_TRUE(m_pLog.TakeProblem("config.json"));

    const EncrptManager& keys = EncrptManager::Instance();
    const std::string_view json = R"({"server":{"APP_ID":7,"Key":"a-secret-key"}})";
    const std::string good = keys.EncryptBase64(EncrptManager::kConfigKeyId, json);
    // In turn: JSON that was not encrypted, a damaged beginning, the wrong key, and a section of
    // the wrong type. The eight replaced characters are six bytes of the first cipher block; the
    // padding at the end stays intact, so only the JSON can give the damage away.
    std::vector<std::string> files = {
        std::string(json),
        std::string(8, 'A') + good.substr(8),
        keys.EncryptBase64(EncrptManager::kStoreKeyId, json),
        keys.EncryptBase64(EncrptManager::kConfigKeyId, R"({"server":"a-secret-key"})"),
    };
    // Tries each shorter length from the empty file on. The 44 bytes of JSON pad to 48 and give 64
    // characters, so some cuts fall on whole Base64 groups or cipher blocks and have to be caught
    // later than the rest.
    for (size_t length = 0; length < good.size(); ++length)
        files.push_back(good.substr(0, length));

    for (const std::string& file : files) {
        WriteContent(SDKConfig::kFile, file);
        EXPECT_FALSE(ReadSdkConfig()) << file;
        EXPECT_NE(m_pLog.TakeProblems(), "") << file;
    }
    // The fourth file decrypts well and fails on its content, so an error message quoting that
    // content would show the key.
    EXPECT_EQ(m_pLog.Everything().find("a-secret-key"), std::string::npos);
}

} // namespace
} // namespace qv
