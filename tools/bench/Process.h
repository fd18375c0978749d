#pragma once

#include "engine/base/Delegate.h"

#include <cstdio>
#include <string>
#include <vector>

namespace qv {

/// A program of this build, started with `SDL_VIDEODRIVER=offscreen`, whose standard output and errors come down one
/// pipe. It is ended with this object.
class ChildProgram {
public:
    /// `arguments` follow the program's name, which is looked up beside this one.
    ChildProgram(std::string_view name, const std::vector<std::string>& arguments);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    /// One line to its standard input.
    void Send(std::string_view line);
    /// Reads lines until one passes, and gives it. Raises once the program has closed its output.
    std::string ReadUntil(const Delegate<bool(std::string_view)>& wanted);
    /// Resident memory, in bytes.
    double ResidentBytes() const;

private:
    int m_nId = 0;
    FILE* m_pInput = nullptr;
    FILE* m_pOutput = nullptr;
};

} // namespace qv
