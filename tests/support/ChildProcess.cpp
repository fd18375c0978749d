/*
 * Runs another program with its standard streams tied to files in a temporary folder, so that its
 * output can be read at any time and no pipe can fill up and block it. `Wait` and `HasEnded`
 * collect the child and set `m_nId` to 0; from then on signals do nothing and `Wait` returns the
 * stored status.
 */
#include "support/ChildProcess.h"

#include "engine/base/Files.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace qv {
namespace {

// The order matters: each index is the number of the stream's descriptor.
constexpr const char* kStreams[] = {"input", "output", "errors"};

int StatusOf(int waitStatus) {
    // A child ended by SIGTERM, signal 15, gives 143.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

} // namespace

std::string BuiltProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::string_view input) {
    std::vector<std::string> files;
    for (const char* stream : kStreams) {
        files.push_back(m_pFolder.Path() / stream);
        // `exchange` empties `input` after the first round, so the other two files start empty.
        WriteFile(files.back(), std::exchange(input, {}));
    }
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    // `execvp` finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);

    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): the child must find its arguments ready.
    m_nId = fork();
    if (m_nId < 0)
        throw std::runtime_error("no process can be started");
    if (m_nId > 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    signal(SIGINT, SIG_DFL); // A shell's background job passes it on as ignored.
    // The opened descriptors close at `execvp`, while the copies on 0, 1 and 2 stay open.
    for (int stream = 0; const std::string& file : files)
        dup2(open(file.c_str(), O_RDWR | O_CLOEXEC), stream++);
    execvp(arguments.front(), arguments.data());
    // Reached only when `execvp` fails. `_exit` skips the exit handlers that the child inherited
    // from the test program.
    _exit(127);
}

ChildProcess::~ChildProcess() {
    SendSignal(SIGTERM);
    Wait();
}

void ChildProcess::SendSignal(int signal) const {
    if (m_nId > 0)
        kill(m_nId, signal);
}

int ChildProcess::Wait() {
    if (int status = 0; m_nId > 0 && waitpid(std::exchange(m_nId, 0), &status, 0) > 0)
        m_nStatus = StatusOf(status);
    return m_nStatus;
}

bool ChildProcess::HasEnded() {
    if (int status = 0; m_nId > 0 && waitpid(m_nId, &status, WNOHANG) == m_nId) {
        m_nId = 0;
        m_nStatus = StatusOf(status);
    }
    return m_nId == 0;
}

std::string ChildProcess::Output() const {
    return ReadFile(m_pFolder.Path() / kStreams[STDOUT_FILENO]).value_or("");
}

std::string ChildProcess::Errors() const {
    return ReadFile(m_pFolder.Path() / kStreams[STDERR_FILENO]).value_or("");
}

} // namespace qv
