/*
 * Replays kept fuzz inputs as ordinary GoogleTest cases, one test for each target in the
 * `FuzzTargets` table. A test collects the files of its target's folder and feeds them one by one
 * to the target's `read`, reporting what is raised and going on with the next file.
 */
#include "engine/base/Files.h"
#include "fuzz/targets/FuzzTargets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of `FuzzTarget`.
void PrintTo(const FuzzTarget& target, std::ostream* stream) {
    *stream << target.name;
}

namespace {

/// Every input that scripts/fuzz has kept for a target, its seeds and its finds, read through the same entry function
/// as the fuzzer reads it.
class FuzzReplayTest : public testing::TestWithParam<FuzzTarget> {
protected:
    // Each test ends the shared game, so the next target that needs one boots it afresh.
    ~FuzzReplayTest() override { EndFuzzGame(); }

    static std::vector<std::filesystem::path> KeptInputs(std::string_view target) {
        std::vector<std::filesystem::path> files;
        const std::filesystem::path folder = std::filesystem::path(QUORVANE_FUZZ_INPUTS) / target;
        if (std::filesystem::is_directory(folder)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
        }
        // Directory order is unspecified; sorting makes runs repeatable.
        std::ranges::sort(files);
        return files;
    }
};

TEST_P(FuzzReplayTest, EveryKeptInputReadsCleanly) {
    const std::vector<std::filesystem::path> files = KeptInputs(GetParam().name);
    // Without this, a target with a missing or empty folder would pass unnoticed.
    ASSERT_FALSE(files.empty()) << "no seeds are kept for " << GetParam().name;
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.lexically_relative(QUORVANE_FUZZ_INPUTS).string());
        try {
            GetParam().read(ReadFile(file).value());
        } catch (const FuzzFault& fault) {
            ADD_FAILURE() << fault.what;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "it raised: " << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzReplayTest, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const testing::TestParamInfo<FuzzTarget>& target) {
                             return std::string(target.param.name);
                         });

} // namespace
} // namespace qv
