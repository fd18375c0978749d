/*
 * Checks three small display parts on spawned objects: a badge's text, the mesh of a drawn ring,
 * and the fitting of a camera and particles to the screen. Each case sets its input, then reads
 * the resulting component or mesh directly.
 */
#include "engine/base/Screen.h"
#include "engine/canvas/Text.h"
#include "engine/render/Mesh.h"
#include "support/game/GameTest.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/DrawSquald.h"
#include "ui/widgets/ScreenFit.h"

namespace qv {
namespace {

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, ABadgeShowsZeroOnlyWhenAskedTo) {
    for (const auto& [values, zero] : {std::pair{"", ""}, {"showZeroMark=true", "0"}}) {
        // The written 9 must be replaced even before a value is set.
        const auto dot = Spawn("node Dot\n    Badge " + std::string(values) + "\n    node Count\n        Text text=9");
        EXPECT_EQ(dot->GetInChildren<Text>()->GetText(), zero);
        dot->Get<Badge>()->SetValue(12);
        EXPECT_EQ(dot->GetInChildren<Text>()->GetText(), "12");
    }
}

TEST_F(WidgetsTest, ARingLiesBetweenItsRadiiAndASliverDrawsNothing) {
    const auto ring = Spawn("node Ring size=100\n    DrawSquald fill=false fillAmount=1")->Get<DrawSquald>();
    Mesh mesh;
    ring->OnPopulateMesh(mesh);
    // 360 segments of two triangles each.
    EXPECT_EQ(mesh.Corners().size(), 360u * 6);
    // Accepts lengths of about 45 or 50 only, the inner and the outer radius.
    for (const Vertex& corner : mesh.Corners())
        ASSERT_NEAR(std::abs(corner.position.Length() - 47.5f), 2.5f, 0.01f);

    mesh.Reset();
    ring->SetFillAmount(0.005f);
    ring->OnPopulateMesh(mesh);
    EXPECT_TRUE(mesh.Corners().empty());
}

TEST_F(WidgetsTest, TheViewportAndParticlesFitTheScreensShape) {
    const struct {
        int width, height;
        std::string mode;
        Rect viewport;
        float particleScale;
    } cases[] = {
        {2160, 1920, "both", {0.25f, 0, 0.5f, 1}, 2},
        {2160, 1920, "width", {0, 0, 1, 1}, 2},
        {540, 1920, "width", {0, 0.25f, 1, 0.5f}, 1},
        {540, 1920, "height", {0, 0, 1, 1}, 1},
    };
    for (const auto& [width, height, mode, viewport, particleScale] : cases) {
        Screen::SetSize(width, height);
        const auto eye = Spawn("node Eye\n    Camera\n    UIParticleScale\n    ScreenAspectFit fitMode=" + mode +
                               "\n    node Sparks scale=2 active=false\n        ParticleSystem sprites=fx/spark");
        Step();
        eye->Get<ScreenAspectFit>()->FitScreen();
        EXPECT_EQ(eye->Get<Camera>()->Viewport(), viewport) << width << mode;
        EXPECT_EQ(eye->Child(0)->LocalScale().x, particleScale);
    }
}

} // namespace
} // namespace qv
