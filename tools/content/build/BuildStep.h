#pragma once

#include "content/build/BuildCache.h"
#include "content/build/Sources.h"

#include <map>

namespace qv {

/// What a step works with, and what it has made.
struct StepContext : Sources {
    const BuildCache& cache;
    /// The bytes of each built file, by its path in the built content.
    std::map<std::string, std::string> outputs;
};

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
