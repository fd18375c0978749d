/*
 * Drives a playtest game through successive runs that share one set of launch options. Launch
 * builds the instance, Play feeds it script lines, and the login and level helpers are built on
 * these. Quit stores the clock in the options, where the next Launch picks it up.
 */
#include "playtest/Playthrough.h"

#include "core/text/StringUtil.h"
#include "engine/base/Time.h"

#include <fmt/format.h>

namespace qv {

Playthrough::Playthrough(std::filesystem::path dataFolder) {
    options.dataFolder = std::move(dataFolder);
}

void Playthrough::Launch(int64_t secondsLater) {
    Quit();
    // With no stored time, secondsLater has no effect; a stored 1000 with the default 60 starts
    // the run at 1060.
    if (options.nowEpochSeconds)
        *options.nowEpochSeconds += secondsLater;
    m_pGame = std::make_unique<Playtest>(options);
}

void Playthrough::Quit() {
    if (m_pGame)
        options.nowEpochSeconds = Time::Clock().EpochMilliseconds() / 1000;
    m_pGame.reset();
}

std::string Playthrough::Play(std::string_view script) {
    PlaytestAnswer answer;
    for (std::string_view line : StringUtil::Split(script, '\n')) {
        line = StringUtil::Trim(line);
        // A script of only blanks and # lines returns a default answer's json.
        if (line.empty() || line.starts_with('#'))
            continue;
        answer = Game().Execute(line);
        if (!answer.ok)
            throw std::runtime_error(
                fmt::format("'{}' answered {} with {}", line, answer.json, Game().Execute("screens").json));
    }
    return answer.json;
}

void Playthrough::LogIn() {
    const auto shows = [](std::string_view path) { return !Playtest::FindAll(path).empty(); };
    // Where only wechatBtn shows, the consent step is skipped; on a timeout the tap below is still
    // tried.
    if (Game().StepUntil([&] { return shows("agreeBtn") || shows("wechatBtn"); }, 30) && shows("agreeBtn"))
        Play("run 0.6\ntap agreeBtn\ngone PolicyUIPanel");
    Play("tap wechatBtn");
}

void Playthrough::EnterGame(int64_t secondsLater) {
    Launch(secondsLater);
    LogIn();
    Play("until MainUIPanel");
}

void Playthrough::EnterLevel(int level) {
    EnterGame();
    // The server's copy of the level wins at the next launch, so the mirror must have posted.
    Play(fmt::format("console @goto {}\nrun 11", level));
    EnterGame();
    Play("run 1");
}

Playtest& Playthrough::Game() {
    if (!m_pGame)
        throw std::logic_error("the game has not been launched");
    return *m_pGame;
}

} // namespace qv
