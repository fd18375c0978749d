#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GuideCfgLoaders.h"
#include "engine/base/Screen.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "events/GuideEvents.h"
#include "playtest/Autoplay.h"
#include "scenarios/Scenario.h"
#include "support/host/EventRecorder.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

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

/// Watches the guide's dialogs in every frame, from the consent screen on. The parameter is the screen's size.
class GuideDialogScenario : public TutorialScenario, public testing::WithParamInterface<PixelSize> {
protected:
    /// A dialog of the guide screen, its text and the picture of the one who speaks.
    struct Dialog {
        std::string_view path;
        std::string_view text;
        std::string_view speaker;
    };
    static constexpr Dialog kDialogs[] = {{"dialogue_fixed", "txt1", "miner"},
                                          {"dialogue_left", "txtBG/txtleft", "icon"},
                                          {"dialogue_right", "txtBG/txtright", "icon1"}};

    /// Every saying of the tables.
    static std::set<std::string> TablesSayings() {
        std::set<std::string> sayings;
        for (const auto& row : ConfigManager::Get<GuideActionCfgLoader>()->GetList()) {
            if (row->Type.starts_with("Show") && row->Type.ends_with("DialogAction"))
                sayings.insert(row->Args.substr(0, row->Args.find(';')));
        }
        return sayings;
    }

    /// Looks at each saying once, as soon as its dialog has grown to its full size, and notes where it overhangs.
    void LookAtDialogs() {
        const Handle<SceneObject> guide = PanelManager::GetPanelTransform("GuideUIPanel");
        if (!guide)
            return;
        for (const Dialog& dialog : kDialogs) {
            const Handle<SceneObject> box = guide->Find(dialog.path);
            if (!box || !box->ActiveInHierarchy() || box->LocalScale() != Vec3::All(1))
                continue;
            const std::string& saying = box->Find(dialog.text)->Get<Text>()->GetText();
            if (!m_pSeen.insert(saying).second)
                continue;
            const std::string overhang = Overhang(box->WorldBounds().Union(box->Find(dialog.speaker)->WorldBounds()));
            if (!overhang.empty())
                m_pOverhangs[saying] = fmt::format("{} stands {}", dialog.path, overhang);
        }
    }

    /// How far a rectangle of the world stands past each edge of the screen, in pixels; empty when it is whole.
    static std::string Overhang(const Rect& world) {
        const CameraView view = Camera::MainView();
        const Rect pixels = Rect::Between(view.WorldToScreen(world.Min()), view.WorldToScreen(world.Max()));
        const std::pair<std::string_view, float> sides[] = {{"left", view.viewport.x - pixels.x},
                                                            {"right", pixels.Max().x - view.viewport.Max().x},
                                                            {"bottom", view.viewport.y - pixels.y},
                                                            {"top", pixels.Max().y - view.viewport.Max().y}};
        std::vector<std::string> past;
        for (const auto& [side, pixelsPast] : sides) {
            if (pixelsPast > 0.5f)
                past.push_back(fmt::format("{:.0f} px past the {} edge", pixelsPast, side));
        }
        return fmt::format("{}", fmt::join(past, ", "));
    }

    std::set<std::string> m_pSeen;
    /// By saying.
    std::map<std::string, std::string> m_pOverhangs;
};

TEST_P(GuideDialogScenario, EverySayingStandsWholeOnTheScreenWithItsSpeaker) {
    options.size = GetParam();
    Launch();
    Game().afterStep = [this] { LookAtDialogs(); };
    Play(fmt::format("autoplay {}", kFirstFreeLevel - kFirstLevel));
    ASSERT_EQ(State().MapLevel(), kFirstFreeLevel);

    EXPECT_EQ(m_pSeen, TablesSayings());
    for (const auto& [saying, overhang] : m_pOverhangs)
        ADD_FAILURE() << "\"" << saying << "\": " << overhang;
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuideDialogScenario, testing::Values(PixelSize{1080, 1920}, PixelSize{1080, 2400}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

} // namespace
} // namespace qv
