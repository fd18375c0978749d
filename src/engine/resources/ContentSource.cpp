/*
 * Reads content files as bytes or parsed outlines, and holds a folder's lookups to names inside
 * it.
 */
#include "engine/resources/ContentSource.h"

#include "engine/base/Files.h"

namespace qv {

std::optional<Outline> ContentSource::ReadOutline(std::string_view file) const {
    const std::optional<std::string> text = Read(file);
    return text ? std::optional(Outline::Parse(*text, file)) : std::nullopt;
}

std::optional<std::string> ContentFolder::Read(std::string_view file) const {
    // A leading slash is dropped and inner steps are folded: "a/../b" becomes "b", while
    // "a/../../b" still begins with ".." and is refused.
    const std::filesystem::path inside = std::filesystem::path(file).relative_path().lexically_normal();
    if (m_pFolder.empty() || inside.empty() || *inside.begin() == "..")
        return std::nullopt;
    return ReadFile(m_pFolder / inside);
}

} // namespace qv
