/*
 * Checks circle casts and contact reports against scenes whose geometry can be worked out by hand.
 * Casts answer at once from the current transforms, so those tests step no frames. Contacts are
 * found during frames and reported to ContactLog listeners, which collect the names of what they
 * touched.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/KinematicBody.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class ContactLog final : public Component, public IContactListener {
public:
    void OnContactEnter(Collider& other) override {
        names += other.Object().Name() + " ";
        // Runs after the name is noted, so a reaction that throws does not lose it.
        reaction(other);
    }

    std::string names;
    Delegate<void(Collider&)> reaction;
};

class PhysicsTest : public EngineTest {
protected:
    /// Straight down from far above.
    static std::optional<CastHit> Drop(float x, uint32_t mask = Physics::kAllLayers) {
        // The direction is not of unit length, yet distances come out in world units. The cast
        // ends at y = -1000.
        return Physics::CircleCast({x, 1000}, 10, {0, -5}, 2000, mask);
    }
};

TEST_F(PhysicsTest, CastFindsTheNearestEnabledColliderOfItsLayers) {
    const auto far = Spawn("node Far\n  BoxCollider size=100");
    const auto near = Spawn("node Near pos=0,300 layer=machine\n  CircleCollider radius=40");
    // The top of Near is at 300 + 40 = 340. The moving circle, of radius 10, stops with its centre
    // at 350, so it travelled 1000 - 350 = 650; the point is the place of contact, not that
    // centre.
    const CastHit hit = Drop(0).value();
    EXPECT_EQ(&hit.collider->Object(), near.Get());
    EXPECT_LT(Distance(hit.point, {0, 340}), 1e-2f);
    EXPECT_NEAR(hit.distance, 650, 1e-2f);

    EXPECT_EQ(Drop(0, ~Physics::MaskOf(Scene::LayerId("machine"))).value().collider->Object().Name(), "Far");
    near->SetActive(false);
    EXPECT_EQ(Drop(0).value().collider->Object().Name(), "Far");
    // Far reaches 50 to the side and the circle adds 10, so 59 touches and 61 misses.
    EXPECT_TRUE(Drop(59));
    EXPECT_FALSE(Drop(61));
    // The circle would meet Far with its centre at 60, after 940 units; 930 is too short.
    EXPECT_FALSE(Physics::CircleCast({0, 1000}, 10, {0, -1}, 930));
}

TEST_F(PhysicsTest, CastThatStartsInsideHitsAtItsOrigin) {
    Spawn("node Rock pos=0,1000\n  CircleCollider");
    const CastHit hit = Drop(0).value();
    EXPECT_EQ(hit.point, (Vec2{0, 1000}));
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(PhysicsTest, ShapesFollowMirroringScaleAndTurnsAtOnce) {
    const auto wedge = Spawn("node Wedge\n  PolygonCollider points=100,0;200,0;200,50;100,50");
    EXPECT_NEAR(Drop(150).value().point.y, 50, 1e-2f);
    // Half a turn about y mirrors the shape to x from -200 to -100.
    wedge->SetLocalAngles({0, 180, 0});
    EXPECT_FALSE(Drop(150));
    EXPECT_NEAR(Drop(-150).value().point.y, 50, 1e-2f);
    wedge->SetLocalAngles({0, 0, 90});
    // Scale applies before the turn: the corner (200, 50) becomes (400, 50) and then (-50, 400),
    // so the top is at 400.
    wedge->SetLocalScale({2, 1, 1});
    EXPECT_NEAR(Drop(-25).value().point.y, 400, 1e-2f);
    // Without any extent there is nothing to hit.
    wedge->SetLocalScale(0);
    EXPECT_FALSE(Drop(0));
}

TEST_F(PhysicsTest, PolygonWithoutPointsTakesTheSpriteOrElseTheRectangle) {
    WriteContent("gem.png", Picture(80, 60).EncodePng());
    // The sprite is 60 high, so its top is at 30; the object's own size of 500 would put it at
    // 250.
    Spawn("node Gem size=500\n  SpriteRenderer sprite=gem")->Add<PolygonCollider>();
    Spawn("node Plain pos=900,0 size=40,200 pivot=bottom")->Add<PolygonCollider>();
    EXPECT_NEAR(Drop(0).value().point.y, 30, 1e-2f);
    EXPECT_NEAR(Drop(900).value().point.y, 200, 1e-2f);
}

TEST_F(PhysicsTest, BothSidesHearOfEachTouchOnceAndNotWhileTheBodySleeps) {
    const auto hook = Spawn("node Hook\n  KinematicBody\n  node Claw\n    CircleCollider radius=10");
    const auto rock = Spawn("node Rock pos=0,-100\n  BoxCollider size=100");
    // Overlaps Rock by 10, but neither belongs to a kinematic body, so Rock must not hear of it.
    Spawn("node Wall pos=0,-190\n  BoxCollider size=100");
    const auto hookLog = hook->Add<ContactLog>();
    const auto rockLog = rock->Add<ContactLog>();
    const auto moveTo = [&](Vec2 position) {
        hook->SetPosition(position);
        Step(3);
    };
    // Rock's corner (50, -50) is 8 away on both axes, about 11.3 in all and more than the claw's
    // radius of 10.
    moveTo({58, -42});
    EXPECT_EQ(hookLog->names, "") << "only their bounds overlap";
    moveTo({0, -45});
    // Deeper into the same touch, which must not be reported again.
    moveTo({0, -60});
    EXPECT_EQ(hookLog->names, "Rock ");
    EXPECT_EQ(rockLog->names, "Claw ");

    moveTo({0, 0});
    hook->Get<KinematicBody>()->Sleep();
    // The touch begins while the body sleeps, and is reported once it wakes.
    moveTo({0, -45});
    EXPECT_EQ(hookLog->names, "Rock ");
    hook->Get<KinematicBody>()->WakeUp();
    Step();
    EXPECT_EQ(hookLog->names, "Rock Rock ");
}

TEST_F(PhysicsTest, ListenerMayDestroyWhatItTouchesAndFail) {
    const auto log = Spawn("node Machine\n  KinematicBody\n  BoxCollider size=500")->Add<ContactLog>();
    const auto first = Spawn("node First pos=-100,0\n  CircleCollider");
    const auto second = Spawn("node Second pos=100,0\n  CircleCollider");
    // Both circles touch the box in the same frame. The first report removes both, so the one
    // still due for Second must be dropped although the listener also throws.
    log->reaction = [&](Collider&) {
        first->DestroyImmediate();
        second->SetActive(false);
        throw std::runtime_error("broken listener");
    };
    Step(2);
    EXPECT_EQ(log->names, "First ");
    EXPECT_TRUE(m_pLog.TakeProblem("broken listener"));
}

} // namespace
} // namespace qv
