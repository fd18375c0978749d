/*
 * Runs the guide module on small tables written inside the tests and compares what it does, frame
 * by frame, with a text trace. EnterWith loads the tables, hooks the trace to the events that
 * actions and steps fire, and enters the game; After then reaches conditions and returns what one
 * frame added. The order of words in a trace is therefore the order in which actions were entered
 * and left. The last test needs no tables: it checks condition nodes directly against events.
 */
#include "progression/guide/GuideModule.h"

#include "events/AppEvents.h"
#include "events/CashEvents.h"
#include "events/GuideEvents.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "progression/guide/GuideConditonNode.h"
#include "support/game/GameTest.h"
#include "support/host/EventRecorder.h"

#include <fmt/format.h>

namespace qv {
namespace {

/// Condition n is "map n is entered". Actions 1 and 2 leave "+n" and "-n" in the trace; action 9 stops the guide.
class GuideModuleTest : public GameTest {
protected:
    // The tables must be in place before the module starts, and the trace must be listening before
    // the game is entered. Only four map conditions exist, so any other condition id in a test is
    // an unknown one.
    void EnterWith(const std::string& guides, const std::string& steps, const std::string& moreActions = {}) {
        std::string conditions;
        for (int id = 1; id <= 4; ++id)
            conditions += fmt::format(R"(<Row ID="{0}" Type="EnterMapCondition" Args="{0}"/>)", id);
        const std::string actions = R"(<Row ID="1" Type="ItemCDCoolTimePauseAction" Args="1"/>
                                       <Row ID="2" Type="ItemCDCoolTimePauseAction" Args="2"/>
                                       <Row ID="9" Type="StopGuideAction"/>)";
        BootWithTables({{"guide_cfg", guides},
                        {"guide_step", steps},
                        {"guide_condition", conditions},
                        {"guide_action", actions + moreActions}});
        StartHost<GuideModule>();
        m_pLog.TakeProblems(); // The other tables are missing.
        Events<ItemCDCoolTimeChangeEvent>::Register([this](const ItemCDCoolTimeChangeEvent& event) {
            m_pTrace.Add(fmt::format("{}{}", event.flag ? '+' : '-', event.itemid));
        });
        Events<GuideStepEnterEvent>::Register([this](const GuideStepEnterEvent& event) { m_pTrace.Add(event.tips); });
        m_pTrace.Watch<GuideOverEvent>();
        // The log was emptied above, so complaints about guide rows that a test finds afterwards
        // come from this event.
        Events<EnterGameEvent>::Fire();
    }

    /// What the next frame does, once those conditions are reached.
    std::string After(std::initializer_list<int> conditions) {
        // Firing only marks conditions as reached; the guide moves on in the single frame that
        // follows. Several ids in one call thus count together.
        for (const int id : conditions)
            Events<EnterSceneMapEvent>::Fire({id});
        Step();
        return m_pTrace.Take();
    }

    static GuideModule& Guide() { return *GameApp::GetModule<GuideModule>(); }

