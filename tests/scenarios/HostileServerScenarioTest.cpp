#include "cash/account/GameCashState.h"
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "engine/base/Time.h"
#include "events/CashEvents.h"
#include "gameplay/level/LevelModule.h"
#include "playtest/Autoplay.h"
#include "scenarios/Scenario.h"
#include "support/host/EventRecorder.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

#include <cstdlib>

namespace qv {
namespace {

constexpr int kWithdrawal = 3000;
/// Of game time, for any one stretch of play to reach its aim.
constexpr double kLongestStretch = 900;

/// The seeds of a run: by default a few; QUORVANE_HOSTILE_SEEDS=N runs seeds 1 to N, as scripts/hostile-server does.
std::vector<uint64_t> Seeds() {
    const char* given = std::getenv("QUORVANE_HOSTILE_SEEDS");
    const uint64_t count = given && *given ? std::strtoull(given, nullptr, 10) : 3;
    std::vector<uint64_t> seeds;
    for (uint64_t seed = 1; seed <= count; ++seed)
        seeds.push_back(seed);
    return seeds;
}

/// What the game tells the player during one run.
struct Shown {
    EventRecorder<RedPacketClickGetEvent> collected;
    EventRecorder<WithDrawalSucceedEvent> withdrawn;
};

/// A new player, from the consent on, against a server that spoils a third of its answers at random.
class HostileServerScenario : public Scenario, public testing::WithParamInterface<uint64_t> {
protected:
    HostileServerScenario() {
        options.prepareServices = [seed = GetParam()](LocalServices& services) { services.FailAtRandom(seed); };
    }

    static GameCashState& Cash() { return GameCashState::Instance(); }
    static GameState& Player() { return GameState::Instance(); }
    static int MapLevel() {
        const Handle<LevelModule> levels = GameApp::GetModule<LevelModule>();
        return levels ? levels->MapLevelId() : 0;
    }
    static bool Reachable(std::string_view path) {
        return std::ranges::any_of(Playtest::FindAll(path), [](const Handle<SceneObject>& object) {
            return Playtest::Obstacle(*object).empty();
        });
    }

    /// Plays by taps until `done`, taking every video that a red packet or a level-up offers, unless `move` makes a
    /// move of its own. Fails when the game offers no way on within the stretch.
    void PlayUntil(const Delegate<bool()>& done, std::string_view aim, const Delegate<bool()>& move = {}) {
        const double end = Time::Now() + kLongestStretch;
        while (!done()) {
            if (Time::Now() > end) {
                const Handle<UIBase> top = PanelManager::TopPanel();
                FAIL() << fmt::format("no way on to {} after {} s of play, at {} on level {}: {}", aim, kLongestStretch,
                                      top ? top->uiName : "no screen", MapLevel(), Game().Execute("screens").json);
            }
            if (!move || !move())
                TakeVideoOrAct();
        }
    }

    void TakeVideoOrAct() {
        const Handle<UIBase> top = PanelManager::TopPanel();
        const bool offered = top && (top->uiName == "SpecialRedpacketUIPanel" || top->uiName == "MainLevelUpUIPanel");
        for (const char* video : {"Buttons/open", "LevelupView/Bg/ShowAdButton"}) {
            if (offered && Reachable(video)) {
                Play("run 0.6");
                Game().Execute(fmt::format("tap {}", video));
                Play("run 2");
                return;
            }
        }
        m_pPlayer->Act();
    }

    /// Taps the path if a tap reaches it, and plays a little.
    void TapIfReachable(std::string_view path, double seconds = 1) {
        if (Reachable(path))
            Game().Tap(path);
        Game().RunFor(seconds);
    }

    /// Claims what the task list offers, and draws in the lottery with a video, each a few times.
    void VisitTasksAndLottery() {
        for (int visit = 0; visit < 3; ++visit) {
            PlayUntil([] { return Reachable("TaskBtn"); }, "the task button");
            TapIfReachable("TaskBtn");
            for (int claim = 0; claim < 3 && Shows("TaskUIPanel"); ++claim)
                TapIfReachable("state_getreward", 3);
            PlayUntil([] { return Reachable("DrwaBtn"); }, "the lottery button");
            TapIfReachable("DrwaBtn");
            for (int draw = 0; draw < 2 && Shows("DrwaUIPanel"); ++draw)
                TapIfReachable("RedDrwaButton", 5);
        }
    }

