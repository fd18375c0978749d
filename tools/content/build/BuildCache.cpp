#include "content/build/BuildCache.h"

#include "engine/base/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

namespace qv {
namespace {

constexpr size_t kDigestBytes = 16;
constexpr size_t kDigestLength = 2 * kDigestBytes;

void Store(const std::filesystem::path& entry, std::string_view bytes) {
    // Each thread of each build writes a draft of its own; the rename makes it appear whole.
    const std::filesystem::path draft = fmt::format("{}.{}", entry.string(), gettid());
    try {
        WriteFile(draft, bytes);
        std::filesystem::rename(draft, entry);
    } catch (const std::runtime_error&) {
        // The caller has its result, and the next build makes it again.
    }
}

} // namespace

std::string Digest(std::string_view bytes) {
    unsigned char hash[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash);
    return fmt::format("{:02x}", fmt::join(hash, hash + kDigestBytes, ""));
}

std::filesystem::path BuildCache::UserFolder(const std::filesystem::path& fallback) {
    constexpr std::pair<const char*, const char*> kPlaces[] = {
        {"QUORVANE_CACHE", "."}, {"XDG_CACHE_HOME", "quorvane"}, {"HOME", ".cache/quorvane"}};
    for (const auto& [variable, below] : kPlaces) {
        if (const char* folder = std::getenv(variable); folder && *folder)
            return std::filesystem::path(folder) / below;
    }
    return fallback;
}

std::string BuildCache::Fetch(std::string_view recipe, const std::function<std::string()>& make) const {
    // An entry opens with the digest of the rest, so that a damaged one is made again.
    const std::filesystem::path entry = m_pFolder / Digest(recipe);
    if (const std::optional<std::string> stored = ReadFile(entry); stored && stored->size() >= kDigestLength) {
        std::string bytes = stored->substr(kDigestLength);
        if (stored->starts_with(Digest(bytes)))
            return bytes;
    }
    std::string bytes = make();
    Store(entry, Digest(bytes) + bytes);
    return bytes;
}

} // namespace qv
