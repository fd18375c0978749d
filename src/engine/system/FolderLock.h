#pragma once

#include <filesystem>

namespace qv {

/// Holds a data folder against other running copies. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Makes the folder. Raises, with one line for the user, when it cannot be written or is held already.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_nDescriptor = -1;
};

} // namespace qv
