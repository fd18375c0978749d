#include "engine/base/Screen.h"
#include "engine/canvas/SpriteRenderer.h"
#include "engine/render/DrawList.h"
#include "events/GuideEvents.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/scene/LevelScene.h"
#include "progression/guide/GuideActionNode.h"
#include "progression/guide/GuideConditonNode.h"
#include "progression/guide/GuideUIPanel.h"
#include "support/game/MachineTest.h"
#include "support/host/EventRecorder.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <optional>

namespace qv {
namespace {

class GuideActionsTest : public MachineTest {
protected:
    static std::shared_ptr<GuideActionNode> Enter(std::string_view type, std::string_view args = {}) {
        auto action = GuideActionNode::Create(type, args);
        action->Enter();
        return action;
    }

    static GuideUIPanelManifest& OpenGuide() {
        Enter("OpenPanelAction", "GuideUIPanel,1");
        return PanelManager::GetPanel<GuideUIPanel>()->Manifest;
    }

    static Handle<Button> AddButton(const std::string& name, Vec2 place = {300, -800}) {
        const Handle<SceneObject> object = SceneObject::Create(name, PanelManager::Parent());
        object->SetSize({100, 100});
        object->SetPosition({place, 0});
        return object->Add<Button>();
    }
};

TEST_F(GuideActionsTest, ALitItemAloneTakesTapsAndGivesThemBackToTheMachine) {
    const Handle<BuriedItem> gold = PlaceAlong(kLargeGold, 0, 600);
    const Vec2 point = gold->Object().Position().XY();
    const EventRecorder<BuriedItemClickEvent> itemTaps;
    const EventRecorder<GuideScreenClickEvent> screenTaps;
    OpenGuide();
    const auto light = Enter("LightBuriedItemAction", "103,1015");
    TapWorld(point);
    TapWorld({400, 0});
    EXPECT_EQ(itemTaps.Last().burideitemid, kLargeGold);
    EXPECT_EQ(screenTaps.Count(), 1);
    EXPECT_FALSE(Machine().IsWorking());

    light->Exit();
    Enter("ClosePanelAction", "GuideUIPanel");
    TapWorld(point);
    EXPECT_EQ(itemTaps.Count(), 1);
    EXPECT_TRUE(Machine().IsWorking());
    EXPECT_EQ(gold->Object().Get<SpriteRenderer>()->SortingOrder(), LevelScene::kItemSortingOrder);
}

TEST_F(GuideActionsTest, AButtonCanBeLitByTwoStepsInARow) {
    int clicks = 0;
    AddButton("prop")->onClick.Add([&] { ++clicks; });
    OpenGuide();
    const auto light = Enter("LightButtonAction", "prop,1015");
    light->Exit();
    light->Enter();
    TapWorld({300, -800});
    light->Exit();
    TapWorld({300, -800});
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuideActionsTest, TheRayReportsItsTargetAloneAndEndsEvenWhenEnteredTwice) {
    PlaceAlong(kLargeGold, 40, 600);
    PlaceAlong(kRock, -40, 600);
    const EventRecorder<GuideRaySuccessEvent> hits;
    Enter("MachineStopRotateAction");
    const auto ray = Enter("OpenRaycastAction", "103");
    ray->Enter();
    const auto hitsTowards = [&](std::string_view kind) {
        const int before = hits.Count();
        Enter("HookLookAtAction", kind);
        RunFor(0.2f);
        return hits.Count() > before;
    };
    EXPECT_FALSE(hitsTowards("201"));
    EXPECT_TRUE(hitsTowards("103"));
    ray->Exit();
    EXPECT_FALSE(hitsTowards("103"));
}

TEST_F(GuideActionsTest, ActionsSurviveTheirObjectsBeingGone) {
    PlaceAlong(kLargeGold, 0, 600);
    AddButton("prop");
    OpenGuide();
    const std::shared_ptr<GuideActionNode> actions[] = {
        Enter("LightBuriedItemAction", "103,1015"),
        Enter("LightButtonAction", "prop,1015"),
        Enter("DelayOpenBtnInteractableAction", "prop;0.5"),
        Enter("ShowFixedDialogAction", "text;1;0.5"),
        Enter("OpenRaycastAction", "103"),
        Enter("MachineStopStretchAction"),
        Enter("MachineStopRotateAction"),
        Enter("HookLookAtAction", "103"),
        Enter("DoCatchAction"),
    };
    PanelManager::Parent()->Destroy();
    RunFor(1);
    for (const auto& action : actions) {
        action->Exit();
        action->Enter();
    }
    RunFor(1);
    EXPECT_EQ(m_pLog.TakeProblems(), "");
}

TEST_F(GuideActionsTest, PropsGoOnlyToAPlayerWhoHasNoneOfThem) {
    State().SetDetonatorNum(0);
    State().SetMedicineNum(3);
    State().SetLockPosPropNum(0);
    Enter("InitSceneItemAction", "2,1,1");
    EXPECT_EQ(std::tuple(State().DetonatorNum(), State().MedicineNum(), State().LockPosPropNum()), std::tuple(2, 3, 1));
}

TEST_F(GuideActionsTest, DelaysOutlastTheirStep) {
    const Handle<Button> button = AddButton("prop");
    const GuideUIPanelManifest& guide = OpenGuide();
    Enter("DelayOpenBtnInteractableAction", "prop;2")->Exit();
    Enter("ShowFixedDialogAction", "text;1;2")->Exit();
    RunFor(1.9f);
    EXPECT_FALSE(button->Interactable() || guide.traSkipFixed->ActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(button->Interactable() && guide.traSkipFixed->ActiveSelf());
}

TEST_F(GuideActionsTest, ABubbleStandsByAnItemAnObjectOrElseTheOrigin) {
    // Off the middle on either side, but no further than a whole bubble has room for, so that each way of finding
    // the place is told apart sideways too.
    const Vec2 gold = PlaceAlong(kLargeGold, 2, 600)->Object().Position().XY();
    ASSERT_GT(std::abs(gold.x), 15);
    AddButton("prop", {-25, -500});
    AddButton("7", {-25, -500});
    const GuideUIPanelManifest& guide = OpenGuide();
    const std::pair<const char*, Vec2> cases[] = {
        {"text;103;10,-20;1", gold + Vec2{10, -20}},
        {"text;prop;10,-20;1", {-15, -520}},
        {"text;prop;10;1", {-25, -500}},
        {"text;7;10,-20;1", {10, -20}},
    };
    for (const auto& [args, place] : cases) {
        Enter("ShowLeftDialogAction", args);
        EXPECT_LT(Distance(guide.traDialogueLeft->Position().XY(), place), 0.01f) << args;
    }
}

// Wherever a bubble is asked to stand, it stands whole with its speaker inside the margin that the HUD keeps, on a
// short screen and a tall one, and it moves no further than that takes: onto the margin on the side where it stood
// past.
TEST_F(GuideActionsTest, ABubbleStandsWholeOnTheScreenAsNearAsItCanToItsPlace) {
    constexpr Vec2 kHudMargin{20, 20};
    constexpr float kNear = 0.01f;
    const Vec2 places[] = {{10, -20}, {-900, 0}, {900, 300}, {0, 2000}, {30, -2000}, {700, -1500}, {-700, 1500}};
    for (const int height : {1920, 2520}) {
        EnterMineAt(1080, height);
        OpenGuide();
        GuideUIPanel& guide = *PanelManager::GetPanel<GuideUIPanel>();
        const GuideUIPanelManifest& parts = guide.Manifest;
        const Rect area =
            Rect::Between(Screen::CanvasRect().Min() + kHudMargin, Screen::CanvasRect().Max() - kHudMargin);
        for (const bool left : {true, false}) {
            const SceneObject& bubble = left ? *parts.traDialogueLeft : *parts.traDialogueRight;
            const SceneObject& speaker = (left ? parts.imgIconLeft : parts.imgIconRight)->Object();
            for (const Vec2 place : places) {
                left ? guide.ShowLeftDialog("text", place, false) : guide.ShowRightDialog("text", place, false);
                RunFor(0.3f);
                const Rect whole = bubble.WorldBounds().Union(speaker.WorldBounds());
                const std::string where =
                    fmt::format("{} at {},{} on 1080x{} spans {},{} to {},{}", bubble.Name(), place.x, place.y, height,
                                whole.x, whole.y, whole.Max().x, whole.Max().y);
                EXPECT_TRUE(whole.x >= area.x - kNear && whole.y >= area.y - kNear &&
                            whole.Max().x <= area.Max().x + kNear && whole.Max().y <= area.Max().y + kNear)
                    << where;
                const Vec2 moved = bubble.Position().XY() - place;
                const std::tuple<float, float, float, float, float> axes[] = {
                    {moved.x, whole.x, whole.Max().x, area.x, area.Max().x},
                    {moved.y, whole.y, whole.Max().y, area.y, area.Max().y}};
                for (const auto& [shift, low, high, areaLow, areaHigh] : axes) {
                    if (shift > kNear) {
                        EXPECT_NEAR(low, areaLow, kNear) << where;
                    } else if (shift < -kNear) {
                        EXPECT_NEAR(high, areaHigh, kNear) << where;
                    }
                }
            }
        }
        // One that has room stays where it is asked to.
        guide.ShowLeftDialog("text", {places[0], 0}, false);
        EXPECT_LT(Distance(parts.traDialogueLeft->Position().XY(), places[0]), kNear);
    }
}

// The fixed dialog stands at the bottom, where a portrait screen always has room for it with the old miner above it.
// A window a little taller than wide has not: there the dialog moves down until the miner fits. One that is shorter
// still cannot hold the two, and they stand in its middle.
TEST_F(GuideActionsTest, TheFixedDialogMovesOntoAScreenTooShortForItsPlace) {
    constexpr Vec2 kHudMargin{20, 20};
    constexpr float kNear = 0.01f;
    // Pixels wide and high, and whether the dialog has to move.
    const std::tuple<int, int, bool> screens[] = {{1080, 1920, false}, {1080, 780, true}, {1920, 1080, true}};
    for (const auto& [width, height, moves] : screens) {
        EnterMineAt(width, height);
        const GuideUIPanelManifest& parts = OpenGuide();
        SceneObject& dialog = parts.imgDialogueFixed->Object();
        const Vec2 anchored = dialog.LocalPosition().XY();
        PanelManager::GetPanel<GuideUIPanel>()->ShowFixedDialog("text", false, 0);
        RunFor(0.3f);
        const Rect whole = dialog.WorldBounds().Union(parts.imgMiner->Object().WorldBounds());
        const Rect area =
            Rect::Between(Screen::CanvasRect().Min() + kHudMargin, Screen::CanvasRect().Max() - kHudMargin);
        const std::string where = fmt::format("on {}x{}, spanning {},{} to {},{}", width, height, whole.x, whole.y,
                                              whole.Max().x, whole.Max().y);
        EXPECT_EQ(Distance(dialog.LocalPosition().XY(), anchored) > kNear, moves) << where;
        if (whole.height <= area.height) {
            EXPECT_TRUE(whole.y >= area.y - kNear && whole.Max().y <= area.Max().y + kNear) << where;
        } else {
            EXPECT_NEAR(whole.Center().y, area.Center().y, kNear) << where;
        }
    }
}

// A screen that opens above the guide hides all of it until that screen has closed, and so does a dialog. Then the
// guide waits for the coins that are still flying, and a second more in which the HUD counts them in, though not for
// ever; with no coins in flight it is back within its fade. It takes taps only once it stands whole in sight: none out
// of sight, none while it fades back, and none under a dialog even when its own showing ends there.
TEST_F(GuideActionsTest, TheGuideKeepsOutOfSightUnderAScreenAndWhileItsCoinsFly) {
    // As long as the guide takes to fade out of sight and back.
    constexpr float kFadeSeconds = 0.2f;
    const GuideUIPanelManifest& parts = OpenGuide();
    PanelManager::GetPanel<GuideUIPanel>()->ShowLeftDialog("text", {}, false);
    const auto shown = [&] { return DrawState::Of(*parts.traDialogueLeft).alpha; };
    const EventRecorder<GuideScreenClickEvent> taps;
    const auto tapped = [&] {
        const int before = taps.Count();
        TapWorld({0, 300});
        return taps.Count() > before;
    };
    const auto coin = [] { return SceneObject::Create("coin", CommonHintRoot::CommonHintAnimationsTra()); };
    const auto untilClosed = [&] {
        ASSERT_TRUE(PanelManager::IsClosingPanel("SettingsUIPanel"));
        ASSERT_TRUE(StepUntil([] { return !PanelManager::IsClosingPanel("SettingsUIPanel"); }));
    };
    Handle<SceneObject> flying;
    Handle<SceneObject> dialog;
    const auto openScreen = [&] {
        ASSERT_TRUE(PanelManager::OpenPanel("SettingsUIPanel"));
        RunFor(0.3f);
    };
    const auto openDialog = [&] {
        dialog = SceneObject::Create("dialog", CommonHintRoot::CommonHintDialogTra());
        RunFor(0.3f);
    };

    enum class ESight { Gone, Partly, Whole };
    struct Moment {
        std::string_view what;
        std::function<void()> happen;
        ESight sight;
        /// Whether a tap then reaches the guide. Not tried while a screen stands above it, which would take the tap.
        std::optional<bool> takesTap;
    };
    const Moment moments[] = {
        {"a bubble", [&] { RunFor(0.3f); }, ESight::Whole, true},
        // A screen, while it stands and while it closes, with coins that land soon after.
        {"under a screen", openScreen, ESight::Gone, std::nullopt},
        {"while the screen closes",
         [&] {
             PanelManager::ClosePanel("SettingsUIPanel");
             RunFor(0.1f);
         },
         ESight::Gone, std::nullopt},
        {"while a coin flies",
         [&] {
             flying = coin();
             untilClosed();
             RunFor(0.5f);
         },
         ESight::Gone, false},
        {"while the HUD counts",
         [&] {
             flying->Destroy();
             RunFor(0.8f);
         },
         ESight::Gone, false},
        {"once the coins are counted", [&] { RunFor(0.5f); }, ESight::Whole, true},
        // A screen with no coins: the guide fades straight back, and a tap in its first frame in sight would be the
        // player's second tap on the screen that has gone.
        {"in the first frame in sight again after a screen with no coins",
         [&] {
             openScreen();
             ASSERT_FALSE(HasFatalFailure());
             PanelManager::ClosePanel("SettingsUIPanel");
             RunFor(0.1f);
             untilClosed();
             ASSERT_TRUE(StepUntil([&] { return shown() > 0; }, kFadeSeconds));
         },
         ESight::Partly, false},
        {"under a dialog that opens as it fades back", openDialog, ESight::Gone, false},
        {"once the dialog has gone and its fade has ended",
         [&] {
             dialog->Destroy();
             RunFor(0.1f + kFadeSeconds);
         },
         ESight::Whole, true},
        // A dialog, the guide shown again beneath it, and a coin that never lands.
        {"under a dialog", openDialog, ESight::Gone, false},
        {"under a dialog, once its own showing has ended",
         [&] {
             Enter("OpenPanelAction", "GuideUIPanel,1");
             RunFor(0.3f);
         },
         ESight::Gone, false},
        {"while it waits for the coin",
         [&] {
             flying = coin();
             dialog->Destroy();
             RunFor(3.5f);
         },
         ESight::Gone, false},
        {"once it has waited long enough", [&] { RunFor(1); }, ESight::Whole, true},
    };
    for (const Moment& moment : moments) {
        moment.happen();
        ASSERT_FALSE(HasFatalFailure()) << moment.what;
        const float alpha = shown();
        switch (moment.sight) {
        case ESight::Gone: EXPECT_EQ(alpha, 0) << moment.what; break;
        case ESight::Partly: EXPECT_TRUE(alpha > 0 && alpha < 1) << moment.what << ": " << alpha; break;
        case ESight::Whole: EXPECT_EQ(alpha, 1) << moment.what; break;
        }
        if (moment.takesTap) {
            EXPECT_EQ(tapped(), *moment.takesTap) << moment.what;
        }
    }
    flying->Destroy();
}

TEST_F(GuideActionsTest, AScreenThatIsOpenAlreadyCountsButOneLongClosedDoesNot) {
    OpenGuide();
    const auto open = GuideConditonNode::Create("PanelIsOpenConditon", "GuideUIPanel");
    const auto closed = GuideConditonNode::Create("PanelIsCloseCondition", "DamageUIPanel");
    open->Enter();
    closed->Enter();
    EXPECT_TRUE(open->IsReached());
    EXPECT_FALSE(closed->IsReached());
}

} // namespace
} // namespace qv
