#pragma once

#include "support/TempFolder.h"

#include <string>
#include <vector>

namespace qv {

/// The path of a program that the build made.
std::string BuiltProgram(std::string_view name);

/// Another program, running. It ends with this object, and with the test program should that die.
class ChildProcess {
public:
    /// `command` is the program, looked up on the PATH, and its arguments. `input` is all of its standard input.
    explicit ChildProcess(const std::vector<std::string>& command, std::string_view input = {});
    ~ChildProcess();

    void SendSignal(int signal) const;
    /// Its exit status, or 128 plus the signal that ended it.
    int Wait();
    /// Whether it has ended, without waiting; `Wait` gives its status then.
    bool HasEnded();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TempFolder m_pFolder;
    /// 0 once it has been waited for.
    int m_nId = 0;
    int m_nStatus = 0;
};

} // namespace qv
