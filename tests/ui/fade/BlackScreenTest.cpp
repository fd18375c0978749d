/*
 * Checks two fades by the factor that the screen passes combine to, where 1 leaves the picture as
 * it is and 0 is black: one takes a rate per second, the other a duration.
 */
#include "ui/fade/BlackScreen.h"

#include "core/host/Singleton.h"
#include "support/game/GameTest.h"
#include "ui/fade/BlackScreenPass.h"

namespace qv {
namespace {

class BlackScreenTest : public GameTest {
protected:
    float FactorAfter(int frames) {
        Step(frames);
        return ScreenPass::CombinedFactor();
    }
};

TEST_F(BlackScreenTest, TheCamerasFadeTakesARateAndStaysBlackWhileItLives) {
    const Handle<SceneObject> eye = Spawn("node Eye\n    BlackScreen");
    EXPECT_EQ(FactorAfter(1), 1);
    Global<BlackScreen>::Value()->FadeIn(0.5f);
    // 60 frames are one second, so a rate of 0.5 has come half way; as a duration it would be
    // over.
    EXPECT_NEAR(FactorAfter(60), 0.5f, 0.01f);
    Global<BlackScreen>::Value()->FadeOut(2);
    EXPECT_EQ(FactorAfter(90), 0);
    eye->Destroy();
    EXPECT_EQ(FactorAfter(1), 1);
    EXPECT_FALSE(Global<BlackScreen>::Value());
}

TEST_F(BlackScreenTest, ThePassTakesSecondsAndStaysBlackUntilStopped) {
    Spawn("node Eye\n    BlackScreenPassFeature mat=Tamrex/BlackScreen");
    const Handle<BlackScreenPass> pass = Global<BlackScreenPass>::Value();
    pass->FadeIn(0.5f);
    // 15 frames are 0.25 s, half of the 0.5 s asked for.
    EXPECT_NEAR(FactorAfter(15), 0.5f, 0.01f);
    pass->FadeOut(0.5f);
    EXPECT_EQ(FactorAfter(90), 0);
    pass->Stop();
    // No frame passes here: Stop has to act at once.
    EXPECT_EQ(FactorAfter(0), 1);

    Spawn("node Bare\n    BlackScreenPassFeature");
    Global<BlackScreenPass>::Value()->FadeOut(0.5f);
    // Without a material the pass reports a problem and leaves the picture alone.
    EXPECT_EQ(FactorAfter(60), 1);
    EXPECT_TRUE(m_pLog.TakeProblem("miss material"));
}

} // namespace
} // namespace qv
