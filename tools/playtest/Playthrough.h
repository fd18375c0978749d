#pragma once

#include "playtest/Playtest.h"

namespace qv {

class LocalServices;

/// One player's runs of the game on one data folder, for the scenarios, the gallery and the benchmark. Each launch
/// takes the clock on from where the last one ended. Whatever fails raises.
class Playthrough {
public:
    explicit Playthrough(std::filesystem::path dataFolder);

    /// Quits the running game, if any, and starts it again that much later. It stands before its first frame.
    void Launch(int64_t secondsLater = 60);
    void Quit();

    /// Runs playtest commands, one a line, and gives the last answer.
    std::string Play(std::string_view script);
    /// Gives consent if it is asked for, and logs in.
    void LogIn();
    /// Launches, logs in and waits for the HUD.
    void EnterGame(int64_t secondsLater = 60);
    /// The same, for a player who has got that far: it takes one launch more to set the level.
    void EnterLevel(int level);

    Playtest& Game();
    LocalServices& Services() { return Game().Host().Services(); }

    /// For the next launch.
    LaunchOptions options;

private:
    std::unique_ptr<Playtest> m_pGame;
};

} // namespace qv
