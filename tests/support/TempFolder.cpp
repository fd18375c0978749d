/*
 * Creates a uniquely named folder and removes it with its contents on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>

namespace qv {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX";
    // `mkdtemp` writes the final name into `pattern` itself.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_pPath = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_pPath, ignored);
}

} // namespace qv
