#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

/// The project's files. They are named from its folder, as in "content/art/ui/panel.svg", and so are their errors.
struct Sources {
    std::filesystem::path project;

    /// The file at `path`, or every file below that folder, sorted; hidden files and editors' backups are left out,
    /// and in a production build the stand-ins' templates.
    std::vector<std::string> List(const std::string& path, std::string_view extension = {}) const;
    /// Raises when the file cannot be read.
    std::string Read(const std::string& file) const;
    /// Changes with the name or the bytes of any file at or below these paths.
    std::string Fingerprint(const std::vector<std::string>& paths) const;
};

/// The path by which the game loads a source under `folder`: "ui/panel" for "content/art/ui/panel.svg".
std::string AssetPath(const std::string& file, const std::string& folder);

} // namespace qv
