#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace qv {

/// Holds the project's tables and level files to their records and to the rules of TableRules.cpp. Sprites and
/// effects are looked for in the running engine's content. Gives the faults, each opening with its file and line.
std::set<std::string> CheckTables(const std::filesystem::path& project);

} // namespace qv