    Trace m_pTrace;
};

// Conditions of a waiting guide may be reached in different frames: 1 is remembered until 2
// arrives. A step starts afresh, so the 3 fired earlier does not finish it. Actions enter in the
// order listed, 2 before 1, and the tip follows only where Report is set. End="1" announces the
// end of the guide when its step is entered, not when it is left.
TEST_F(GuideModuleTest, AGuideWaitsForAllItsConditionsAndEachStepForANewEvent) {
    EnterWith(R"(<Row ID="1" Conditions="1, 2" Steps="1,2"/>)",
              R"(<Row ID="1" Actions="2,1" Conditions="3" Tips="first" Report="1"/>
                 <Row ID="2" Actions="1" Conditions="3,4" Tips="unreported" End="1"/>)");
    EXPECT_EQ(After({1, 3}), "");
    EXPECT_EQ(After({2}), "+2 +1 first");
    EXPECT_EQ(After({}), "") << "what was reached before the step does not count";
    EXPECT_EQ(After({3}), "-2 -1 +1 GuideOverEvent");
    EXPECT_EQ(After({4}), "");
    EXPECT_EQ(After({3}), "-1");
    EXPECT_EQ(After({1, 2}) + After({}), "") << "a guide runs once";

    // Entering the game again lets the guide run once more and forgets what was reached: 1 alone
    // no longer starts it, although 2 was fired before.
    Events<EnterGameEvent>::Fire();
    EXPECT_EQ(After({1}), "");
    EXPECT_EQ(After({2}), "+2 +1 first");
}

// Both guides are ready at once, but one starts per frame, in row order and not by id: 7 first,
// then 3. The trace never shows "-1", because the replaced step is dropped without leaving its
// actions.
TEST_F(GuideModuleTest, AReadyGuideReplacesTheRunningOneWithoutLeavingItsStep) {
    EnterWith(R"(<Row ID="7" Conditions="1" Steps="1"/><Row ID="3" Conditions="1" Steps="2"/>)",
              R"(<Row ID="1" Actions="1" Conditions="2"/><Row ID="2" Actions="2" Conditions="2"/>)");
    EXPECT_EQ(After({1}), "+1");
    EXPECT_EQ(After({}), "+2");
    EXPECT_EQ(After({2}) + After({2}), "-2");
}

// Action 9 comes first and ends the guide, yet action 1 of the same step is still entered. The
// second guide, ready on the same condition, never starts, and condition 1 reads as not reached
// even after its event is fired again.
TEST_F(GuideModuleTest, AStepThatStopsTheGuideEntersItsOtherActionsAndNothingFollows) {
    EnterWith(R"(<Row ID="1" Conditions="1" Steps="1,2"/><Row ID="2" Conditions="1" Steps="2"/>)",
              R"(<Row ID="1" Actions="9,1" Conditions="2"/><Row ID="2" Actions="2" Conditions="2"/>)");
    EXPECT_EQ(After({1}), "GuideOverEvent +1");
    EXPECT_EQ(After({1, 2}), "");
    EXPECT_FALSE(Guide().GetConditionNode(1)->IsReached());
}

// With 77 skipped the guide has no condition left and starts in the first frame. Its step, left
// without 55, ends in the next.
TEST_F(GuideModuleTest, UnknownIdsAreSkipped) {
    EnterWith(R"(<Row ID="1" Conditions="77" Steps="88,1"/>)", R"(<Row ID="1" Actions="66,1" Conditions="55"/>)");
    const std::string problems = m_pLog.TakeProblems();
    EXPECT_TRUE(problems.find("contation:77") != problems.npos && problems.find("contained:88") != problems.npos);
    EXPECT_EQ(After({}), "+1");
    EXPECT_EQ(After({}), "-1");
}

// The faults sit in guide 2 or in action 5, which no step uses, yet guide 1 with its sound rows
// does not start either.
TEST_F(GuideModuleTest, ARowThatCannotBeReadKeepsEveryGuideFromRunning) {
    const std::pair<const char*, const char*> faults[] = {
        {"1,x", ""},
        {"1", R"(<Row ID="5" Type="ScreenTouchCondition"/>)"},
        {"1", R"(<Row ID="5" Type="ShowGuideHindAction" Args="101;0,up"/>)"},
    };
    for (const auto& [steps, action] : faults) {
        EnterWith(
            fmt::format(R"(<Row ID="1" Conditions="1" Steps="1"/><Row ID="2" Conditions="2" Steps="{}"/>)", steps),
            R"(<Row ID="1" Actions="1" Conditions="3"/>)", action);
        EXPECT_NE(m_pLog.TakeProblems(), "") << steps << action;
        EXPECT_EQ(After({1}), "");
    }
}

// Keeps a copy of the event, so that one table can hold events of different types and fire them
// repeatedly.
template <class Event>
Action Fires(Event event) {
    return [event] { Events<Event>::Fire(event); };
}

TEST_F(GuideModuleTest, EachConditionIsReachedByItsOwnEventAlone) {
    // Types that take an argument appear twice, so a node must also tell 12 from 7, and "yes" from
    // "Yes".
    const std::tuple<const char*, const char*, Action> cases[] = {
        {"BuriedItemBeCatchCondition", "12", Fires(HookCatchBuryItemEvent{12, {}})},
        {"BuriedItemBeCatchCondition", "7", Fires(HookCatchBuryItemEvent{7, {}})},
        {"BuriedItemBlastedCondition", "12", Fires(BuriedItemBlastedEvent{12})},
        {"BuriedItemBlastedCondition", "7", Fires(BuriedItemBlastedEvent{7})},
        {"BuriedItemTouchCondition", "12", Fires(BuriedItemClickEvent{12})},
        {"BuriedItemTouchCondition", "7", Fires(BuriedItemClickEvent{7})},
        {"ButtonTouchCondition", "yes", Fires(GuideButtonClickEvent{"yes"})},
        {"ButtonTouchCondition", "Yes", Fires(GuideButtonClickEvent{"Yes"})},
        {"PanelIsOpenConditon", "A", Fires(OpenUIPanelEvent{"A"})},
        {"PanelIsOpenConditon", "B", Fires(OpenUIPanelEvent{"B"})},
        {"PanelIsCloseCondition", "A", Fires(CloseUIPanelEvent{"A"})},
        {"PanelIsCloseCondition", "B", Fires(CloseUIPanelEvent{"B"})},
        {"ScreenTouchCondition", "", Fires(GuideScreenClickEvent{})},
        {"NewUserRedpacketOpenCondition", "", Fires(NewerRedpacketEvent{})},
        {"RayCheckCondition", "", Fires(GuideRaySuccessEvent{})},
        {"FlyAnimOverCondition", "", Fires(FlyAnimOverEvent{})},
        {"HookGrapCompleteCondition", "", Fires(RopeGrapCompletedEvent{})},
    };
    for (const auto& [type, args, own] : cases) {
        const auto condition = GuideConditonNode::Create(type, args);
        condition->Enter();
        for (const auto& other : cases) {
            const Action& fire = std::get<Action>(other);
            fire();
            // Compares addresses, not contents: both names refer to entries of the same table, so
            // they match only in the condition's own row. Taking a copy in either loop would break
            // this.
            EXPECT_EQ(condition->IsReached(), &fire == &own) << type << ' ' << args;
            // Otherwise the node's own event would still show as reached when the next one is
            // checked.
            condition->ResetReached();
        }
    }
}

} // namespace
} // namespace qv