    /// Asks for one withdrawal, again after each failure, until the game tells of its success.
    void Withdraw(std::string_view page, std::string_view button) {
        const int before = m_pShown->withdrawn.Count();
        const auto move = [&] {
            if (PanelManager::MainPanelIsOnTop() && Reachable(page)) {
                TapIfReachable(page, 3);
                return true;
            }
            const Handle<UIBase> top = PanelManager::TopPanel();
            if (top && top->uiName == "WithDrawalUIPanel" && Reachable(button)) {
                TapIfReachable(button, 2);
                return true;
            }
            return false;
        };
        PlayUntil([&] { return m_pShown->withdrawn.Count() > before; }, fmt::format("a withdrawal at {}", button),
                  move);
    }

    /// Starts a run of the game, and keeps what the last one showed.
    void Start() {
        if (m_pShown) {
            std::ranges::copy(m_pShown->collected.All(), std::back_inserter(m_pCollected));
            std::ranges::copy(m_pShown->withdrawn.All(), std::back_inserter(m_pWithdrawn));
        }
        m_pShown.reset();
        m_pPlayer.reset();
        Launch();
        m_pShown.emplace();
        m_pPlayer.emplace(Game());
    }

    std::optional<Shown> m_pShown;
    std::optional<Autoplay> m_pPlayer;
    /// Of the runs before the current one.
    std::vector<RedPacketClickGetEvent> m_pCollected;
    std::vector<WithDrawalSucceedEvent> m_pWithdrawn;
};

TEST_P(HostileServerScenario, ThePlayerAlwaysHasAWayOnAndNothingIsPaidTwice) {
    Start();
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        [] {
            return PanelManager::MainPanel() && MapLevel() >= 1006 && Player().Level() >= 2 &&
                   Player().Gold() >= kWithdrawal && Cash().CashPoint() >= kWithdrawal;
        },
        "both withdrawals"));
    ASSERT_NO_FATAL_FAILURE(VisitTasksAndLottery());

    // The player comes back at once, before the mirror has caught up; the server is no kinder.
    const int goldBefore = Player().Gold();
    Start();
    ASSERT_NO_FATAL_FAILURE(
        PlayUntil([] { return static_cast<bool>(PanelManager::MainPanel()); }, "the HUD once more"));
    EXPECT_GE(Player().Gold(), goldBefore);
    ASSERT_NO_FATAL_FAILURE(Withdraw("recoveryBtn", "ReceiveButton"));
    ASSERT_NO_FATAL_FAILURE(Withdraw("withdrawBtn", "RedWithdraw"));
    const int level = MapLevel();
    ASSERT_NO_FATAL_FAILURE(PlayUntil([&] { return MapLevel() > level; }, "the next level"));
    Game().RunFor(11);

    const std::vector<ServiceRequest> requests = Services().Requests();
    RecordProperty("requests", static_cast<int>(requests.size()));
    RecordProperty("faulted", static_cast<int>(
                                  std::ranges::count_if(requests, [](const auto& r) { return r.fault.has_value(); })));
    const int userId = Cash().UserId();
    const int gold = Player().Gold();

    // The same player comes back to a server that behaves.
    options.prepareServices = {};
    Start();
    LogIn();
    Play("until MainUIPanel\nrun 3");
    const Account account = Services().FindAccount(userId).value();
    EXPECT_EQ(Cash().UserId(), userId);
    EXPECT_EQ(Cash().CashPoint(), account.points);
    EXPECT_EQ(Cash().CashTicket(), account.tickets);
    EXPECT_EQ(Player().Gold(), gold);
    EXPECT_LE(account.videoCount, Cash().RvCount()) << "a video is paid once";

    std::map<std::pair<int64_t, int64_t>, int> withdrawals;
    for (const Withdrawal& made : Services().Withdrawals(userId))
        ++withdrawals[{made.kind, made.rowId}];
    EXPECT_EQ(withdrawals.size(), 2u);
    for (const auto& [row, times] : withdrawals)
        EXPECT_EQ(times, 1) << "kind " << row.first << ", row " << row.second;
    EXPECT_EQ(m_pWithdrawn.size(), 2u);

    double shownYuan = 0;
    for (const RedPacketClickGetEvent& packet : m_pCollected)
        shownYuan += packet.redCashPacketValue;
    EXPECT_LE(shownYuan * kServicePointsPerYuan, account.totalPoints + 1.0) << "what the game showed was paid";
    m_pLog.TakeProblems();
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileServerScenario, testing::ValuesIn(Seeds()));

} // namespace
} // namespace qv
