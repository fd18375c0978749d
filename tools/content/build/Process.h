#pragma once

#include <string>
#include <vector>

namespace qv {

/// Runs a program from the search path, without a shell, on `input`, and gives its standard output. Raises, with what
/// the program wrote to standard error, when it cannot be started or fails.
std::string RunProgram(std::vector<std::string> command, std::string_view input);

} // namespace qv
