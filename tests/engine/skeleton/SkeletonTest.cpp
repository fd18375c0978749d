/*
 * Plays the animations of a small robot described in text and checks where its pieces lie, which
 * events and completions are told and in what order, and how faults in the data are reported. The
 * fixture writes the sprites and the description first, since loading the skeleton looks the
 * sprites up. Events and watched completions go into one string, completions marked with an
 * exclamation mark, so their relative order can be compared.
 */
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

// At rest the arm's picture is at 30,100: 10 from the bone and 20 from the slot, on a body at
// 0,100. The face shows nothing until a key names its picture. Idle needs a stated duration as it
// has no keys beyond its start, while wave and reach last until their final key at 1.
constexpr std::string_view kRobot = R"(
bone body pos=0,100
    bone arm pos=10,0
slot arm sprite=plain pos=20,0
slot face bone=body show=none
    picture glad plain
skin damaged
    slot arm sprite=dented
animation idle duration=1
    event tick 0
animation wave
    rotate body 0:0 1:180
    show face 0:none 0.5:glad
    event shoot 0.5
animation reach
    move arm 0:100,0 1:100,0
)";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        for (const char* file : {"plain.png", "dented.png"})
            WriteContent(file, Picture(8, 8).EncodePng());
        WriteContent("skeletons/robot.skel", kRobot);
        m_pRobot.Reset(Resources::Require<SkeletonData>("robot"));
        m_pRobot.event.Add([this](TrackEntry&, const std::string& name) { m_strNotes += name + " "; });
    }

    void Watch(Handle<TrackEntry> entry) {
        entry->completed.Add([this](TrackEntry& done) { m_strNotes += done.AnimationName() + "! "; });
    }
    // Pieces come in the order of the slots, and the arm's slot is the first.
    float ArmDistanceFrom(Vec2 point) { return Distance(m_pRobot.Pieces().front().placement.origin, point); }

    Skeleton m_pRobot;
    std::string m_strNotes;
};

TEST_F(SkeletonTest, PicturesFollowTheirBonesKeysAndSkin) {
    EXPECT_EQ(m_pRobot.Pieces().size(), 1u);
    m_pRobot.Play(0, "wave", false);
    m_pRobot.Advance(0.5f);
    m_pRobot.SetSkin("damaged");
    // The second piece is the face, whose glad key falls exactly on 0.5.
    ASSERT_EQ(m_pRobot.Pieces().size(), 2u);
    EXPECT_EQ(m_pRobot.Pieces().front().sprite->Name(), "dented");
    // Halfway the body has turned by 90 degrees, which brings the arm's 30 to the right round to
    // 30 above the body.
    EXPECT_LT(ArmDistanceFrom({0, 130}), 1e-3f);
}

TEST_F(SkeletonTest, LoopsCompleteAtEachEndAndAQueuedEntryStartsThere) {
    Watch(m_pRobot.Play(0, "idle", true));
    // Passes the ends at 1 and 2, so one long advance must tell both completions and the three
    // ticks at 0, 1 and 2.
    m_pRobot.Advance(2.5f);
    Watch(m_pRobot.Queue(0, "wave", false));
    // Takes idle to 3.25. The queued wave starts at the end at 3, not at the moment of this call,
    // so 0.25 of it has already played, and idle gets no fourth tick.
    m_pRobot.Advance(0.75f);
    EXPECT_EQ(m_pRobot.Current(0)->Time(), 0.25f);
    m_pRobot.Advance(5);
    // Advancing once more shows that an entry that doesn't loop completes a single time.
    m_pRobot.Advance(5);
    EXPECT_EQ(m_strNotes, "tick idle! tick idle! tick idle! shoot wave! ");
}

TEST_F(SkeletonTest, ReplacedEntryNeverCompletesEvenWhenItsOwnEventReplacesIt) {
    Watch(m_pRobot.Play(0, "wave", false));
    const Handle<TrackEntry> queued = m_pRobot.Queue(0, "idle", true);
    // Replaces wave from inside its own event at 0.5, while the same advance still has 2.5 seconds
    // to go. Neither wave's completion nor the queued idle may follow.
    m_pRobot.event.Add([this](TrackEntry&, const std::string&) { m_pRobot.Play(0, "reach", false); });
    m_pRobot.Advance(3);
    m_pRobot.Advance(3);
    EXPECT_EQ(m_strNotes, "shoot ");
    // Playing something new also drops the queue, and the handle to the dropped entry becomes
    // empty.
    EXPECT_FALSE(queued);
}

