#include "bench/Measurements.h"
#include "core/events/Executor.h"
#include "core/host/GameApp.h"
#include "engine/net/WebRequest.h"
#include "playtest/Playthrough.h"
#include "progression/jump/JumpToModule.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kLevel = 1078;
constexpr double kMaxOpeningSeconds = 5;
constexpr double kShowSeconds = 1;
constexpr double kClosingSeconds = 0.5;

/// Walks, each on a game of its own, of which the median is taken: one stall of the machine is not the game's.
constexpr int kWalks = 3;

/// Every screen that the game opens with no more than a link gives it, each through the link module as a "go" button
/// would. Those that need what only their occasion gives, such as a reward's amount, are left out.
constexpr std::string_view kScreens[] = {
    "HookUIPanel",      "TaskUIPanel",       "AchievementUIPanel", "RewardShowUIPanel",
    "DrwaUIPanel",      "SuperminerUIPanel", "WithDrawalUIPanel",  "WithDrawalRecordUIPanel",
    "MainLevelUIPanel", "SettingsUIPanel",   "WechatUIPanel",      "CommandUIPanel",
};

/// The longest frame's logic, by the wall clock, while the screens open and close one after another.
class ScreenWalk {
public:
    explicit ScreenWalk(Playtest& game) : m_pGame(game) {}

    void Visit(std::string_view screen) {
        Executor::Post([screen] { GameApp::GetModule<JumpToModule>()->JumpToPanel(screen); });
        if (!StepUntil([screen] { return PanelManager::TopPanel() && PanelManager::TopPanel()->uiName == screen; },
                       kMaxOpeningSeconds))
            throw std::runtime_error(fmt::format("{} did not open", screen));
        StepUntil([] { return false; }, kShowSeconds);
        Executor::Post([screen] { PanelManager::ClosePanel(screen); });
        StepUntil([] { return false; }, kClosingSeconds);
        if (PanelManager::IsOpen(screen))
            throw std::runtime_error(fmt::format("{} did not close", screen));
    }

    double WorstSeconds() const { return m_dWorstSeconds; }

private:
    bool StepUntil(const Delegate<bool()>& condition, double seconds) {
        for (int frames = static_cast<int>(seconds / Playtest::kFrameSeconds); frames > 0; --frames) {
            if (condition())
                return true;
            // The local services answer on threads of their own, which is no part of a frame.
            Web::WaitForReplies();
            m_dWorstSeconds = std::max(m_dWorstSeconds, MeasureSeconds({&m_pGame, &Playtest::Step}));
        }
        return condition();
    }

    Playtest& m_pGame;
    double m_dWorstSeconds = 0;
};

/// The longest frame's logic from the moment that the HUD is up, in seconds.
double WalkSeconds() {
    const auto folder = EmptyFolder("screens");
    Playthrough player(folder);
    // As `EnterLevel` does, but the clock starts as soon as the HUD is up.
    player.EnterGame();
    player.Play(fmt::format("console @goto {}\nrun 11", kLevel));
    player.EnterGame();
    ScreenWalk walk(player.Game());
    for (const std::string_view screen : kScreens)
        walk.Visit(screen);
    player.Quit();
    std::filesystem::remove_all(folder);
    return walk.WorstSeconds();
}

} // namespace

Figures MeasureScreens() {
    std::vector<double> walks;
    walks.reserve(kWalks);
    for (int i = 0; i < kWalks; ++i)
        walks.push_back(WalkSeconds());
    return {{"worst_frame_ms", Percentile(walks, 0.5) * 1000, 16}};
}

} // namespace qv
