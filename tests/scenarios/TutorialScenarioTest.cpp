#include "cash/account/GameCashState.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GuideCfgLoaders.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "events/GuideEvents.h"
#include "gameplay/machine/HookRayController.h"
#include "gameplay/machine/MachineController.h"
#include "playtest/Autoplay.h"
#include "progression/guide/GuideUIPanel.h"
#include "scenarios/Scenario.h"
#include "support/host/EventRecorder.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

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

/// Watches the guide in every frame of the tutorial, from the consent screen on. The parameter is the screen's size.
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
    /// Every part of the guide screen that can be seen.
    static constexpr std::string_view kParts[] = {"mask", "dialogue_fixed", "dialogue_left", "dialogue_right", "hand"};
    /// How long a pop-up may stand above the guide before nothing of the guide may show: time for the one to open
    /// and the other to fade.
    static constexpr double kCoverSeconds = 0.5;

    /// Plays the guided levels up to `level` from the launch on, calling `look` after every frame.
    void PlayTheTutorial(std::function<void()> look, int level = kFirstFreeLevel) {
        options.size = GetParam();
        Launch();
        Game().afterStep = std::move(look);
        Play(fmt::format("autoplay {}", level - kFirstLevel));
        ASSERT_EQ(State().MapLevel(), level);
    }

    /// Whether any of it is drawn.
    static bool IsDrawn(const SceneObject& part) { return part.ActiveInHierarchy() && DrawState::Of(part).alpha > 0; }

    /// Every saying of the tables.
    static std::set<std::string> TablesSayings() {
        std::set<std::string> sayings;
        for (const auto& row : ConfigManager::Get<GuideActionCfgLoader>()->GetList()) {
            if (row->Type.starts_with("Show") && row->Type.ends_with("DialogAction"))
                sayings.insert(row->Args.substr(0, row->Args.find(';')));
        }
        return sayings;
    }

    /// The dialog's saying, once it has grown to its full size; empty before.
    static std::string GrownSaying(const SceneObject& guide, const Dialog& dialog) {
        const Handle<SceneObject> box = guide.Find(dialog.path);
        if (!box || !box->ActiveInHierarchy() || box->LocalScale() != Vec3::All(1))
            return {};
        return box->Find(dialog.text)->Get<Text>()->GetText();
    }

    /// The world's rectangle of the dialog with its speaker.
    static Rect Whole(const SceneObject& guide, const Dialog& dialog) {
        const Handle<SceneObject> box = guide.Find(dialog.path);
        return box->WorldBounds().Union(box->Find(dialog.speaker)->WorldBounds());
    }

    /// Looks at each saying once, as soon as its dialog has grown to its full size, and notes where it overhangs.
    void LookAtDialogs() {
        const Handle<SceneObject> guide = PanelManager::GetPanelTransform("GuideUIPanel");
        if (!guide)
            return;
        for (const Dialog& dialog : kDialogs) {
            const std::string saying = GrownSaying(*guide, dialog);
            if (saying.empty() || !m_pSeen.insert(saying).second)
                continue;
            const std::string overhang = Overhang(Whole(*guide, dialog));
            if (!overhang.empty())
                m_pFaults[saying] = fmt::format("{} stands {}", dialog.path, overhang);
        }
    }

    /// While the hand points into the ground, below the hook, notes each bubble that stands across the straight line
    /// from the hook to the hand.
    void LookAtTheHooksWay() {
        const Handle<SceneObject> guide = PanelManager::GetPanelTransform("GuideUIPanel");
        const Handle<MachineController> machine = Global<MachineController>::Value();
        if (!guide || !machine || !machine->Hook())
            return;
        const Handle<SceneObject> hand = guide->Find("hand");
        const Vec2 hook = machine->Hook()->Object().Position().XY();
        if (!hand || !hand->ActiveInHierarchy() || hand->Position().y >= hook.y)
            return;
        for (const Dialog& dialog : std::span(kDialogs).subspan(1)) {
            const std::string saying = GrownSaying(*guide, dialog);
            if (saying.empty())
                continue;
            m_pSeen.insert(saying);
            if (Crosses(Whole(*guide, dialog), hook, hand->Position().XY()))
                m_pFaults.try_emplace(saying,
                                      fmt::format("{} stands across the line from the hook at {:.0f},{:.0f} "
                                                  "to the hand at {:.0f},{:.0f}",
                                                  dialog.path, hook.x, hook.y, hand->Position().x, hand->Position().y));
        }
    }

    /// Once a pop-up has stood above the guide screen for a while, notes each part of the guide that still shows.
    void LookUnderPopUps() {
        const Handle<UIBase> guide = PanelManager::GetPanel("GuideUIPanel");
        std::vector<std::string> above;
        for (const Handle<UIBase>& panel : PanelManager::OpenPanels()) {
            if (guide && panel != guide && panel->sortingOrder > guide->sortingOrder)
                above.push_back(panel->uiName);
        }
        if (above.empty()) {
            m_pCoveredSince.reset();
            return;
        }
        if (!m_pCoveredSince)
            m_pCoveredSince = Time::Now();
        m_pCovers.insert(above.begin(), above.end());
        if (Time::Now() - *m_pCoveredSince < kCoverSeconds)
            return;
        for (const std::string_view path : kParts) {
            const Handle<SceneObject> part = guide->Object().Find(path);
            if (part && IsDrawn(*part))
                m_pFaults.try_emplace(fmt::format("{} under {}", path, fmt::join(above, ", ")),
                                      fmt::format("on level {}", State().MapLevel()));
        }
    }

    /// Whether the segment from `from` to `to` meets the rectangle.
    static bool Crosses(const Rect& rect, Vec2 from, Vec2 to) {
        // Clips the segment's span of 0 to 1 to each slab of the rectangle in turn.
        float enter = 0;
        float leave = 1;
        const Vec2 along = to - from;
        const std::tuple<float, float, float, float> slabs[] = {{from.x, along.x, rect.x, rect.Max().x},
                                                                {from.y, along.y, rect.y, rect.Max().y}};
        for (const auto& [start, step, low, high] : slabs) {
            if (step == 0) {
                if (start < low || start > high)
                    return false;
                continue;
            }
            const float atLow = (low - start) / step;
            const float atHigh = (high - start) / step;
            enter = std::max(enter, std::min(atLow, atHigh));
            leave = std::min(leave, std::max(atLow, atHigh));
        }
        return enter <= leave;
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

    void ExpectNoFaults() const {
        for (const auto& [what, fault] : m_pFaults)
            ADD_FAILURE() << "\"" << what << "\": " << fault;
    }

    std::set<std::string> m_pSeen;
    /// By saying, or by part and pop-up.
    std::map<std::string, std::string> m_pFaults;
    std::optional<double> m_pCoveredSince;
    /// Each screen that has stood above the guide.
    std::set<std::string> m_pCovers;
};

