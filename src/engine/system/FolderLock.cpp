/*
 * Makes a folder, opens it and takes an exclusive lock on the descriptor, which lasts until that
 * is closed.
 */
#include "engine/system/FolderLock.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qv {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder opens only for reading, so write access is tested apart. Close-on-exec keeps
    // started programs from inheriting the lock.
    if (!error && access(folder.c_str(), W_OK | X_OK) == 0)
        m_nDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_nDescriptor < 0) {
        const std::string reason = (error ? error : std::error_code(errno, std::generic_category())).message();
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason));
    }
    // A file system that has no locks must not keep the game from starting.
    if (flock(m_nDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, as no destructor runs when a constructor raises.
        close(m_nDescriptor);
        throw std::runtime_error(fmt::format("another running copy is using the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(m_nDescriptor);
}

} // namespace qv
