#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

/// A hash of the bytes, in hexadecimal, that can stand for them.
std::string Digest(std::string_view bytes);

/// Results that are slow to make, kept under a hash of all that went into them. Any number of threads and builds may
/// share one folder, and it may be deleted at any time. A folder that cannot be written only makes builds slower.
class BuildCache {
public:
    explicit BuildCache(std::filesystem::path folder) : m_pFolder(std::move(folder)) {}

    /// $QUORVANE_CACHE, else "quorvane" in the user's cache folder, else `fallback`.
    static std::filesystem::path UserFolder(const std::filesystem::path& fallback);

    /// What `make` gave for this recipe before, or what it gives now.
    std::string Fetch(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    std::filesystem::path m_pFolder;
};

} // namespace qv
