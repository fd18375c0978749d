/*
 * Plays taps, drags and raw touches against small scenes and compares what the handlers heard, as
 * text, with the expected order of events. AddTarget makes a tappable object whose Ear writes into
 * the fixture's one string, and Heard reads that string and empties it, so an expectation covers
 * just what came since the last reading. The targets overlap at the centre unless a test moves
 * them, which makes their order, masks, groups and enabled handlers decide who answers.
 */
#include "engine/input/PointerDispatcher.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

// A target that AddTarget makes and nobody moves is hit here, with 200 units to spare on each
// side.
constexpr Vec2 kCenter{540, 960};

/// Writes down what it hears, as "name:event ".
class Ear : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override {
        Note("click");
        // Called after the note is written, so a callback that throws or destroys the object still
        // leaves "click" in the text.
        onClick();
    }
    void Note(std::string_view event) { heard->append(Object().Name()).append(":").append(event).append(" "); }

    // Not owned. It must be set before the first event, because Note writes through it unchecked.
    std::string* heard = nullptr;
    Action onClick;
};

class DragEar : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { heard->append("begin "); }
    // Silent, so that the text does not depend on how many moves a drag is made of.
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData&) override { heard->append("end "); }

    std::string* heard = nullptr;
};

class PointerDispatcherTest : public EngineTest {
protected:
    // Of two targets under the same parent, the one added later lies in front.
    Handle<SceneObject> AddTarget(std::string name, Handle<SceneObject> parent = nullptr) {
        Handle<SceneObject> object = SceneObject::Create(std::move(name), parent);
        object->SetSize({400, 400});
        PointerDispatcher::MakeTappable(*object);
        object->Add<Ear>()->heard = &m_strHeard;
        return object;
    }

    std::string Heard() { return std::exchange(m_strHeard, {}); }
    // Also returns whatever was heard before the tap and not yet read.
    std::string HeardOfTap(Vec2 point = kCenter) {
        m_pFinger.Tap(point);
        return Heard();
    }

    std::string m_strHeard;
};

TEST_F(PointerDispatcherTest, TheTopmostBySortingOrderTakesTheTapAndRaycastAllListsTheRest) {
    // Created first, so by creation order alone it would lie at the back; the sorting order of its
    // canvas lifts it to the front.
    const Handle<SceneObject> raised = AddTarget("raised", Spawn("node Popup\n  Canvas sortingOrder=10"));
    const Handle<SceneObject> first = AddTarget("first");
    const Handle<SceneObject> second = AddTarget("second");

    EXPECT_EQ(HeardOfTap(), "raised:down raised:up raised:click ");
    EXPECT_EQ(PointerDispatcher::RaycastAll(kCenter), (std::vector{raised, second, first}));
    EXPECT_EQ(HeardOfTap({10, 10}), "");
}

TEST_F(PointerDispatcherTest, EventsBubbleToTheNearestEnabledHandler) {
    // The calls nest, so root is made first and child last, all over the same spot. The child is
    // hit, but its handler is off, so the parent gets the events; root hears nothing, since
    // bubbling ends at the first handler found.
    const Handle<SceneObject> child = AddTarget("child", AddTarget("parent", AddTarget("root")));
    child->Get<Ear>()->SetEnabled(false);
    EXPECT_EQ(HeardOfTap(), "parent:down parent:up parent:click ");
}

TEST_F(PointerDispatcherTest, MasksAndGroupsDecideWhoIsHit) {
    AddTarget("behind");
    // The mask cuts front, 400 wide, down to the group's 100. A point 100 to the right is past the
    // mask's edge at 50 and falls through to behind.
    const Handle<SceneObject> group = Spawn("node Group size=100\n  Mask\n  CanvasGroup");
    AddTarget("front", group);
    EXPECT_EQ(HeardOfTap(kCenter + Vec2{100, 0}), "behind:down behind:up behind:click ");

    // A group that is not interactable still stops the ray: front hears nothing, and neither does
    // what lies behind it.
    group->Get<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(HeardOfTap(), "");

    group->Get<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(HeardOfTap(), "behind:down behind:up behind:click ");
}

