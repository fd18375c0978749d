/*
 * Spawns particle systems from short text descriptions, runs frames, and checks how many particles
 * live and where they are drawn. Positions and sizes are not read from the particles: DrawnBounds
 * has the system fill a mesh and measures its corners in the world.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Twice as wide as high, so a particle's height shows whether the picture's proportions are
    // kept.
    ParticleSystemTest() { WriteContent("dot.png", Picture(8, 4).EncodePng()); }

    static Handle<ParticleSystem> Make(const std::string& values) {
        return Spawn("node Effect\n  ParticleSystem sprites=dot " + values)->Get<ParticleSystem>();
    }

    /// Around everything that it draws, in the world.
    static Rect DrawnBounds(ParticleSystem& system) {
        Mesh mesh;
        mesh.Reset(system.Object().LocalToWorld());
        system.OnPopulateMesh(mesh);
        // Compares by one coordinate but returns whole vertices. The mesh must not be empty, so at
        // least one particle has to be alive.
        const auto xs = std::ranges::minmax(mesh.Corners(), {}, [](const Vertex& v) { return v.position.x; });
        const auto ys = std::ranges::minmax(mesh.Corners(), {}, [](const Vertex& v) { return v.position.y; });
        return Rect::Between({xs.min.position.x, ys.min.position.y}, {xs.max.position.x, ys.max.position.y});
    }
};

TEST_F(ParticleSystemTest, EmitsByBurstAndRateWithinItsRounds) {
    // With loop=true, bursts at 0, 1 and 2 seconds make 15 by 2.5. At rate=10 a particle is due
    // every 0.1 seconds, so a duration of 1.05 allows ten and ends before the one at 1.1.
    // Prewarming starts with rate times lifetime, 10 * 2 = 20, already there.
    const struct {
        const char* values;
        float seconds;
        int count;
        bool playing;
    } cases[] = {
        {"burst=5", 0.5f, 5, true},
        {"burst=5", 1.2f, 0, false},
        {"burst=5 duration=0", 0.5f, 5, true},
        {"burst=5 delay=1", 0.9f, 0, true},
        {"burst=5 delay=1", 1.1f, 5, true},
        {"burst=5 loop=true lifetime=9", 2.5f, 15, true},
        {"rate=10 duration=1.05 lifetime=9", 3, 10, true},
        {"rate=10 loop=true lifetime=9", 3.05f, 30, true},
        {"rate=10 loop=true lifetime=2 prewarm=true", 0.05f, 20, true},
        {"burst=500 max=40", 0.5f, 40, true},
    };
    for (const auto& test : cases) {
        const Handle<ParticleSystem> system = Make(test.values);
        RunFor(test.seconds);
        EXPECT_EQ(system->ParticleCount(), test.count) << test.values;
        EXPECT_EQ(system->IsPlaying(), test.playing) << test.values;
    }
}

TEST_F(ParticleSystemTest, RestartsWhenEnabledAndLeavesTheGamesRandomSourceAlone) {
    // A copy in the same state. The two draw the same next number as long as nothing drew from the
    // shared source in between.
    Random untouched = Random::Shared();
    const Handle<ParticleSystem> system = Make("burst=5 lifetime=5,9");
    RunFor(2);
    system->Object().SetActive(false);
    system->Object().SetActive(true);
    // The old particles, with at least 3 seconds left, are gone at once; the new burst waits for
    // the next frame.
    EXPECT_EQ(system->ParticleCount(), 0);
    Step();
    EXPECT_EQ(system->ParticleCount(), 5);
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndGrow) {
    const auto system =
        Make("burst=1 lifetime=2 speed=100 direction=0 spread=0 gravity=200 size=40 sizeOverLife=0:1;1:3");
    // About one second of flight: 100 along x, and 200 / 2 = 100 down. Halfway through its life
    // the particle is scaled by 2, between 1 and 3, so 40 by 20 becomes 80 by 40.
    Step(61);
    const Rect drawn = DrawnBounds(*system);
    EXPECT_LT(Distance(drawn.Center(), {100, -100}), 2);
    EXPECT_LT(Distance(drawn.Size(), {80, 40}), 0.1f);
}

TEST_F(ParticleSystemTest, WorldParticlesStayWhereTheObjectWasPlacedAfterItsActivation) {
    for (const auto& [space, x] : {std::pair{"world", 300.f}, {"local", 500.f}}) {
        const Handle<ParticleSystem> system = Make(std::string("burst=1 space=") + space);
        // The object is already active but has had no frame, so the particle must be born here and
        // not at the place of activation.
        system->Object().SetPosition({300, 0});
        Step();
        system->Object().SetPosition({500, 0});
        Step();
        EXPECT_FLOAT_EQ(DrawnBounds(*system).Center().x, x) << space;
    }
}

} // namespace
} // namespace qv
