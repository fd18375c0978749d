/*
 * Runs another program with its three standard streams tied to files in memory. The input is
 * written in full before the start, and the output is read only after the program has ended, so no
 * thread is needed to feed or drain it. Standard error is kept apart and appears only in the
 * message of a failure.
 */
#include "content/build/Process.h"

#include <cstring>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace qv {
namespace {

/// A nameless file in memory. Unlike a pipe it never fills, so neither side waits for the other.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes = {}) : m_nDescriptor(memfd_create("stream", MFD_CLOEXEC)) {
        // Writing at a given offset leaves the file position at 0, where the program starts to
        // read.
        if (m_nDescriptor < 0 || (!bytes.empty() && pwrite(m_nDescriptor, bytes.data(), bytes.size(), 0) < 0))
            throw std::system_error(errno, std::generic_category(), "cannot make a file in memory");
    }
    // The object owns its descriptor; a copy would close it a second time.
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(m_nDescriptor); }

    int Descriptor() const { return m_nDescriptor; }

    std::string Bytes() const {
        // The end position gives the size. Reading from offset 0 then works wherever the program
        // left the position.
        std::string bytes(static_cast<size_t>(lseek(m_nDescriptor, 0, SEEK_END)), '\0');
        if (pread(m_nDescriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes))
            throw std::system_error(errno, std::generic_category(), "cannot read a file in memory");
        return bytes;
    }

private:
    int m_nDescriptor;
};

} // namespace

std::string RunProgram(std::vector<std::string> command, std::string_view input) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into the strings of the command, which must stay unchanged until the
    // program has started. A null pointer ends the list.
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const MemoryFile in(input), out, errors;
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The duplicates lose the close-on-exec mark that the originals carry, so the program gets the
    // streams but not the extra descriptors.
    posix_spawn_file_actions_adddup2(&streams, in.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, out.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, errors.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    // The error is returned rather than put in errno.
    const int refusal = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (refusal != 0)
        throw std::system_error(refusal, std::generic_category(), "cannot start " + command[0]);

    int status = 0;
    // A program ended by a signal has no exit status and counts as failed.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], errors.Bytes()));
    return out.Bytes();
}

} // namespace qv
