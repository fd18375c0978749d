#include "engine/canvas/Layout.h"

#include "engine/canvas/Text.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace qv {
namespace {

using LayoutTest = EngineTest;

/// The upper left corners of the active children, in the world.
std::string Corners(const SceneObject& parent) {
    std::string corners;
    for (const auto& child : parent.Children()) {
        if (const Rect bounds = child->WorldBounds(); child->ActiveSelf())
            corners += fmt::format("{},{} ", std::lround(bounds.x), std::lround(bounds.Max().y));
    }
    return corners;
}

TEST_F(LayoutTest, PlacesTheActiveChildrenWhateverTheirPivots) {
    const std::pair<const char*, const char*> cases[] = {
        {"GridLayout cell=100,50 spacing=10 align=0,1 padding=5", "5,-5 115,-5 5,-65 "},
        {"GridLayout cell=100,50 columns=1", "100,0 100,-50 100,-100 "},
        {"GridLayout cell=50,50 rows=2 align=1,0", "200,-200 250,-200 200,-250 "},
        {"LineLayout spacing=10 align=0.5", "80,-140 110,-130 160,-120 "},
        {"LineLayout vertical=true spacing=10 align=1,1", "280,0 260,-30 240,-80 "},
        {"LineLayout vertical=true fill=true padding=10", "10,-10 10,-30 10,-70 "},
    };
    for (const auto& [layout, corners] : cases) {
        const Handle<SceneObject> box = Spawn(fmt::format(R"(
node Box size=300 pivot=top-left
    {}
    node a size=20
    node hidden size=500 active=false
    node b size=40 pivot=bottom-right
    node c size=60 anchor=left
)",
                                                          layout));
        EXPECT_EQ(Corners(*box), corners) << layout;
    }
}

TEST_F(LayoutTest, AFittedGridFollowsItsRowsAsTheyComeAndGo) {
    const Handle<SceneObject> grid = Spawn(R"(
node Grid size=300,0
    GridLayout cell=300,100 spacing=10 padding=0,5,0,5
    ContentSizeFitter height=true
    node Frame
        IgnoreLayout
    node Row active=false
)");
    EXPECT_EQ(grid->Size(), (Vec2{300, 10}));
    for (int i = 0; i < 3; ++i)
        grid->Find("Row")->Clone(grid)->SetActive(true);
    Step();
    EXPECT_EQ(grid->Size(), (Vec2{300, 330}));

    grid->Child(2)->Destroy();
    Step();
    EXPECT_EQ(grid->Size(), (Vec2{300, 220}));
}

TEST_F(LayoutTest, AChangedTextResizesTheFittersAroundItInTheSameFrame) {
    const Handle<SceneObject> pill = Spawn(R"(
node Pill size=0,60
    LineLayout padding=20,0,20,0
    ContentSizeFitter width=true
    node Label size=0,60
        Text text=金 size=40
        ContentSizeFitter width=true
)");
    Step();
    Bind<Text>(*pill, "Label")->SetText("金币不足");
    Step();
    EXPECT_NEAR(pill->Size().x, 200, 2);
    EXPECT_EQ(Bind<Text>(*pill, "Label")->FittedSize(), 40);
}

} // namespace
} // namespace qv
