/*
 * Drives tweens and sequences on one scene object by hand-picked time steps and compares positions
 * with values worked out beforehand. Callbacks append letters to a shared string, so one
 * comparison shows which of them ran, how often and in what order. Many steps are far longer than
 * a frame, since a single step must carry a tween across delays, loops and the parts of a
 * sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class TweenTest : public EngineTest {
protected:
    // Linear, so that the expected positions are plain fractions of the way.
    Tween Slide(float to, float seconds) { return Tween::LocalMoveX(m_pObject, to, seconds).SetEase(EEase::Linear); }
    Action Note(char mark) {
        return [this, mark] { m_strNotes += mark; };
    }
    float X() const { return m_pObject->LocalPosition().x; }
    // Advances the engine in one step, however long, instead of in frames.
    void Pass(float seconds) { m_pEngine->Step(seconds); }

    Handle<SceneObject> m_pObject = SceneObject::Create("Mover");
    std::string m_strNotes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutQuadAndSnapsToItsEnd) {
    m_pObject->SetActive(false);
    const Tween tween = Tween::LocalMoveX(m_pObject, 0.1f, 1).SetDelay(1).OnComplete(Note('c'));
    Pass(0.5f);
    m_pObject->SetLocalPosition({1000.1f, 7});
    Pass(1);
    // 1.5 seconds have passed, 0.5 of them after the delay. Out-quad gives 0.75 there, so 1000.1 -
    // 0.75 * 1000 = 250.1. The move made during the delay counts as the start.
    EXPECT_NEAR(X(), 250.1f, 1e-3f);
    Step(30);
    EXPECT_EQ(m_pObject->LocalPosition(), Vec3(0.1f, 7));
    EXPECT_FALSE(tween.IsActive());
    // Completing a finished tween does nothing; a second call of the callback would make the notes
    // "cc".
    tween.Complete();
    Step();
    EXPECT_EQ(m_strNotes, "c");
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    const struct {
        int passes;
        ELoop kind;
        float seconds, x;
        // The way runs from 10 to 110. At 1.25 seconds the second pass is a quarter done: a
        // restart gives 10 + 25 = 35, a yoyo 110 - 25 = 85. An even number of yoyo passes ends at
        // the start, an odd one at the far end.
        bool active;
    } cases[] = {
        {2, ELoop::Restart, 1.25f, 35, true}, {2, ELoop::Restart, 9, 110, false},
        {2, ELoop::Yoyo, 1.25f, 85, true},    {2, ELoop::Yoyo, 9, 10, false},
        {3, ELoop::Yoyo, 9, 110, false},      {Tween::kEndless, ELoop::Yoyo, 1001.25f, 85, true},
    };
    for (const auto& test : cases) {
        m_pObject->SetLocalPosition({10, 0});
        const Tween tween = Slide(100, 1).SetRelative().SetLoops(test.passes, test.kind);
        Pass(test.seconds);
        EXPECT_FLOAT_EQ(X(), test.x) << test.passes << " passes, after " << test.seconds;
        EXPECT_EQ(tween.IsActive(), test.active);
        // A case checked at 1.25 seconds is still running and would go on moving the shared object
        // during the next one.
        tween.Kill();
    }
}

TEST_F(TweenTest, WaitsWhilePausedAndFollowsTheTimeScaleUnlessUnscaled) {
    Time::SetTimeScale(0.5f);
    const Tween scaled = Slide(100, 1);
    Tween::LocalMoveY(m_pObject, 100, 1).SetEase(EEase::Linear).SetUnscaled();
    Pass(0.5f);
    // At half speed, 0.5 seconds count as 0.25 for x, while the unscaled y gets them in full.
    EXPECT_EQ(m_pObject->LocalPosition(), Vec3(25, 50));
    scaled.Pause();
    Pass(0.5f);
    scaled.Play();
    Pass(0.5f);
    EXPECT_EQ(m_pObject->LocalPosition(), Vec3(50, 100));
}

TEST_F(TweenTest, EndsSilentlyWithItsTarget) {
    Slide(100, 1).OnComplete(Note('t'));
    // This sequence has no target of its own; it ends because a part of it loses its target.
    Sequence::Create().AppendInterval(0.5f).Append(Slide(0, 1)).OnComplete(Note('s'));
    Sequence::Create(m_pObject).AppendInterval(0.5f).AppendCallback(Note('o'));
    Tween::Fade(m_pObject->Add<CanvasGroup>(), 0, 1).OnComplete(Note('f'));
    m_pObject->Destroy();
    RunFor(2);
    // A tween made for a destroyed object is inactive from the start.
    EXPECT_FALSE(Slide(100, 1).OnComplete(Note('n')).IsActive());
    EXPECT_EQ(m_strNotes, "");
}

TEST_F(TweenTest, KillAllTakesTheSequencesOfItsTargetAndSparesOthers) {
    const Tween own = Slide(100, 1).OnComplete(Note('c'));
    // Found through the target of its part, as the sequence itself names none.
    const Tween sequence = Sequence::Create().Append(Tween::Scale(m_pObject, 2, 1));
    const Tween other = Tween::Scale(SceneObject::Create("Other"), 2, 1);
    Pass(0.5f);
    Tween::KillAll(m_pObject);
    EXPECT_FALSE(own.IsActive() || sequence.IsActive());
    EXPECT_TRUE(other.IsActive());
    Pass(1);
    // The killed tween stays where it was, halfway, and does not jump to its end.
    EXPECT_EQ(X(), 50);
    EXPECT_EQ(m_strNotes, "");
}

TEST_F(TweenTest, CallbacksMayFailKillAndStart) {
    Tween victim;
    Slide(10, 1).OnComplete([&] {
        // Both tweens are due in the same step, and a kill from the first must still silence the
        // second.
        victim.Kill();
        // Adds many tweens while the running ones are being updated. They take no effect before
        // the next step, although they last no time: x is 10 after this step and 20 after the
        // following one.
        for (int i = 0; i < 100; ++i)
            Slide(20, 0);
        throw std::runtime_error("broken callback");
    });
    victim = Tween::Scale(m_pObject, 2, 1).OnComplete(Note('v'));
    const Tween hasty = Tween::Rotate(m_pObject, 720.f, 5).OnComplete(Note('h'));
    hasty.OnUpdate([&] { hasty.Complete(); });
    Pass(1);
    EXPECT_TRUE(m_pLog.TakeProblem("broken callback"));
    EXPECT_EQ(m_strNotes, "h");
    EXPECT_EQ(m_pObject->LocalAngle(), 720);
    EXPECT_EQ(X(), 10);
    Step();
    EXPECT_EQ(X(), 20);
}

TEST_F(TweenTest, SequenceLaysItsPartsOutInTime) {
    // The slides run from 0 to 1 and from 2 to 3. `Join` starts with the slide before it, so y
    // runs from 2 to 4 and sets the end. The notes fall at 1 (a), 1.5 (b), 3 (c) and 4 (d).
    const Tween sequence = Sequence::Create()
                               .Append(Slide(100, 1))
                               .AppendCallback(Note('a'))
                               .AppendInterval(1)
                               .Append(Slide(0, 1).OnComplete(Note('c')))
                               .Join(Tween::LocalMoveY(m_pObject, 40, 2).SetEase(EEase::Linear))
                               .InsertCallback(1.5f, Note('b'))
                               .OnComplete(Note('d'));
    Pass(2.5f);
    // At 2.5 the second slide is half done, and y is a quarter of the way to 40.
    EXPECT_EQ(m_pObject->LocalPosition(), Vec3(50, 10));
    EXPECT_EQ(m_strNotes, "ab");
    sequence.Complete();
    EXPECT_EQ(m_pObject->LocalPosition(), Vec3(0, 40));
    EXPECT_EQ(m_strNotes, "abcd");
}

TEST_F(TweenTest, EndlessSequenceNeitherDriftsNorSkipsCallbacks) {
    Sequence::Create()
        .Append(Slide(8, 1).SetRelative())
        .Append(Slide(-8, 1).SetRelative())
        .AppendCallback(Note('l'))
        .SetLoops(Tween::kEndless);
    Pass(0.25f);
    // One step crosses three loop ends, at 2, 4 and 6 seconds, and each must call back once. The
    // remaining 0.25 seconds give x = 2 again.
    Pass(6);
    EXPECT_EQ(X(), 2);
    Pass(1);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(m_strNotes, "lll");
}

TEST_F(TweenTest, YoyoSequenceRetracesItsWay) {
    Sequence::Create().Append(Slide(100, 1)).Append(Slide(300, 1)).SetLoops(2, ELoop::Yoyo);
    // Half a second into the way back equals 1.5 on the way out, halfway between 100 and 300.
    Pass(2.5f);
    EXPECT_EQ(X(), 200);
    Pass(1);
    EXPECT_EQ(X(), 50);
    Pass(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, SequenceKilledByItsOwnCallbackGoesNoFurther) {
    const Sequence sequence = Sequence::Create();
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(Slide(100, 1)).OnComplete(Note('c'));
    // The step is long enough for the whole slide, so x = 0 shows that the kill took effect within
    // the step.
    Pass(2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(m_strNotes, "");
}

TEST_F(TweenTest, PathsAreTravelledAtConstantSpeed) {
    // The points are unevenly spaced, so an even parameter would crawl at first.
    for (const EPath kind : {EPath::Linear, EPath::CatmullRom, EPath::CubicBezier}) {
        // The run before left the object on the last point, (900, 300).
        m_pObject->SetPosition({});
        Tween::MoveAlong(m_pObject, kind, {{120, 0}, {600, 100}, {900, 300}}, 1).SetEase(EEase::Linear);
        std::vector<float> strides;
        for (int frame = 0; frame < 20; ++frame) {
            const Vec3 before = m_pObject->Position();
            Pass(0.05f);
            strides.push_back((m_pObject->Position() - before).Length());
        }
        // Strides are measured straight, so one that rounds a bend comes out shorter than the
        // distance travelled; the 8 percent allows for that.
        EXPECT_LT(std::ranges::max(strides), std::ranges::min(strides) * 1.08f) << static_cast<int>(kind);
        EXPECT_EQ(m_pObject->Position(), Vec3(900, 300));
    }
    // A single point cannot make a cubic segment, which takes two control points and an end.
    EXPECT_THROW(Tween::MoveAlong(m_pObject, EPath::CubicBezier, {{1, 1}}, 1), std::invalid_argument);
}

} // namespace
} // namespace qv
