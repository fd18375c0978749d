/*
 * Decides which build steps must run, by comparing fingerprints of their inputs with a record of
 * the last build, and then brings the output folder in line. All steps finish, with their results
 * held in memory, before anything on disk is touched, so an exception from a step leaves the old
 * output and record as they were. The record goes first and comes back last, which makes its
 * presence mean that the output is complete.
 */
#include "content/build/BuildStep.h"

#include "engine/base/Files.h"
#include "engine/text/Outline.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace qv {
namespace {

namespace fs = std::filesystem;

/// The files that a step made from inputs with this fingerprint, if the record has them and all are still there.
std::optional<std::vector<std::string>> StillGood(const Outline& record, const std::string& step,
                                                  const std::string& fingerprint, const fs::path& output) {
    for (const Outline& entry : record.children) {
        if (entry.word != step || entry.Argument(0) != fingerprint)
            continue;
        std::vector<std::string> files;
        for (const Outline& file : entry.children)
            files.push_back(file.Argument(0));
        // Only presence is tested, not contents. One missing file makes the whole step run again.
        if (std::ranges::all_of(files, [&](const std::string& file) { return fs::exists(output / file); }))
            return files;
    }
    return std::nullopt;
}

void RemoveAllBut(const fs::path& output, const std::set<std::string>& kept) {
    // Files are collected first, because deleting during the walk could upset the iterator.
    // Folders stay, even when they become empty.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(output)) {
        if (!entry.is_directory() && !kept.contains(entry.path().lexically_relative(output).generic_string()))
            stale.push_back(entry.path());
    }
    for (const fs::path& file : stale)
        fs::remove(file);
}

} // namespace

void RunSteps(const std::vector<BuildStep>& steps, const fs::path& project, const fs::path& output,
              const BuildCache& cache) {
    // It lies beside the output folder rather than in it, so RemoveAllBut does not meet it.
    const fs::path recordFile = output.string() + ".built";
    const std::string oldRecord = ReadFile(recordFile).value_or("");
    const Outline record = Outline::Parse(oldRecord, recordFile.string());

    std::string newRecord;
    std::set<std::string> kept;
    std::map<std::string, std::string> made;
    for (const BuildStep& step : steps) {
        StepContext context{{project}, cache};
        const std::string fingerprint = context.Fingerprint(step.inputs);
        std::optional<std::vector<std::string>> files = StillGood(record, step.name, fingerprint, output);
        if (!files) {
            step.run(context);
            files.emplace();
            for (const auto& [file, bytes] : context.outputs)
                files->push_back(file);
            // Merging leaves behind any file that is already there. Such a clash is still caught
            // below, as the names were listed beforehand.
            made.merge(context.outputs);
        }
        // Steps that were skipped are written too, so the new record is complete and can be
        // compared with the old one as text.
        newRecord += fmt::format("{} {}\n", step.name, fingerprint);
        for (const std::string& file : *files) {
            newRecord += fmt::format("    file \"{}\"\n", file);
            // Two steps with one file would overwrite each other, and deciding which files are
            // stale would no longer be clear.
            if (!kept.insert(file).second)
                throw std::runtime_error("two steps make " + file);
        }
    }
    // The record can differ though nothing was made, as when a step was dropped; its files must
    // then still be deleted.
    if (made.empty() && newRecord == oldRecord)
        return;

    // Without a record, a build that is killed from here on starts afresh.
    fs::remove(recordFile);
    fs::create_directories(output);
    for (const auto& [file, bytes] : made)
        WriteFile(output / file, bytes);
    RemoveAllBut(output, kept);
    WriteFile(recordFile, newRecord);
}

} // namespace qv
