#pragma once

#include "engine/base/Statics.h"

#include <map>
#include <string>
#include <string_view>

namespace qv {

/// The AES keys, by id, so that no caller holds key material. An id without a key passes its content through
/// unchanged. Content that does not decrypt raises `CipherError`.
class EncrptManager {
public:
    /// Its own `Static`, not a `Singleton`: the content build encrypts with it, and links no more than the engine.
    static EncrptManager& Instance() { return Static<EncrptManager>(); }

    /// The saved blobs of the player's state and the cash account.
    static constexpr int kStoreKeyId = 0;
    /// The SDK configuration file.
    static constexpr int kConfigKeyId = 1;
    static constexpr int kAndroidConfigKeyId = 2;

    /// Replaces the id's earlier key.
    void AddKey(int id, std::string_view key, std::string_view iv);
    void RemoveKey(int id);

    std::string Encrypt(int id, std::string_view content) const;
    std::string Decrypt(int id, std::string_view content) const;
    std::string EncryptBase64(int id, std::string_view content) const;
    std::string DecryptBase64(int id, std::string_view content) const;

private:
    struct EncrptInfo {
        std::string Key;
        std::string IV;
    };

    using Operation = std::string(std::string_view content, std::string_view key, std::string_view iv);

    const EncrptInfo* GetKey(int id) const;
    std::string Apply(Operation& operation, int id, std::string_view content) const;

    std::map<int, EncrptInfo> m_pEncriptInfos;
};

} // namespace qv
