#pragma once

#include "content/build/BuildCache.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv {

/// What a step works with, and what it has made.
struct StepContext {
    /// The project's folder. Sources are named from there, as in "content/art/ui/panel.svg", and so are errors.
    std::filesystem::path project;
    const BuildCache& cache;
    /// The bytes of each built file, by its path in the built content.
    std::map<std::string, std::string> outputs;

    /// The file at `path`, or every file below that folder, sorted; hidden files and editors' backups are left out.
    std::vector<std::string> List(const std::string& path, std::string_view extension = {}) const;
    /// Raises when the file cannot be read.
    std::string Read(const std::string& file) const;
    /// Changes with the name or the bytes of any file at or below these paths.
    std::string Fingerprint(const std::vector<std::string>& paths) const;
};

/// The path by which the game loads a source under `folder`: "ui/panel" for "content/art/ui/panel.svg".
std::string AssetPath(const std::string& file, const std::string& folder);

/// One step of the content build. It runs again when one of its inputs has changed.
struct BuildStep {
    std::string name;
    /// Every file and folder that its result depends on, its own code included.
    std::vector<std::string> inputs;
    std::function<void(StepContext&)> run;
};

/// Brings `output` up to date: runs the steps that are stale and deletes whatever no step makes any more. The record
/// of what was made, "<output>.built", is rewritten only when a step ran. A step that raises changes nothing.
void RunSteps(const std::vector<BuildStep>& steps, const std::filesystem::path& project,
              const std::filesystem::path& output, const BuildCache& cache);

} // namespace qv
