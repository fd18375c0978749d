#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace qv {

/// Loads every template, scene and skeleton of the running engine's content as the game would, and holds them and the
/// tables of the project to the rules that loading alone does not enforce. Gives the faults, each opening with its
/// source's file and line.
std::set<std::string> CheckContent(const std::filesystem::path& project);

} // namespace qv
