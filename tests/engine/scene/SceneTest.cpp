/*
 * Pins down the life of scene objects: the order of component steps, destruction in the middle of
 * a step, routines, cloning, scene loading, placement and the text format. A test component writes
 * each step it gets into one shared journal, and a test compares the journal as a string. Reading
 * it also empties it, so each comparison covers just what happened since the last one.
 */
#include "engine/scene/Scene.h"
#include "engine/base/Screen.h"
#include "engine/base/Statics.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

struct Journal {
    std::string text;
};

// The space after each entry is part of it, which is why the expected strings end in one.
void Note(const std::string& entry) {
    Static<Journal>().text += entry + ' ';
}
std::string TakeNotes() {
    return std::exchange(Static<Journal>().text, {});
}

/// Notes each of its steps as "object.step", and fails in the one that `failIn` names.
class Probe : public Component {
public:
    // Makes these three settable from scene text. The members left out, such as quiet and the
    // callbacks, can only be set from code, after the object has been created and enabled.
    static void Fields(auto&& field) {
        field("failIn", &Probe::failIn);
        field("other", &Probe::other);
        field("number", &Probe::number);
    }

    // The first note comes before any wait, so it is made as soon as the routine is started; the
    // second needs a frame to pass.
    Routine Count(std::string name) {
        Note(name + "1");
        co_yield Wait::Frame();
        Note(name + "2");
    }

    // Yielding another routine waits for its end and then goes on in the same frame, so "back"
    // follows directly on "nested2".
    Routine Tour() {
        co_yield Count("nested");
        Note("back");
        co_yield Wait::EndOfFrame();
        Note("end");
        co_yield Wait::Seconds(0.5f);
        Note("waited");
    }

    // A coroutine keeps its parameters in its own frame, so the pointer is released when the
    // routine is freed and not when this call returns.
    Routine Hold(std::shared_ptr<void> /*held*/) { co_yield Wait::Seconds(10); }

    std::string failIn;
    Handle<Probe> other;
    int number = 0;
    bool quiet = false;
    Action onFrame;
    Action onDestroy;

private:
    // Notes the step before failing, so a step that throws still appears in the journal.
    void Record(const std::string& step) {
        if (!quiet)
            Note(Object().Name() + '.' + step);
        if (step == failIn)
            throw std::runtime_error("probe failed");
    }

    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnFirstFrame() override { Record("first"); }
    // Calls back last, because the callback may destroy this very object.
    void OnFrame() override {
        Record("frame");
        onFrame();
    }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override {
        Record("destroy");
        onDestroy();
    }
};

class SceneTest : public EngineTest {
protected:
    // Has to come before the first Spawn, or the text's "Probe" would be an unknown component.
    SceneTest() { RegisterComponents<Probe>(); }
};

