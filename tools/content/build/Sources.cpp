/*
 * Finds and reads the project's files and condenses them into fingerprints that tell whether a
 * step's inputs have changed. Fingerprint goes through List and Read, so a file that List leaves
 * out of a folder does not affect it.
 */
#include "content/build/Sources.h"

#include "content/build/BuildCache.h"
#include "engine/base/Files.h"
#include "settings/BuildSettings.h"

#include <algorithm>

namespace qv {

namespace fs = std::filesystem;

std::vector<std::string> Sources::List(const std::string& path, std::string_view extension) const {
    const fs::path root = project / path;
    // A path to a single file is given back without any filter; a path that does not exist gives
    // an empty list.
    if (!fs::is_directory(root))
        return fs::exists(root) ? std::vector{path} : std::vector<std::string>{};

    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~') && name.ends_with(extension))
            files.push_back(path + entry.path().generic_string().substr(root.generic_string().size()));
    }
    if (!BuildSettings::kDevelopment) {
        std::erase_if(files, [](const std::string& file) {
            return file.starts_with("content/templates/standins/") || file.ends_with(".dev.tpl");
        });
    }
    // Folders are walked in no fixed order; unsorted, the same files could give different
    // fingerprints.
    std::ranges::sort(files);
    return files;
}

std::string Sources::Read(const std::string& file) const {
    std::optional<std::string> bytes = ReadFile(project / file);
    if (!bytes)
        throw std::runtime_error(file + ": cannot be read");
    return std::move(*bytes);
}

std::string Sources::Fingerprint(const std::vector<std::string>& paths) const {
    std::string listing;
    for (const std::string& path : paths) {
        for (const std::string& file : List(path))
            listing += file + ' ' + Digest(Read(file)) + '\n';
    }
    return Digest(listing);
}

std::string AssetPath(const std::string& file, const std::string& folder) {
    // Only the last extension goes: "panel.dev.tpl" becomes "panel.dev".
    return fs::path(file).lexically_relative(folder).replace_extension().generic_string();
}

} // namespace qv
