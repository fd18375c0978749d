#include "data/state/GameState.h"
#include "engine/base/Screen.h"
#include "events/GuideEvents.h"
#include "playtest/Autoplay.h"
#include "scenarios/Scenario.h"
#include "support/host/EventRecorder.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kFirstLevel = 1001;
constexpr int kFirstFreeLevel = 1005;

class TutorialScenario : public Scenario {
protected:
    static GameState& State() { return GameState::Instance(); }

    void EnterGuide() {
        EnterGame();
        Play("until GuideUIPanel");
    }

    void PlayUpTo(int level) { Play(fmt::format("autoplay {}", level - State().MapLevel())); }
};

TEST_F(TutorialScenario, ANewcomerTakesThePacketAndTriesEachProp) {
    EnterGame();
    const EventRecorder<GuideOverEvent> ends;
    PlayUpTo(kFirstFreeLevel);

    EXPECT_TRUE(State().NewerRedpacket());
    EXPECT_EQ(State().UseMissleTimes(), 1);
    EXPECT_EQ(State().UseStrengthTimes(), 1);
    EXPECT_EQ(State().UseSuperStrikeTimes(), 1);
    EXPECT_EQ(ends.Count(), 1);
    Play("run 1");
    EXPECT_FALSE(Shows("GuideUIPanel"));
}

TEST_F(TutorialScenario, TapsAllOverTheScreenCannotDerailIt) {
    EnterGuide();
    Autoplay player(Game());
    const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    for (int tap = 0; State().MapLevel() < kFirstFreeLevel; ++tap) {
        ASSERT_LT(tap, 40'000) << "stuck on level " << State().MapLevel();
        const Handle<UIBase> top = PanelManager::TopPanel();
        // A grid whose cells are smaller than a button.
        constexpr int kColumns = 13;
        constexpr int kRows = 23;
        if (top && top->uiName == "GuideUIPanel")
            Game().Tap(Vec2{(tap % kColumns + 0.5f) / kColumns * screen.x, (tap % kRows + 0.5f) / kRows * screen.y});
        else
            player.Act();
    }
}

/// The parameter is the level.
class TutorialRestartScenario : public TutorialScenario, public testing::WithParamInterface<int> {};

TEST_P(TutorialRestartScenario, QuittingAfterAnyMoveLeavesAWayOn) {
    EnterGuide();
    PlayUpTo(GetParam());
    Play("run 11"); // The server must have heard of the level.

    // Each launch gets one move further than the last, until the guide has been seen to its end.
    bool isOver = false;
    for (int moves = 0; !isOver; ++moves) {
        ASSERT_LT(moves, 60) << Play("screens");
        EnterGuide();
        ASSERT_EQ(State().MapLevel(), GetParam());
        Autoplay player(Game());
        for (int move = 0; move < moves && !isOver; ++move) {
            player.Act();
            isOver = !Shows("GuideUIPanel");
        }
    }

    // And once more on the way down, before the server hears of the next level.
    Autoplay player(Game());
    for (int move = 0; move < 100'000 && State().MapLevel() == GetParam(); ++move)
        player.Act();
    EnterGame();
    PlayUpTo(kFirstFreeLevel);
    EXPECT_EQ(State().MapLevel(), kFirstFreeLevel);
}

INSTANTIATE_TEST_SUITE_P(GuidedLevels, TutorialRestartScenario, testing::Range(kFirstLevel, kFirstFreeLevel));

} // namespace
} // namespace qv
