/*
 * Turns the command line of either program into `LaunchOptions`, runs the program with them and
 * turns the outcome into an exit status. `RunProgram` registers the flags that suit the program
 * and the build, parses, fills in the data folder and only then calls the program. The flag
 * callbacks write straight into its local `options`, which therefore has to outlive the parsing.
 */
#include "desktop/CommandLine.h"

#include "settings/BuildSettings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <iostream>

namespace qv {
namespace {

constexpr int kMinPixels = 64;
constexpr int kMaxPixels = 8192;
constexpr int64_t kLastEpochSecond = 253'402'300'799; // The end of the year 9999.
// Differs from `EXIT_FAILURE`, so a script can tell bad flags from a failed run.
constexpr int kUsageStatus = 2;

int ReadPixels(std::string_view text) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), pixels);
    // Comparing `end` refuses trailing characters, which `from_chars` would otherwise leave
    // unread: "1920x2" stops after 1920 and is an error.
    if (error != std::errc() || end != text.end() || pixels < kMinPixels || pixels > kMaxPixels)
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kMinPixels, kMaxPixels));
    return pixels;
}

PixelSize ReadSize(std::string_view text) {
    const size_t cross = text.find('x');
    // "1080x1920" gives 1080 and 1920. Without an "x" the first part is the whole text and the
    // second is empty, which `ReadPixels` refuses, so a lone "1080" is an error too.
    return {ReadPixels(text.substr(0, cross)),
            ReadPixels(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

/// Each program has its own, so that a playtest never spends the player's gold.
std::filesystem::path DefaultDataFolder(EProgram kind) {
    const char* name = kind == EProgram::Game ? "quorvane" : "quorvane-playtest";
    // The XDG rules demand an absolute path, so a relative one is ignored and the home folder is
    // used instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / name;
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

void AddSharedFlags(CLI::App& app, LaunchOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "Where the game saves; by default under $XDG_DATA_HOME")
        ->type_name("DIR");
    const auto setSize = [&options](const std::string& text) { options.size = ReadSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The screen in pixels")->type_name("WxH");
}

void AddDevelopmentFlags(CLI::App& app, LaunchOptions& options) {
    app.add_option("--server", options.server, "The address of the cash server, WeChat and the risk service")
        ->type_name("URL");
    app.add_option("--log-level", options.logLevel, "How much the game logs")->check(CLI::Range(1, 7));
}

void AddPlaytestFlags(CLI::App& app, LaunchOptions& options) {
    app.add_option("--seed", options.seed, "The seed of the random numbers");
    CLI::Option* now = app.add_option("--now", options.nowEpochSeconds, "The clock at the start, in epoch seconds");
    now->check(CLI::Range(int64_t{0}, kLastEpochSecond));
    // `--now` sets a simulated clock and `--realtime` asks for the real one, so giving both is a
    // usage error.
    app.add_flag("--realtime", options.realtime, "Run by the wall clock, and do not wait for requests")->excludes(now);
}

} // namespace

int RunProgram(EProgram kind, int argc, const char* const* argv, const Delegate<int(const LaunchOptions&)>& program) {
    const bool game = kind == EProgram::Game;
    CLI::App app(game ? "Swing the hook and dig for gold."
                      : "Plays Quorvane without a window: one command a line in, one JSON line out.",
                 game ? "quorvane" : "playtest");
    app.failure_message(CLI::FailureMessage::help);
    LaunchOptions options;
    AddSharedFlags(app, options);
    // In other builds these flags are not registered at all, so using one fails as an unknown flag
    // does.
    if (BuildSettings::kDevelopment)
        AddDevelopmentFlags(app, options);
    if (!game)
        AddPlaytestFlags(app, options);

    try {
        app.parse(argc, argv);
        // Done after parsing, so that a run with `--data-dir` needs neither environment variable
        // and `--help` works without a home folder.
        if (options.dataFolder.empty())
            options.dataFolder = DefaultDataFolder(kind);
        return program(options);
    } catch (const CLI::ParseError& error) {
        // This handler comes first because `ParseError` is itself a `std::exception`. CLI11
        // reports `--help` as a `ParseError` too, with exit code 0, which is kept as success; the
        // other codes become the one usage status.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kUsageStatus;
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace qv
