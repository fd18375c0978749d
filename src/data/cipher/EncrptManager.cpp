/*
 * Looks up a key by id and runs one of the four `AESEncrypt` functions with it. The public calls
 * differ only in the function they pass to `Apply`, which holds the one rule for ids without a
 * key.
 */
#include "data/cipher/EncrptManager.h"

#include "data/cipher/AESEncrypt.h"

namespace qv {

void EncrptManager::AddKey(int id, std::string_view key, std::string_view iv) {
    // Copies both texts, so the caller's views need not outlive the call.
    m_pEncriptInfos[id] = {std::string(key), std::string(iv)};
}

void EncrptManager::RemoveKey(int id) {
    // From then on content for this id passes through unchanged. An unknown id is ignored.
    m_pEncriptInfos.erase(id);
}

std::string EncrptManager::Encrypt(int id, std::string_view content) const {
    return Apply(AESEncrypt::Encrypt, id, content);
}

std::string EncrptManager::Decrypt(int id, std::string_view content) const {
    return Apply(AESEncrypt::Decrypt, id, content);
}

std::string EncrptManager::EncryptBase64(int id, std::string_view content) const {
    return Apply(AESEncrypt::EncryptBase64, id, content);
}

std::string EncrptManager::DecryptBase64(int id, std::string_view content) const {
    return Apply(AESEncrypt::DecryptBase64, id, content);
}

const EncrptManager::EncrptInfo* EncrptManager::GetKey(int id) const {
    const auto found = m_pEncriptInfos.find(id);
    return found == m_pEncriptInfos.end() ? nullptr : &found->second;
}

std::string EncrptManager::Apply(Operation& operation, int id, std::string_view content) const {
    const EncrptInfo* info = GetKey(id);
    // An id registered with an empty key counts as one without a key, and its content is returned
    // as a copy.
    return info && !info->Key.empty() ? operation(content, info->Key, info->IV) : std::string(content);
}

} // namespace qv
