/*
 * Registers the build's keys with `EncrptManager` once, guarded by a static flag. Two of them pass
 * through `SetKeyIV`, which reorders their characters; the Android configuration key is added as
 * written.
 */
#include "data/cipher/EncriptIniter.h"

#include "data/cipher/EncrptManager.h"
#include "settings/BuildSettings.h"

#include <array>

namespace qv {
namespace {

/// Where each character of a key comes from. Changing it makes every saved blob unreadable.
constexpr std::array<size_t, 16> kKeyOrder = {11, 4, 14, 1, 8, 15, 2, 13, 6, 0, 9, 3, 12, 7, 10, 5};

struct IniterState {
    bool ms_bInited = false;
};

} // namespace

void EncriptIniter::Initialize() {
    bool& inited = Static<IniterState>().ms_bInited;
    if (inited)
        return;
    SetKeyIV(EncrptManager::kStoreKeyId, BuildSettings::kStoreKey, BuildSettings::kStoreIv);
    SetKeyIV(EncrptManager::kConfigKeyId, BuildSettings::kConfigKey, BuildSettings::kConfigIv);
    EncrptManager::Instance().AddKey(EncrptManager::kAndroidConfigKeyId, BuildSettings::kAndroidConfigKey,
                                     BuildSettings::kAndroidConfigIv);
    // Set last, so that if a key raises an error the next call starts over; keys already added are
    // simply replaced.
    inited = true;
}

void EncriptIniter::SetKeyIV(int id, std::string_view key, std::string_view iv) {
    std::string rearranged;
    // The first character comes from position 11, the second from position 4: "abcdefghijklmnop"
    // begins "le" afterwards. A key of fewer than 16 characters makes `at` throw.
    for (const size_t position : kKeyOrder)
        rearranged += key.at(position);
    EncrptManager::Instance().AddKey(id, rearranged, iv);
}

} // namespace qv
