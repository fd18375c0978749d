#include "engine/canvas/SpriteRenderer.h"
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
#include "ui/panels/PanelManager.h"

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

    static Handle<Button> AddButton(const std::string& name) {
        const Handle<SceneObject> object = SceneObject::Create(name, PanelManager::Parent());
        object->SetSize({100, 100});
        object->SetPosition({300, -800, 0});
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
    const Vec2 gold = PlaceAlong(kLargeGold, 30, 600)->Object().Position().XY();
    AddButton("prop");
    AddButton("7");
    const GuideUIPanelManifest& guide = OpenGuide();
    const std::pair<const char*, Vec2> cases[] = {
        {"text;103;10,-20;1", gold + Vec2{10, -20}},
        {"text;prop;10,-20;1", {310, -820}},
        {"text;prop;10;1", {300, -800}},
        {"text;7;10,-20;1", {10, -20}},
    };
    for (const auto& [args, place] : cases) {
        Enter("ShowLeftDialogAction", args);
        EXPECT_LT(Distance(guide.traDialogueLeft->Position().XY(), place), 0.01f) << args;
    }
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
