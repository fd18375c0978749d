#pragma once

#include <filesystem>

namespace qv {

/// A new, empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_pPath; }

private:
    std::filesystem::path m_pPath;
};

} // namespace qv
