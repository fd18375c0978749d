/*
 * Runs a neighbouring program as a child and talks to it in lines over two pipes. The constructor
 * forks and keeps one end of each pipe as a stream; Send and ReadUntil then work as question and
 * answer, and the destructor ends the child and collects its exit status.
 */
#include "bench/Process.h"

#include <fmt/format.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv {
namespace {

struct Pipe {
    Pipe() {
        // Exec closes these ends in the child, while the copies made by dup2 lack the flag and
        // stay open as its standard streams.
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe can be made");
    }

    int ends[2] = {-1, -1};
};

} // namespace

ChildProgram::ChildProgram(std::string_view name, const std::vector<std::string>& arguments) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    // The pointers borrow from `program` and `arguments`, which both outlive the exec.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const Pipe input;
    const Pipe output;
    m_nId = fork(); // NOLINT(cppcoreguidelines-prefer-member-initializer): the pipes and arguments come first
    if (m_nId < 0)
        throw std::runtime_error("no process can be started");
    if (m_nId == 0) {
        // The kernel kills the child if the thread that started it ends first.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input.ends[0], STDIN_FILENO);
        dup2(output.ends[1], STDOUT_FILENO);
        dup2(output.ends[1], STDERR_FILENO);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        execv(argv.front(), argv.data());
        // Reached only when exec fails. It skips the exit handlers and stream buffers copied from
        // the parent.
        _exit(127);
    }
    close(input.ends[0]);
    // While the parent held this end, reading would never reach the end of the output.
    close(output.ends[1]);
    m_pInput = fdopen(input.ends[1], "w");
    m_pOutput = fdopen(output.ends[0], "r");
}

ChildProgram::~ChildProgram() {
    kill(m_nId, SIGTERM);
    fclose(m_pInput);
    fclose(m_pOutput);
    waitpid(m_nId, nullptr, 0);
}

void ChildProgram::Send(std::string_view line) {
    fmt::print(m_pInput, "{}\n", line);
    // Without the flush the line could sit in the buffer while both sides wait.
    fflush(m_pInput);
}

std::string ChildProgram::ReadUntil(const Delegate<bool(std::string_view)>& wanted) {
    char* buffer = nullptr;
    size_t capacity = 0;
    std::string line;
    for (ssize_t length = 0; (length = getline(&buffer, &capacity, m_pOutput)) >= 0;) {
        // The line keeps its newline, and lines that do not pass are dropped.
        line.assign(buffer, static_cast<size_t>(length));
        if (wanted(line)) {
            std::free(buffer);
            return line;
        }
    }
    std::free(buffer);
    throw std::runtime_error(fmt::format("the child ended before it wrote the wanted line; its last: {}", line));
}

double ChildProgram::ResidentBytes() const {
    // Its size reads as 0, so it is read as a stream.
    std::ifstream statm(fmt::format("/proc/{}/statm", m_nId));
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident))
        throw std::runtime_error("the child's memory cannot be read");
    // The count is in pages: 25600 pages of 4096 bytes are 100 MiB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

} // namespace qv
