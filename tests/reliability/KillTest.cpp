#include "core/text/StringUtil.h"
#include "data/cipher/NumberEncripter.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/sqlite/Database.h"
#include "reliability/Soak.h"
#include "scenarios/Scenario.h"
#include "support/ChildProcess.h"

#include <csignal>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace qv {
namespace {

constexpr int64_t kFirstLaunch = 1'800'000'000;
constexpr int64_t kSecondsBetweenLaunches = 3600;
/// A launch under the sanitizers on a busy machine may take this long to come to the HUD; it is no measure of speed.
constexpr auto kMaxLaunch = std::chrono::seconds(120);
/// Then a new player starts, whose first launches differ from the later ones.
constexpr int kKillsPerPlayer = 10;
/// How long a kill may come after the HUD: a few levels of autoplay.
constexpr int kMaxPlayMilliseconds = 2000;

/// The game is killed at random moments while it plays by itself, and each launch after a kill must come to the HUD,
/// with a save that holds whole frames.
class KilledGame : public Scenario {
protected:
    /// Plays from the launch at that moment on, and is killed that many milliseconds after its start, or after it
    /// came to the HUD. Gives what it wrote on its error stream.
    std::string PlayUntilKilled(int64_t now, int milliseconds, bool duringLaunch) {
        ChildProcess game({"env", "SDL_VIDEODRIVER=offscreen", BuiltProgram("playtest"), "--data-dir",
                           options.dataFolder, "--now", std::to_string(now), "--seed", std::to_string(now)},
                          "autoplay 0\nautoplay 1000\n");
        const auto deadline = std::chrono::steady_clock::now() + kMaxLaunch;
        while (!duringLaunch && game.Output().find('\n') == std::string::npos) {
            if (game.HasEnded() || std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "no HUD, status " << game.Wait() << ":\n" << game.Errors();
                return game.Errors();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!duringLaunch) {
            EXPECT_TRUE(game.Output().starts_with(R"({"ok":true,)")) << game.Output();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        game.SendSignal(SIGKILL);
        EXPECT_EQ(game.Wait(), 128 + SIGKILL) << game.Output() << game.Errors();
        return game.Errors();
    }

    /// What a frame changes together stays together: gold goes up with the gold ever earned, and the two halves of the
    /// moment of the last save belong to one moment. Both databases pass their own check.
    void ExpectWholeFrames(int64_t lastLaunch) const {
        // A kill before the game has made a file, or its table, leaves nothing to check there.
        for (const char* file : {"prefs.sqlite", "services.sqlite"}) {
            if (!std::filesystem::exists(options.dataFolder / file))
                continue;
            const std::vector<SqlRow> check = Database(options.dataFolder / file).Run("PRAGMA integrity_check");
            ASSERT_EQ(std::get<std::string>(check.at(0).at(0)), "ok") << file;
        }
        std::map<std::string, int64_t> numbers;
        if (std::filesystem::exists(options.dataFolder / "prefs.sqlite")) {
            Database save(options.dataFolder / "prefs.sqlite");
            const bool made = !save.Run("SELECT 1 FROM sqlite_master WHERE name = 'prefs'").empty();
            for (const SqlRow& row : made ? save.Run("SELECT key, value FROM prefs") : std::vector<SqlRow>{}) {
                if (const auto* number = std::get_if<int64_t>(&row[1]))
                    numbers[std::get<std::string>(row[0])] = *number;
            }
        }
        if (numbers.contains("gold")) {
            const int gold = NumberEncripter::Decrypt(static_cast<int>(numbers["gold"]));
            EXPECT_GE(gold, 0);
            EXPECT_LE(gold, NumberEncripter::Decrypt(static_cast<int>(numbers["acc_gold"])));
        }
        // The stand-in analytics add a line for each call, and a line cut short would spoil the next one.
        const std::string analytics = ReadFile(options.dataFolder / "analytics.jsonl").value_or("");
        EXPECT_TRUE(analytics.empty() || analytics.ends_with('\n'));
        for (std::string_view line : StringUtil::Split(analytics, '\n'))
            EXPECT_TRUE(line.empty() || nlohmann::json::accept(line)) << line;
        const int64_t exit = numbers["exitTime2"] << 32 | static_cast<uint32_t>(numbers["exitTime1"]);
        if (exit != 0) {
            EXPECT_GE(exit, kFirstLaunch);
            EXPECT_LE(exit, lastLaunch + kSecondsBetweenLaunches);
        }
    }
};

TEST_F(KilledGame, EveryLaunchAfterAKillComesToTheHudWithAWholeSave) {
    const int kills = SoakSize("QUORVANE_KILLS", 15);
    Random random(kills);
    int64_t now = kFirstLaunch;
    for (int kill = 1; kill <= kills; ++kill, now += kSecondsBetweenLaunches) {
        if (kill % kKillsPerPlayer == 1)
            options.dataFolder = m_pFolder.Path() / fmt::format("player{}", kill / kKillsPerPlayer + 1);
        // One kill in four cuts a launch short, on its way to the HUD.
        const bool duringLaunch = random.Range(0, 4) == 0;
        const int milliseconds = random.Range(0, duringLaunch ? kMaxPlayMilliseconds / 2 : kMaxPlayMilliseconds);
        SCOPED_TRACE(fmt::format("kill {}, {} ms after the {}", kill, milliseconds, duringLaunch ? "start" : "HUD"));
        EXPECT_EQ(PlayUntilKilled(now, milliseconds, duringLaunch), "");
        ASSERT_NO_FATAL_FAILURE(ExpectWholeFrames(now));
        if (HasFailure())
            return;
    }
    options.nowEpochSeconds = now;
    Launch(0);
    Play("autoplay 1");
}

} // namespace
} // namespace qv
