/*
 * Checks the order in which drawables are listed, which of them a point hits, and how cameras
 * decide which layers appear. Each test spawns a scene from text, rebuilds the list and joins the
 * one-letter names of the entries, so that a single string shows order, absence and repetition at
 * once.
 */
#include "engine/render/DrawList.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class DrawListTest : public EngineTest {
protected:
    std::string Order() {
        std::string names;
        for (const DrawEntry& entry : m_pList.Rebuild())
            names += entry.drawable->Object().Name();
        return names;
    }

    std::string HitsAt(Vec2 world) {
        std::string names;
        for (const DrawEntry& entry : m_pList.Rebuild())
            names += entry.IsHit(world) ? entry.drawable->Object().Name() : "";
        return names;
    }

    DrawList m_pList;
};

TEST_F(DrawListTest, CanvasesAndSpritesShareOneOrder) {
    const Handle<SceneObject> root = Spawn(R"(
node root
    Canvas sortingOrder=100
    node high
        Canvas sortingOrder=1000
        node e
            Image
    node d
        SpriteRenderer sortingOrder=300
    node b
        Canvas sortingOrder=5000 overrideSorting=false
        Image
    node c
        Text
    node a
        SpriteRenderer sortingOrder=-1
    node inactive active=false
        Image
    node disabled
        Image enabled=false
)");
    EXPECT_EQ(root->Size(), (Vec2{1080, 1920}));
    // In rising order: a at -1, b and c at the root's 100, d at 300 and e at 1000. The 5000 on b
    // has no effect until overrideSorting is set, which then moves b to the end.
    EXPECT_EQ(Order(), "abcde");
    EXPECT_EQ(Bind<Drawable>(*root, "high/e")->SortingOrder(), 1000);

    Bind<Canvas>(*root, "b")->SetOverrideSorting(true);
    EXPECT_EQ(Order(), "acdeb");
}

TEST_F(DrawListTest, TapsFollowShapeMasksAndGroups) {
    const Handle<SceneObject> root = Spawn(R"(
node root
    node a size=200 angle=45
        Image raycastTarget=true
    node picture size=2000
        Image
    node flat size=200 scale=0
        Image raycastTarget=true
    node window size=100 pos=400,0
        Mask
        CanvasGroup alpha=0
        node b size=400
            Image raycastTarget=true
)");
    // A square of 200 turned by 45 degrees reaches about 141 along the axes but only 100 along the
    // diagonals, and 95,95 is 134 out.
    EXPECT_EQ(HitsAt({0, 130}), "a");
    EXPECT_EQ(HitsAt({95, 95}), "");
    // The window spans 350 to 450, so its mask cuts b off at 460 although b reaches to 600. An
    // alpha of 0 doesn't stop hits.
    EXPECT_EQ(HitsAt({440, 0}), "b");
    EXPECT_EQ(HitsAt({460, 0}), "");

    Bind<CanvasGroup>(*root, "window")->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt({440, 0}), "");
}

TEST_F(DrawListTest, ALayerShowsWhileAnyCameraSeesIt) {
    const Handle<SceneObject> root = Spawn(R"(
node root
    node ui
        Camera
    node main tag=MainCamera
        Camera
    node a
        Image
    node b layer=UI
        Image
)");
    Camera::Main()->SetCullingMask(~(1u << Scene::LayerId("UI")));
    // The ui camera still sees the layer that the main camera leaves out.
    EXPECT_EQ(Order(), "ab");
    root->Find("ui")->DestroyImmediate();
    EXPECT_EQ(Order(), "a");
}

} // namespace
} // namespace qv