TEST_F(PointerDispatcherTest, APressThatIsSpoiledEndsWithoutAClick) {
    // Each action runs between press and release. The pressed object must still hear its "up", or
    // it would stay pressed; just the click is dropped.
    const std::pair<const char*, Action> spoilers[] = {
        {"input goes off", [] { PointerDispatcher::SetEnabled(false); }},
        {"the screen closes", [] { PointerDispatcher::TargetAt(kCenter)->Add<CanvasGroup>()->SetInteractable(false); }},
        {"a pop-up covers it", [this] { AddTarget("popup"); }},
        {"it moves away",
         [] {
             // A shift of 600 takes the target, which reaches 200 from its middle, off the release
             // point.
             PointerDispatcher::TargetAt(kCenter)->SetAnchoredPosition({0, 600});
         }},
        {"the application pauses",
         [this] {
             // The pause is over before the release, so the pause itself has to end the press.
             m_pEngine->SetPaused(true);
             m_pEngine->SetPaused(false);
         }},
    };
    for (const auto& [name, spoil] : spoilers) {
        // A new engine for each round, so that targets and a switched-off dispatcher do not carry
        // over.
        Boot();
        AddTarget("a");
        m_pFinger.Press(kCenter);
        spoil();
        m_pFinger.Release(kCenter);
        EXPECT_EQ(Heard(), "a:down a:up ") << name;
    }
}

TEST_F(PointerDispatcherTest, ADragCancelsTheClickButAWobbleDoesNot) {
    const Handle<SceneObject> list = SceneObject::Create("list");
    list->Add<DragEar>()->heard = &m_strHeard;
    // The row handles presses but no drags, so a drag that starts on it goes up to the list.
    const Handle<SceneObject> row = AddTarget("row", list);

    Drag(row, {0, 10});
    EXPECT_EQ(Heard(), "row:down row:up row:click ");
    Drag(row, {0, 100});
    // The row's "up" comes before "begin": the press is given up as the drag starts, not when the
    // finger lifts.
    EXPECT_EQ(Heard(), "row:down row:up begin end ");
}

TEST_F(PointerDispatcherTest, ASecondFingerIsListedButPressesNothing) {
    AddTarget("a");
    // At 500 above the centre it spans 300 to 700, clear of "a", which ends at 200.
    AddTarget("b")->SetAnchoredPosition({0, 500});
    m_pFinger.Press(kCenter);
    Input::Feed(Touch{7, kCenter + Vec2{0, 500}, ETouchPhase::Began});
    Input::Feed(Touch{7, kCenter + Vec2{0, 500}, ETouchPhase::Ended});
    m_pFinger.Release(kCenter);

    // Both touches have ended by now and are still counted.
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Heard(), "a:down a:up a:click ");
}

TEST_F(PointerDispatcherTest, EachOfTwoQuickTapsIsListedInTheFrameOfItsClick) {
    std::vector<float> clickedAt;
    AddTarget("a")->Get<Ear>()->onClick = [&] { clickedAt.push_back(Input::Touches().at(0).position.x); };
    // Both taps are queued before a frame runs. If one frame took them together, the first click
    // could find the wrong touch listed.
    for (const float x : {500.f, 600.f}) {
        Input::Feed(Touch{0, {x, 960}, ETouchPhase::Began});
        Input::Feed(Touch{0, {x, 960}, ETouchPhase::Ended});
    }
    Step(2);
    EXPECT_EQ(clickedAt, (std::vector{500.f, 600.f}));

    m_pFinger.MoveTo(kCenter);
    EXPECT_EQ(Input::TouchCount(), 0) << "a hovering mouse is no touch";
}

TEST_F(PointerDispatcherTest, SwitchedOffItDeliversNothingWhileTouchesAreStillListed) {
    AddTarget("a");
    PointerDispatcher::SetEnabled(false);
    m_pFinger.Press(kCenter);
    EXPECT_EQ(Input::TouchCount(), 1);

    PointerDispatcher::SetEnabled(true);
    // The press was not delivered, so its release has nothing to end, even with the dispatcher on
    // again.
    m_pFinger.Release(kCenter);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(HeardOfTap(), "a:down a:up a:click ");
}

TEST_F(PointerDispatcherTest, AHandlerMayDestroyItsObjectAndFail) {
    AddTarget("behind");
    const Handle<SceneObject> front = AddTarget("front");
    front->Get<Ear>()->onClick = [front] {
        // Destroys the Ear that holds this very callback while the dispatcher is still delivering
        // the click.
        front->DestroyImmediate();
        throw std::runtime_error("broken handler");
    };
    EXPECT_EQ(HeardOfTap(), "front:down front:up front:click ");
    EXPECT_TRUE(m_pLog.TakeProblem("broken handler"));
    EXPECT_EQ(HeardOfTap(), "behind:down behind:up behind:click ");
}

} // namespace
} // namespace qv
