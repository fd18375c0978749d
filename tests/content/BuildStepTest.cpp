/*
 * Checks when a build step runs again and what its cache hands back. Both tests use the temporary
 * project of ContentProject, whose Build runs one step over the content folder and returns the
 * error text. The first test edits sources and results between builds and counts the runs, while
 * the second calls BuildCache directly.
 */
#include "content/ContentProject.h"

namespace qv {
namespace {

using BuildStepTest = ContentProject;

TEST_F(BuildStepTest, AStepRunsOnlyWhenItsSourcesOrItsResultsHaveChanged) {
    int runs = 0;
    // Copies every source to an output named by its asset path, so a.txt becomes a.
    const auto copy = [&](StepContext& context) {
        ++runs;
        for (const std::string& file : context.List("content"))
            context.outputs[AssetPath(file, "content")] = context.Read(file);
    };
    const auto runsAgain = [&] {
        runs = 0;
        EXPECT_EQ(Build(copy), "");
        return runs > 0;
    };
    WriteFile(Source("a.txt"), "one");
    EXPECT_TRUE(runsAgain());
    EXPECT_FALSE(runsAgain());

    WriteFile(Source("a.txt"), "two");
    // A failed step leaves the earlier result in place and does not count as done, so the next
    // build runs although the source has not changed since.
    EXPECT_EQ(Build([](StepContext&) { throw std::runtime_error("broken"); }), "broken");
    EXPECT_EQ(ReadFile(Built("a")), "one");
    EXPECT_TRUE(runsAgain());
    EXPECT_EQ(ReadFile(Built("a")), "two");

    // The text is the same and only the name differs, yet the step must run and the result under
    // the old name must go.
    std::filesystem::rename(Source("a.txt"), Source("b c.txt"));
    EXPECT_TRUE(runsAgain());
    EXPECT_EQ(ReadFile(Built("a")), std::nullopt);
    EXPECT_FALSE(runsAgain());

    std::filesystem::remove(Built("b c"));
    EXPECT_TRUE(runsAgain());
    EXPECT_EQ(ReadFile(Built("b c")), "two");
}

TEST_F(BuildStepTest, TheCacheServesOnlyWholeEntriesAndMayBeUnwritable) {
    const BuildCache cache(CacheFolder());
    EXPECT_EQ(cache.Fetch("recipe", [] { return "first"; }), "first");
    EXPECT_EQ(cache.Fetch("recipe", [] { return "second"; }), "first");

    // The two fetches share one recipe, so the folder holds a single entry and the first one found
    // is the right one.
    const std::filesystem::path entry = std::filesystem::directory_iterator(CacheFolder())->path();
    std::filesystem::resize_file(entry, std::filesystem::file_size(entry) - 1);
    EXPECT_EQ(cache.Fetch("recipe", [] { return "third"; }), "third");
    // The entry is a file, so no folder can be made below it. Fetch must still return what the
    // maker gives.
    EXPECT_EQ(BuildCache(entry / "below a file").Fetch("recipe", [] { return "fourth"; }), "fourth");
}

} // namespace
} // namespace qv
