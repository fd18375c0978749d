/*
 * Tests the helpers for scene objects: switching, finding and clearing children, the flight of a
 * picture to its target, and the joints of a Bezier spline. Scenes are built from short text
 * descriptions, and the flight is followed by running the engine for measured times.
 */
#include "core/scene/TransformUtil.h"
#include "core/scene/BezierSpline.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

using SceneHelpers = EngineTest;

// One mark per child in order: its name if active, a dash if not.
std::string ShownChildren(const SceneObject& parent) {
    std::string names;
    for (const auto& child : parent.Children())
        names += child->ActiveSelf() ? child->Name() : "-";
    return names;
}

TEST_F(SceneHelpers, ChildrenAreSwitchedFoundAndCleared) {
    const auto root = Spawn("node root\n node a\n node b\n  node c\n node c\n node b");
    // Two numbers are a first and last index, both included; the single number below is a count
    // from the start.
    TransformUtil::SetChildActive(*root, 1, 2);
    EXPECT_EQ(ShownChildren(*root), "-bc-");
    TransformUtil::SetChildActive(*root, 1);
    EXPECT_EQ(ShownChildren(*root), "a---");
    // Both children of that name are switched on, and the last of them is returned.
    EXPECT_TRUE(TransformUtil::SetChildActiveExceptOne(root, "b") == root->Child(3));
    EXPECT_EQ(ShownChildren(*root), "-b-b");

    // The search goes into a child before its next sibling, so it finds the c under b ahead of the
    // root's own c.
    EXPECT_EQ(TransformUtil::GetTransformPath(*root, *TransformUtil::Search(*root, "c")), "b/c");
    TransformUtil::ClearChilds(*root);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(SceneHelpers, AFlyingPictureWaitsSwellsAndArrivesInItsFixedTime) {
    const auto icon = SceneObject::Create("icon");
    int arrivals = 0;
    TransformUtil::FlyImgTween(icon, {300, 800}, 0.2f, 0, 0.1f, [&] { ++arrivals; });
    RunFor(0.6f);
    EXPECT_EQ(icon->Position(), Vec3{});
    EXPECT_EQ(icon->LocalScale().x, 1.5f);
    // Now at 1.55 seconds; the next run ends at 1.65, so the arrival must fall between the two.
    RunFor(0.95f);
    EXPECT_EQ(arrivals, 0);
    RunFor(0.1f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(icon->Position(), (Vec3{300, 800}));
    EXPECT_EQ(icon->LocalScale().x, 0.8f);
}

TEST_F(SceneHelpers, ASplinesJointsKeepTheirModes) {
    const auto spline = Spawn("node a pos=10,0")->Add<BezierSpline>();
    spline->AddCurve();
    spline->SetControlPointMode(3, BezierControlPointMode::Aligned);
    // Point 3, at (4, 0), joins the two curves. Aligned turns point 4 to the opposite side but
    // keeps its own distance of 1, giving (4, 1); Mirrored takes over the distance 5 as well,
    // giving (4, 5).
    spline->SetControlPoint(2, {4, -5});
    EXPECT_EQ(spline->GetControlPoint(4), (Vec3{4, 1}));
    spline->SetControlPointMode(3, BezierControlPointMode::Mirrored);
    EXPECT_EQ(spline->GetControlPoint(4), (Vec3{4, 5}));
    // The position along the spline is clamped to 1, and the result includes the node's offset: 10
    // + 7 = 17.
    EXPECT_EQ(spline->GetPoint(2), (Vec3{17, 0}));
    EXPECT_EQ(spline->GetDirection(0.5f), (Vec3{0, 1}));

    spline->SetLoop(true);
    // In a loop the first and last points are one, so moving point 6 moves the start too.
    spline->SetControlPoint(6, {0, 9});
    EXPECT_EQ(spline->GetPoint(0), spline->GetPoint(1));
}

} // namespace
} // namespace qv
