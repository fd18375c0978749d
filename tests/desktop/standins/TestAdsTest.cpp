#include "desktop/standins/TestAds.h"

#include "engine/base/Screen.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <thread>

namespace qv {
namespace {

struct Recorder final : IAdListener {
    void OnNotice(const AdNotice& notice) override {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        if (notice.what == EAdNotice::Closed)
            closes += fmt::format("{}:{} ", notice.info.rewardCustomData, notice.isReward);
    }

    std::thread::id mainThread = std::this_thread::get_id();
    std::string closes;
};

class TestAdsTest : public EngineTest {
protected:
    TestAdsTest() {
        BootWithBuiltContent();
        m_pAds = std::make_unique<TestAds>();
        m_pAds->Init("app", "key", m_pRecorder);
        m_pAds->SetListener(EAdKind::Rewarded, m_pRecorder);
        // A bare button: the button part needs the game's components.
        m_pButton =
            Spawn("node Canvas from=parts/canvas\n    node Ok size=380,136\n        Image sprite=ui/button_green\n"
                  "        Button")
                ->Find("Ok");
        m_pButton->Get<Button>()->onClick.Add([this] { ++m_nClicks; });
    }

    void Load(EAdKind kind, const AdExtras& extras = {}) {
        m_pAds->Load(kind, "id", extras);
        ASSERT_TRUE(StepUntil([&] { return m_pAds->IsReady(kind, "id"); }));
    }

    std::shared_ptr<Recorder> m_pRecorder = std::make_shared<Recorder>();
    std::unique_ptr<TestAds> m_pAds;
    Handle<SceneObject> m_pButton;
    int m_nClicks = 0;
};

TEST_F(TestAdsTest, VideosBlockTapsPlayInTurnAndReturnTheDataOfTheirOwnLoads) {
    for (const char* data : {"first", "second"}) {
        Load(EAdKind::Rewarded, {{AdSdk::kCustomData, data}});
        m_pAds->Show(EAdKind::Rewarded, "id");
        m_pAds->Script(ETestAdOutcome::ClosedEarly);
    }
    Tap(m_pButton);
    EXPECT_EQ(m_nClicks, 0);

    EXPECT_TRUE(StepUntil([&] { return !m_pAds->IsPlaying(); }, 2 * TestAds::kVideoSeconds));
    EXPECT_EQ(m_pRecorder->closes, "first:true second:false ");
    Tap(m_pButton);
    EXPECT_EQ(m_nClicks, 1);
}

TEST_F(TestAdsTest, TheNativePanelKeepsToTheBottomOfATallScreenAndYieldsToAButton) {
    Screen::SetSize(540, 1260);
    Load(EAdKind::Native);
    m_pAds->RenderNative("id", {.parent = {{0, 853, 540, 406}}});
    RunFor(0.5f);
    const Handle<SceneObject> panel = Scene::Find("TestAds/Native");
    EXPECT_LE(panel->WorldBounds().Max().y - Screen::CanvasRect().y, 620);
    EXPECT_EQ(panel->Get<CanvasGroup>()->Alpha(), 1);

    m_pButton->SetPosition(panel->WorldBounds().Center());
    Tap(m_pButton);
    EXPECT_EQ(m_nClicks, 1);
    RunFor(0.5f);
    EXPECT_EQ(panel->Get<CanvasGroup>()->Alpha(), 0);
}

} // namespace
} // namespace qv