TEST_F(SkeletonTest, HigherTrackLetsGoAtItsEndWhileTheFirstHolds) {
    m_pRobot.Play(0, "wave", false);
    m_pRobot.Play(1, "reach", false);
    m_pRobot.Advance(0.5f);
    // Both tracks count: the arm is 10 + 100 + 20 = 130 from the body, turned upward by wave's 90
    // degrees.
    EXPECT_LT(ArmDistanceFrom({0, 230}), 1e-3f);
    m_pRobot.Advance(2);
    // Track 1 has ended and no longer moves the arm, while track 0 holds its last key of 180
    // degrees, which puts the arm 30 to the left.
    EXPECT_LT(ArmDistanceFrom({-30, 100}), 1e-3f);
}

TEST_F(SkeletonTest, CrossFadesFromThePoseThatShowed) {
    m_pRobot.SetMixSeconds(0.2f);
    m_pRobot.Advance(0.1f);
    m_pRobot.Play(0, "reach", true);
    m_pRobot.Advance(0.1f);
    // Half of the 0.2 seconds has passed, so the arm is midway between 30 at rest and 130 in
    // reach.
    EXPECT_LT(ArmDistanceFrom({80, 100}), 1e-3f);
    m_pRobot.Play(0, "idle", true);
    m_pRobot.Advance(0.1f);
    // This fade starts from the 80 that showed, not from reach's full 130: midway from 80 to 30 is
    // 55.
    EXPECT_LT(ArmDistanceFrom({55, 100}), 1e-3f);
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedAndKeepNobodyWaiting) {
    m_pRobot.SetSkin("golden");
    EXPECT_TRUE(m_pLog.TakeProblem("no skin named 'golden'"));
    // An unknown animation still gives an entry, and that entry completes, so code that waits for
    // the end of an animation isn't stuck.
    Watch(m_pRobot.Play(0, "dance", true));
    EXPECT_TRUE(m_pLog.TakeProblem("no animation named 'dance'"));
    m_pRobot.Advance(1);
    EXPECT_EQ(m_strNotes, "dance! ");
}

TEST_F(SkeletonTest, GraphicStartsFromItsValuesAndMayBeGivenOtherDataInACallback) {
    // Names the same skin and animation as the robot, so the graphic's values still find them
    // after the change, but has no slots and so no pieces.
    WriteContent("skeletons/other.skel", "skin damaged\nanimation idle duration=9\n");
    const auto graphic = Spawn("node Robot\n  SkeletonGraphic skeleton=robot skin=damaged animation=idle timeScale=2")
                             ->Get<SkeletonGraphic>();
    Skeleton& skeleton = graphic->GetSkeleton();
    EXPECT_EQ(skeleton.SkinName(), "damaged");
    // Runs while the skeleton is advancing the entry that calls it, and replaces the data under
    // it. The reference to the skeleton must remain good, as it is used again below.
    skeleton.Current(0)->completed.Add([&](TrackEntry&) {
        graphic->SetData(Resources::Require<SkeletonData>("other"));
        graphic->Initialize();
    });
    // With steps of a sixtieth of a second and timeScale 2, idle's one second is reached in the
    // thirtieth step.
    Step(29);
    EXPECT_EQ(skeleton.Data().path, "robot");
    Step();
    EXPECT_EQ(skeleton.Data().path, "other");
    EXPECT_TRUE(skeleton.Pieces().empty());
}

TEST_F(SkeletonTest, MalformedDataNamesFileAndLine) {
    const char* const secondLines[] = {
        "bone body",
        "bone arm size=3",
        "wing left",
        "slot a bone=leg",
        "slot a sprite=missing",
        "slot a sprite=plain show=glad",
        "skin worn from=golden",
        "animation a duration=-1",
        "animation a duration=1\n  event late 2",
    };
    // Here a bone and slot named body exist, and the faults are in the keys: an unknown bone, no
    // keys, times that run backwards, an unknown easing and an unknown picture.
    const char* const keyLines[] = {"move leg 0:0", "move body", "rotate body 1:0 0:9", "scale body 0:1:wobbly",
                                    "show body 0:glad"};
    const auto expectFault = [this](const std::string& text, std::string_view place) {
        WriteContent("skeletons/bad.skel", text);
        try {
            // Loads directly rather than through Resources, so that the error reaches the test as
            // an exception.
            SkeletonData::Load(Resources::Content(), "bad");
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(place)) << error.what();
        }
    };
    for (const std::string line : secondLines)
        expectFault("bone body\n" + line, "skeletons/bad.skel:2:");
    for (const std::string line : keyLines)
        expectFault("bone body\nslot body\nanimation a\n  " + line, "skeletons/bad.skel:4:");
}

} // namespace
} // namespace qv