TEST_F(SceneTest, StepsRunInOrderAndInactiveObjectsWait) {
    const auto root = Spawn("node a\n Probe\n node b active=false\n  Probe");
    // Creation and enabling happen inside Spawn, while the first frame waits for a step. The
    // inactive b isn't even created yet.
    EXPECT_EQ(TakeNotes(), "a.create a.enable ");
    Step();
    EXPECT_EQ(TakeNotes(), "a.first a.frame ");

    root->Find("b")->SetActive(true);
    // Destroy waits for the end of the frame, so b, switched on just before, still gets its first
    // frame. Then the whole tree is disabled before any part of it is destroyed.
    root->Destroy();
    EXPECT_EQ(TakeNotes(), "b.create b.enable ");
    Step();
    EXPECT_EQ(TakeNotes(), "b.first a.frame b.frame a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, AFailureEndsOnlyItsOwnStep) {
    Spawn("node a\n Probe failIn=first\n node b\n  Probe");
    TakeNotes();
    Step();
    // The failed first step isn't repeated, and a goes on to its frame like b.
    EXPECT_EQ(TakeNotes(), "a.first b.first a.frame b.frame ");
    EXPECT_TRUE(m_pLog.TakeProblem("probe failed (in Probe of 'a')"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndItsNeighboursInMidStep) {
    const auto root = Spawn("node a\n Probe\n node b\n  Probe");
    Step();
    TakeNotes();
    // Takes the tree away while its parent is still inside OnFrame. The child's frame, due in the
    // same step, must not come, and the second step shows that nothing was left behind.
    root->Get<Probe>()->onFrame = [&] { root->DestroyImmediate(); };
    Step(2);
    EXPECT_EQ(TakeNotes(), "a.frame a.disable b.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, AChildMovedToSafetyByADestructionStepGoesOnWorking) {
    const auto root = Spawn("node a\n Probe\n node b\n  Probe");
    const auto child = root->Find("b");
    Step();
    TakeNotes();
    // By now both are disabled and a is being destroyed. Leaving the tree at this moment saves b:
    // it is enabled again, gets no second "first", and is destroyed only by the explicit call.
    root->Get<Probe>()->onDestroy = [&] { child->SetParent(nullptr); };
    root->DestroyImmediate();
    Step();
    child->Get<Probe>()->DestroyImmediate();
    EXPECT_EQ(TakeNotes(), "a.disable b.disable a.destroy b.enable b.frame b.disable b.destroy ");
}

TEST_F(SceneTest, ACloneKeepsItsNameAndValuesAndPointsIntoItself) {
    const auto first = Spawn("node \"a (1)\"\n Probe other=b number=3\n node b\n  Probe");
    const auto second = first->Clone();
    EXPECT_EQ(second->Name(), "a (1)");
    EXPECT_EQ(second->Get<Probe>()->number, 3);
    // A reference within the copied tree is turned to the copy's own b; pointing at the original's
    // would tie the two together.
    EXPECT_TRUE(second->Get<Probe>()->other == Bind<Probe>(*second, "b"));
    EXPECT_FALSE(Bind<Probe>(*second, "missing/b"));
}

TEST_F(SceneTest, RoutinesNestWaitAndEndWithTheirOwner) {
    const auto probe = SceneObject::Create("a")->Add<Probe>();
    probe->quiet = true;
    // Drops the notes of creation and enabling, which were made before quiet could be set.
    TakeNotes();
    probe->StartRoutine(probe->Tour());
    EXPECT_EQ(TakeNotes(), "nested1 ");
    Step();
    EXPECT_EQ(TakeNotes(), "nested2 back end ");
    // The wait is half a second: 0.45 falls short, and 0.1 more makes 0.55.
    RunFor(0.45f);
    EXPECT_EQ(TakeNotes(), "");
    RunFor(0.1f);
    EXPECT_EQ(TakeNotes(), "waited ");

    // Stopped in the frame it began, so its second note never comes. The orphan ends the same way
    // with its owner.
    probe->StopRoutine(probe->StartRoutine(probe->Count("stopped")));
    Step();
    probe->StartRoutine(probe->Count("orphan"));
    probe->Object().DestroyImmediate();
    Step();
    EXPECT_EQ(TakeNotes(), "stopped1 orphan1 ");
}

TEST_F(SceneTest, WhatAStoppedRoutineHeldMayStopOthersAsItIsFreed) {
    const auto probe = SceneObject::Create("a")->Add<Probe>();
    probe->quiet = true;
    // A shared pointer made from null with a deleter still calls the deleter when its last owner
    // goes. The move below makes the routine that owner, so freeing the routine calls back into
    // the list of routines that is being worked on.
    std::shared_ptr<void> guard(nullptr, [probe](void*) { probe->StopAllRoutines(); });
    probe->StopRoutine(probe->StartRoutine(probe->Hold(std::move(guard))));
    probe->StartRoutine(probe->Tour());
    Step();
    TakeNotes();
    RunFor(1);
    // Tour was started after the stop, so without the guard's call "waited" would appear after
    // half a second. Its absence shows that the guard was released during the step and ended Tour
    // as well.
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(SceneTest, AnAsynchronousLoadCompletesBetweenCreationAndTheFirstFrame) {
    WriteContent("scenes/next.scene", "node new tag=Hero\n Probe");
    const auto old = SceneObject::Create("old");
    const auto kept = SceneObject::Create("kept");
    kept->MakePersistent();
    const auto load = Scene::LoadAsync("next");
    // The callback can find the new objects created and enabled, and can still prepare them before
    // their first frame.
    load->completed.Add([](SceneLoad&) { Note("completed"); });
    EXPECT_FALSE(load->IsDone());

    Step();
    EXPECT_EQ(TakeNotes(), "new.create new.enable completed new.first new.frame ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Scene::FindWithTag("Hero") == Scene::Find("new"));
}

TEST_F(SceneTest, AMalformedSceneChangesNothing) {
    WriteContent("scenes/bad.scene", "node a\n Nonsense");
    const auto old = SceneObject::Create("old");
    EXPECT_FALSE(Scene::Load("bad"));
    // The text has to be read in full before the current scene is given up.
    EXPECT_TRUE(old);
    EXPECT_TRUE(m_pLog.TakeProblem("scenes/bad.scene:2: there is no component named 'Nonsense'"));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    const auto canvas = Spawn("node canvas stretch=0\n"
                              " node bar stretch=10,20,30,40\n"
                              "  node pin anchor=top-right pivot=top-right pos=-5,-5 size=100,50");
    const auto pin = canvas->Find("bar/pin");
    // The screen is 1080 by 1920 units around zero. The bar's top right corner is at 540 - 30 =
    // 510 and 960 - 20 = 940, the pin's 5 further in at 505,935; less its size that leaves
    // 405,885.
    EXPECT_EQ(pin->WorldBounds(), (Rect{405, 885, 100, 50}));
    Screen::SetSize(540, 1200);
    // The width remains 1080 units whatever the pixels, so the height becomes 2400 and its top
    // 1200: 1200 - 20 - 5 - 50 = 1125.
    EXPECT_EQ(pin->WorldBounds(), (Rect{405, 1125, 100, 50}));
    EXPECT_EQ(Screen::WorldToScreen({0, 0}), (Vec2{270, 600}));
}

TEST_F(SceneTest, WorldPlacementGoesThroughTurnsScalesAndMirrors) {
    const auto root = Spawn("node a pos=100,0 angle=90 scale=2\n node b angles=0,180,0\n  node c pos=10,0");
    const auto leaf = root->Find("b/c");
    // From the inside out: 10,0 is mirrored to -10,0, doubled to -20,0, turned by 90 degrees to
    // 0,-20 and moved to 100,-20.
    EXPECT_LT(Distance(leaf->Position().XY(), {100, -20}), 1e-3f);
    leaf->SetPosition({7, 8});
    leaf->SetAngle(30);
    EXPECT_NEAR(leaf->Angle(), 30, 1e-3f);
    // The second argument keeps the place in the world, so with no parent left the local position
    // equals it.
    leaf->SetParent(nullptr, true);
    EXPECT_LT(Distance(leaf->LocalPosition().XY(), {7, 8}), 1e-3f);
}

// A part's place in its parent holds while the parent grows from nothing, mirrored parts too. Pivoted at their left
// edges, a plain part reaches right of its place and a mirrored one left of it.
TEST_F(SceneTest, PlacementInTheParentHoldsWhileTheParentIsFlat) {
    const auto root = Spawn("node a size=960,220 scale=0\n"
                            " node plain anchor=left pos=96,10 size=200,100 pivot=0,0.5\n"
                            " node mirrored anchor=left pos=96,10 size=200,100 pivot=0,0.5 angles=0,180,0");
    // The parent's left edge is at -480, and 96 further is -384. The plain part runs right from
    // there, the mirrored one left to -584; both start at 10 - 50 = -40.
    const std::pair<const char*, Rect> cases[] = {{"plain", {-384, -40, 200, 100}},
                                                  {"mirrored", {-584, -40, 200, 100}}};
    for (const auto& [name, placed] : cases) {
        const auto part = root->Find(name);
        EXPECT_EQ(part->LocalToParent().Bounds(part->LocalRect()), placed) << name;
        EXPECT_TRUE(part->WorldBounds().IsEmpty()) << name;
    }
}

TEST_F(SceneTest, PartsTakeParametersAndEdits) {
    WriteContent("templates/part.tpl", "param n 1\nnode part size=5,5\n node inner\n  Probe number=$n failIn=never");
    // The first part takes the default n of 1, the second is given 2. The edit changes the Probe
    // already on inner, so failIn keeps its value, and its path climbs from inner over changed to
    // a.
    const auto root = Spawn("node a\n"
                            " node plain from=part\n"
                            " node changed from=part n=2 pos=1,1\n"
                            "  edit inner\n"
                            "   Probe other=../../plain/inner");
    const auto changed = Bind<Probe>(*root, "changed/inner");
    EXPECT_EQ(changed->number, 2);
    EXPECT_EQ(changed->failIn, "never");
    EXPECT_EQ(changed->other->number, 1);
    EXPECT_EQ(root->Find("changed")->Size(), (Vec2{5, 5}));
}

TEST_F(SceneTest, ContentErrorsNameTheFileAndLine) {
    WriteContent("templates/loop.tpl", "node a\n node b from=loop");
    // A message begins with the name passed to Parse and the line. For the part that includes
    // itself, the place is in the included file, where the fault is.
    const std::pair<const char*, const char*> cases[] = {
        {"", "t:1: the template has no node"},
        {"node a\n  node b\n node c", "t:3: the indentation"},
        {"node \"a", "t:1: the quotation is not closed"},
        {"node a\n node b pos=1,x", "t:2: expected a number, found 'x'"},
        {"node a colour=red", "t:1: node has no value named 'colour'"},
        {"node a\n Probe other=nowhere", "t:2: there is no Probe at 'nowhere'"},
        {"node a\n Probe number=$n", "t:2: no param is named 'n'"},
        {"node a\n edit b", "t:2: there is no object at 'b'"},
        {"node a from=missing", "t:1: there is no template named 'missing'"},
        {"node a from=loop", "templates/loop.tpl:2: the part includes itself"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            // Parse must throw; if it returns, the next line reports the text that was accepted.
            Template::Parse(text, "t");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(expected)) << error.what();
        }
    }
}

} // namespace
} // namespace qv