TEST_P(GuideDialogScenario, EverySayingStandsWholeOnTheScreenWithItsSpeaker) {
    PlayTheTutorial([this] { LookAtDialogs(); });
    EXPECT_EQ(m_pSeen, TablesSayings());
    ExpectNoFaults();
}

TEST_P(GuideDialogScenario, NoBubbleStandsAcrossTheHooksWay) {
    PlayTheTutorial([this] { LookAtTheHooksWay(); });
    // The sayings of the aimed throws at least, so that the check cannot pass on none.
    for (const std::string_view saying : {"就是现在", "浑身是劲", "点一下"}) {
        EXPECT_TRUE(std::ranges::any_of(m_pSeen, [&](const std::string& seen) {
            return seen.find(saying) != std::string::npos;
        })) << saying;
    }
    ExpectNoFaults();
}

TEST_P(GuideDialogScenario, NothingOfTheGuideShowsUnderAPopUp) {
    PlayTheTutorial([this] { LookUnderPopUps(); });
    // The newcomer's packet and its reward at least stood above it.
    EXPECT_TRUE(m_pCovers.contains("SpecialRedpacketUIPanel") && m_pCovers.contains("CongraUIPanel"))
        << fmt::format("{}", fmt::join(m_pCovers, ", "));
    ExpectNoFaults();
}

TEST_P(GuideDialogScenario, TheBalanceShowsThePacketsCashWhenTheHandComesToIt) {
    // What the HUD's balance reads when the hand first comes into sight on it, and what the account holds.
    std::optional<std::pair<std::string, int>> seen;
    PlayTheTutorial(
        [&] {
            const Handle<GuideUIPanel> guide = PanelManager::GetPanel<GuideUIPanel>();
            if (seen || !guide || !IsDrawn(*guide->Manifest.traHand) ||
                !guide->Manifest.txtRight->GetText().starts_with("红包里的钱"))
                return;
            const Handle<Text> balance = Bind<Text>(PanelManager::MainPanel()->Object(), "bg/withdraw_Bg/redvalue");
            seen.emplace(balance->GetText(), GameCashState::Instance().CashPoint());
        },
        kFirstLevel + 1);
    ASSERT_TRUE(seen);
    EXPECT_GT(seen->second, 0);
    EXPECT_EQ(seen->first, std::to_string(seen->second));
}

// A new player who has just tapped the newcomer's reward away is likely to tap again at once, as the balance step comes
// back into sight. That tap must not end the step before it can be read; one once it is read does.
TEST_P(GuideDialogScenario, TheBalanceStepTakesATapOnlyOnceItIsBackWholeInSight) {
    options.size = GetParam();
    EnterGame();
    ASSERT_EQ(State().MapLevel(), kFirstLevel);
    // The guide screen while it shows the balance step, which ends with a tap on the screen.
    const auto balanceStep = []() -> Handle<GuideUIPanel> {
        const Handle<GuideUIPanel> guide = PanelManager::GetPanel<GuideUIPanel>();
        if (!guide || !guide->Manifest.traDialogueRight->ActiveInHierarchy() ||
            !guide->Manifest.txtRight->GetText().starts_with("红包里的钱"))
            return nullptr;
        return guide;
    };
    const auto inSight = [&] {
        const Handle<GuideUIPanel> guide = balanceStep();
        return guide ? DrawState::Of(*guide->Manifest.traDialogueRight).alpha : 0.f;
    };

    // Up to the reward's coins, while the step waits out of sight for them to land and be counted in.
    Autoplay player(Game());
    for (int move = 0; !balanceStep() || PanelManager::IsCovered(*balanceStep()); ++move) {
        ASSERT_LT(move, 10'000) << "on level " << State().MapLevel();
        player.Act();
    }
    ASSERT_EQ(inSight(), 0);
    ASSERT_TRUE(Game().StepUntil([&] { return inSight() > 0; }, 5));
    ASSERT_LT(inSight(), 1);

    const Vec2 bubble = Camera::MainView().WorldToScreen(balanceStep()->Manifest.traDialogueRight->Position().XY());
    Game().Tap(bubble);
    Game().Step();
    EXPECT_TRUE(balanceStep()) << "a tap as it came back into sight ended it";
    Game().RunFor(2);
    Game().Tap(bubble);
    Game().Step();
    EXPECT_FALSE(balanceStep()) << "a tap once it stood whole in sight did not end it";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuideDialogScenario, testing::Values(PixelSize{1080, 1920}, PixelSize{1080, 2400}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

} // namespace
} // namespace qv
