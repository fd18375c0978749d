#include "cash/net/CashMessages.h"
#include "console/Commands.h"
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/JumpConfigLoader.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Pressable.h"
#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "playtest/Playthrough.h"
#include "progression/jump/JumpConfigModule.h"
#include "reliability/Soak.h"
#include "services/LocalServices.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>
#include <iostream>
#include <set>

namespace qv {
namespace {

constexpr int kMovesPerDetour = 100;
constexpr float kDragShare = 0.3f;
constexpr int kMaxRestFrames = 30;
/// Enough to replay what led to a failure.
constexpr size_t kTrailLength = 40;
/// The deepest level that a jump of the tester's console goes to.
constexpr int kDeepestLevel = 1078;

/// Every screen that the game opens. The rest of those it registers it never opens, and the screen that asks for a
/// login with WeChat only opens for a player who has none, while every launch logs in with it.
constexpr std::string_view kScreens[] = {
    "CommandUIPanel",          "CongraUIPanel",     "DamageUIPanel",      "DrwaUIPanel",
    "GoldDoubleUIPanel",       "GuideUIPanel",      "HookLevelUpUIPanel", "HookUIPanel",
    "LoadingUIPanel",          "MainLevelUIPanel",  "MainLevelUpUIPanel", "MainUIPanel",
    "PolicyUIPanel",           "RewardShowUIPanel", "SettingsUIPanel",    "SpecialRedpacketUIPanel",
    "SuperminerUIPanel",       "TaskUIPanel",       "UpdateUIPanel",      "WaitingUIPanel",
    "WithDrawalRecordUIPanel", "WithDrawalUIPanel",
};

/// Phones, short and long, and a tablet a little wider than the design. Tablets wider than that show some screens cut
/// short, since the canvas is always as wide as the screen.
constexpr PixelSize kSizes[] = {{1080, 1920}, {720, 1280}, {1200, 1920}, {1080, 2400}, {750, 1334}, {1440, 3200}};

/// Made before the game's options, which name it.
struct MonkeyFolder {
    TempFolder m_pFolder;
};

/// A careless finger on a seeded course, on a data folder of its own: taps and drags anywhere on whatever is up, and
/// now and then a detour that a tester would take to screens that chance rarely finds. Whatever happens, the game must
/// log no problem, and after a relaunch it must play on by itself. Failures are those of the running test.
class Monkey : private MonkeyFolder, public Playthrough {
public:
    Monkey(int seed, LogCapture& log, std::set<std::string>& seen)
        : Playthrough(m_pFolder.Path()), m_nSeed(seed), m_pRandom(seed), m_pLog(log), m_pSeen(seen) {
        options.seed = seed;
        options.size = kSizes[seed % std::size(kSizes)];
        options.openUrl = [](const std::string&) {};
        options.prepareServices = [this](LocalServices& services) {
            // Each move may watch a video, and the long form watches a great many in a day.
            services.PatchConfig("adshow", R"({"daily_rv_show_limit":1000000})");
            if (m_bOfferUpdate)
                services.PatchConfig("versionupgrade", R"({"data":{"latest_version":true}})");
        };
    }

    /// That many moves, with a detour before every hundredth, and a relaunch that must play a level.
    void Run(int moves) {
        Relaunch();
        for (m_nMoves = 1; m_nMoves <= moves; ++m_nMoves) {
            if (m_nMoves % kMovesPerDetour == 0) {
                ASSERT_NO_FATAL_FAILURE(Detour(m_nMoves / kMovesPerDetour - 1));
            }
            if (Application::IsQuitRequested())
                Relaunch();
            ASSERT_NO_FATAL_FAILURE(Move());
            RelaunchOnceDeleted();
            ASSERT_EQ(m_pLog.TakeProblems(), "") << Trail();
        }
        Relaunch();
        ASSERT_NO_FATAL_FAILURE(Do("autoplay 1"));
        Quit();
    }

private:
    /// A tap or a drag at random points, then a rest of a random number of frames; or text, when a field has the
    /// keyboard.
    void Move() {
        if (InputField::Focused() && m_pRandom.Value() < 0.5f)
            return Do("type " + Typed());
        const bool drags = m_pRandom.Value() < kDragShare;
        Do(drags ? fmt::format("drag {} {}", Point(), Anywhere()) : "tap " + Point());
        // The tap may have been on a way out of the game.
        if (!Application::IsQuitRequested())
            Do(fmt::format("run {:.4f}", m_pRandom.Range(0, kMaxRestFrames + 1) * Playtest::kFrameSeconds));
    }

    /// Anywhere, or as often somewhere on one of the things that a tap reaches, which chance alone would rarely find.
    std::string Point() {
        if (m_pRandom.Value() < 0.5f)
            return Anywhere();
        std::vector<Handle<SceneObject>> targets = Playtest::FindAll("");
        std::erase_if(targets, [](const Handle<SceneObject>& object) {
            return !object->Peek<Pressable>() || !Playtest::Obstacle(*object).empty();
        });
        if (targets.empty())
            return Anywhere();
        const Rect bounds = targets[m_pRandom.Range(0, static_cast<int>(targets.size()))]->WorldBounds();
        const CameraView view = Camera::MainView();
        const Vec2 point = view.WorldToScreen(bounds.Min()) +
                           bounds.Size() * view.PixelsPerUnit() * Vec2{m_pRandom.Value(), m_pRandom.Value()};
        return fmt::format("{} {}", std::clamp(std::lround(point.x), 0L, long{Screen::Width()}),
                           std::clamp(std::lround(point.y), 0L, long{Screen::Height()}));
    }

