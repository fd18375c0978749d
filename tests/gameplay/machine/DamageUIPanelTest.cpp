/*
 * Checks the panel that opens when a throw finds no energy. Closing it leaves the machine empty,
 * while a watched video refills it and repeats the throw that was refused. The tests call the
 * video's callback directly where they need a failure or a late second answer.
 */
#include "gameplay/machine/DamageUIPanel.h"

#include "cash/net/GameCashConfigs.h"
#include "engine/scene/Scene.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "support/game/MachineTest.h"
#include "support/host/EventRecorder.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

class DamageUIPanelTest : public MachineTest {
protected:
    DamageUIPanelTest() { GameCashConfigs::Instance().All_AD_Show = false; }

    // The throw is refused for lack of energy, and the 0.7 seconds let the panel open before it is
    // looked up.
    Handle<DamageUIPanel> RunOutAt(float angle) {
        SetEnergy(0);
        ThrowAt(angle);
        RunFor(0.7f);
        EXPECT_FALSE(Machine().IsWorking());
        return Scene::FindComponent<DamageUIPanel>();
    }
};

TEST_F(DamageUIPanelTest, AnyEnergyAtAllStillThrows) {
    PlaceAlong(kLargeGold, 0, 800);
    SetEnergy(0.1f);
    ThrowAt(0);
    EXPECT_TRUE(Machine().IsWorking());
}

TEST_F(DamageUIPanelTest, ARepairContinuesTheLatestThrowOnce) {
    EventRecorder<MachineFixNoticeEvent> notices;
    PlaceAlong(kRock, -30, 700);
    const Handle<BuriedItem> gold = PlaceAlong(kLargeGold, 20, 800);
    Tap(&RunOutAt(-30)->Manifest.btnCloseButton->Object());
    RunFor(0.7f);
    EXPECT_EQ(State().MachineHP(), 0);

    // The rock at -30 was given up with the first panel, so the repair must throw at 20 and catch
    // the gold.
    const Handle<DamageUIPanel> screen = RunOutAt(20);
    EXPECT_EQ(notices.Count(), 2);
    Tap(&screen->Manifest.btnShowAdButton->Object());
    EXPECT_GT(State().MachineHP(), 0);
    ASSERT_TRUE(UntilPulling());
    EXPECT_EQ(Machine().Hook()->HoldBuriedItem(), gold);
    EXPECT_NEAR(Rope().GetRotationAngle(), 20, 0.01);

    ASSERT_TRUE(UntilIdle());
    // A second success from the same video must not start another throw.
    screen->WatchAdCallback(AdResultCode::AD_RESULT_SUCCEED, 0, 0, 0);
    EXPECT_FALSE(Machine().IsWorking());
}

TEST_F(DamageUIPanelTest, AFailedVideoRepairsNothing) {
    RunOutAt(0)->WatchAdCallback(AdResultCode::AD_RESULT_SS_FAIL, 0, 0, 0);
    RunFor(0.7f);
    // The panel stays open after a failure, so the player can still choose.
    EXPECT_TRUE(PanelManager::IsOpen("DamageUIPanel"));
    EXPECT_EQ(State().MachineHP(), 0);
    EXPECT_FALSE(Machine().IsWorking());
}

} // namespace
} // namespace qv
