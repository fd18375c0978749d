#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace qv {

class Component;

/// Gives what is wrong with a component; empty when it keeps the rule, or the rule is not about it.
using ComponentRule = std::string (*)(const Component&);

/// Loads every template, scene and skeleton of the running engine's content as the game would, and holds them and the
/// tables of the project to the rules that loading alone does not enforce. Gives the faults, each opening with its
/// source's file and line. `gameRules` are those that need the game's own classes.
std::set<std::string> CheckContent(const std::filesystem::path& project, std::vector<ComponentRule> gameRules = {});

} // namespace qv