    /// What a tester types into the console or the settings: a command, a number or neither, in quotes.
    std::string Typed() {
        static constexpr std::string_view kWords[] = {"@goto",    "@add gold", "@set gold", "@get cashpoint",
                                                      "@levelup", "@levelto",  "@forward",  "@help",
                                                      "@",        "金币",      "-",         ""};
        static constexpr int64_t kNumbers[] = {0, 1, -1, 1005, 1078, 1079, INT32_MAX, INT32_MIN, INT64_MAX - 1};
        const std::string_view word = kWords[m_pRandom.Range(0, static_cast<int>(std::size(kWords)))];
        const int64_t number =
            kNumbers[m_pRandom.Range(0, static_cast<int>(std::size(kNumbers)))] + m_pRandom.Range(-1, 2);
        return fmt::format(R"("{} {}{}")", word, number, m_pRandom.Value() < 0.5f ? "\\n" : "");
    }

    std::string Anywhere() {
        return fmt::format("{} {}", m_pRandom.Range(0, Screen::Width() + 1), m_pRandom.Range(0, Screen::Height() + 1));
    }

    /// In turn: a relaunch that must play a level by itself, a link to a screen, the tester's console, and a cheat.
    void Detour(int detour) {
        const bool inGame = PanelManager::MainPanel() && !Application::IsQuitRequested();
        switch (detour % 4) {
        case 0:
            Relaunch();
            Do("autoplay 1");
            break;
        case 1:
            if (inGame) {
                // A screen not seen yet first.
                std::vector<CfgPtr<JumpConfig>> links = ConfigManager::Get<JumpConfigLoader>()->GetList();
                const auto seen = [this](const auto& link) { return m_pSeen.contains(link->jump_open); };
                if (!std::ranges::all_of(links, seen))
                    std::erase_if(links, seen);
                const int link = links[m_pRandom.Range(0, static_cast<int>(links.size()))]->jump_id;
                Note(fmt::format("# the link {}", link));
                GameApp::GetModule<JumpConfigModule>()->JumpToPanel(link);
            }
            break;
        case 2:
            if (inGame) {
                Do(fmt::format("console @goto {}",
                               m_pRandom.Range(GameState::Instance().MapLevel(), kDeepestLevel + 1)));
                Note("# the console");
                Commands::ShowUI();
            }
            break;
        default:
            // As a tester would, to see what a machine out of energy does.
            Note("# no energy");
            GameState::Instance().DecMachineHP(GameState::Instance().MachineHP());
            break;
        }
    }

    /// Up to two days later, and at times with an update on offer.
    void Relaunch() {
        m_bOfferUpdate = m_pRandom.Range(0, 4) == 0;
        const int seconds = m_pRandom.Range(60, 2 * 24 * 3600);
        Note(fmt::format("# a launch {} s later{}", seconds, m_bOfferUpdate ? ", with an update" : ""));
        Launch(seconds);
        Game().afterStep = {this, &Monkey::NoteScreens};
    }

    void Do(const std::string& command) {
        Note(command);
        const PlaytestAnswer answer = Game().Execute(command);
        ASSERT_TRUE(answer.ok) << answer.json << Trail();
    }

    void Note(std::string line) {
        m_pTrail.push_back(std::move(line));
        if (m_pTrail.size() > kTrailLength)
            m_pTrail.pop_front();
    }

    /// The player may delete the account in the settings. The running game keeps it in memory and posts its data,
    /// which the server refuses, so it is taken to the next launch at once, which finds a new player.
    void RelaunchOnceDeleted() {
        if (Services().Requests(std::string(CashMessages::URL_RESET_USER.path)).empty())
            return;
        const std::string logged = m_pLog.TakeProblems();
        std::string problems;
        for (std::string_view line : StringUtil::Split(logged, '\n')) {
            if (!line.empty() && line.find("no such user") == std::string_view::npos &&
                line != "save ud to server failed.")
                problems.append(line).append("\n");
        }
        EXPECT_EQ(problems, "") << Trail();
        Note("# the player deleted the account");
        Relaunch();
    }

    void NoteScreens() {
        for (const Handle<UIBase>& screen : PanelManager::OpenPanels())
            m_pSeen.insert(screen->uiName);
    }

    std::string Trail() const {
        return fmt::format("\nseed {} at {}x{}, move {}, the last steps:\n{}", m_nSeed, options.size->width,
                           options.size->height, m_nMoves, fmt::join(m_pTrail, "\n"));
    }

    int m_nSeed;
    Random m_pRandom;
    LogCapture& m_pLog;
    std::set<std::string>& m_pSeen;
    bool m_bOfferUpdate = false;
    int m_nMoves = 0;
    std::deque<std::string> m_pTrail;
};

/// Several seeds, which between them must come to every screen. scripts/soak runs ranges of seeds side by side.
TEST(MonkeyTest, RandomTapsAndDragsOnEveryScreenBreakNothing) {
    const int first = SoakSize("QUORVANE_MONKEY_FIRST_SEED", 1);
    const int seeds = SoakSize("QUORVANE_MONKEY_SEEDS", 4);
    const int moves = SoakSize("QUORVANE_MONKEY_MOVES", 750);
    LogCapture log;
    std::set<std::string> seen;
    for (int seed = first; seed < first + seeds; ++seed) {
        ASSERT_NO_FATAL_FAILURE(Monkey(seed, log, seen).Run(moves));
        std::cout << fmt::format("seed {}: {} moves; screens so far: {}\n", seed, moves, fmt::join(seen, " "));
    }
    for (const std::string_view screen : kScreens)
        EXPECT_TRUE(seen.contains(std::string(screen))) << screen << " was never seen";
    EXPECT_EQ(log.TakeProblems(), "");
}

} // namespace
} // namespace qv
