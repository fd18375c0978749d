/*
 * Plays level 1006 by taps and checks the props of the HUD, the video that grants one, the
 * balances and the reports of the withdrawal buttons. SetUp enters the level; a test then sets its
 * stock of props directly in GameState, taps the buttons and compares the labels with the state of
 * the game and the machine. Throws follow the machine's states: AwaitState steps the game until
 * the hook is on its way up or at rest again.
 */
#include "cash/account/GameCashState.h"
#include "core/host/Singleton.h"
#include "data/state/GameState.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/TestAds.h"
#include "engine/render/Camera.h"
#include "events/AnalyticsEvents.h"
#include "events/CashEvents.h"
#include "events/GuideEvents.h"
#include "events/MachineEvents.h"
#include "gameplay/hud/MainUIPanel.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/machine/DamageUIPanel.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/machine/RopeController.h"
#include "scenarios/Scenario.h"
#include "support/host/EventRecorder.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

/// Level 1006 has a small nugget straight under the hook, and a fossil out to the left.
class HudScenario : public Scenario {
protected:
    static constexpr int kLevel = 1006;
    static constexpr Vec2 kFossil{-390, -380};

    void SetUp() override { EnterLevel(kLevel); }

    static GameState& State() { return GameState::Instance(); }
    // Dereferenced without a check, as is Map, so both need the level that SetUp enters.
    static MachineController& Machine() { return *Global<MachineController>::Value(); }
    static LevelMap& Map() { return *LevelSceneManager::Instance()->GetLevelMap(kLevel); }
    static std::string TextAt(std::string_view path) { return Playtest::Require(path)[0]->Get<Text>()->GetText(); }
    static size_t Badges() { return Playtest::FindAll("itemCD/item").size(); }

    // Game().Tap takes a point on the screen, so the point in the level goes through the main
    // camera first.
    void TapGround(Vec2 point) { Game().Tap(Camera::MainView().WorldToScreen(point)); }

    void AwaitState(EMachineState state) {
        // A failed ASSERT leaves just this helper; the test's body goes on after it.
        ASSERT_TRUE(Game().StepUntil([state] { return Machine().State() == state; }, 30));
    }
};

TEST_F(HudScenario, AMissileIsPaidForOnlyWhenItBlowsUpACatch) {
    State().SetDetonatorNum(2);
    const int items = Map().GetActorNums();
    // The hook holds nothing yet, so this press must cost no missile.
    Play("tap UseBtn1\nrun 3");
    EXPECT_EQ(TextAt("num1"), "2");

    // Without the aim a throw follows the swing of the rope, so the tap waits until it hangs
    // almost straight down, over the nugget.
    ASSERT_TRUE(Game().StepUntil([] { return std::abs(Machine().Rope()->GetRotationAngle()) < 1; }, 10));
    TapGround({0, -200});
    AwaitState(EMachineState::E_MACHINE_STATE_WORK_UP);
    // Two presses during one pull must cost one missile, and not before it hits: the count still
    // reads 2 here and 1 once the hook is back.
    Play("tap UseBtn1\ntap UseBtn1");
    EXPECT_EQ(TextAt("num1"), "2");
    AwaitState(EMachineState::E_MACHINE_STATE_IDLE);
    EXPECT_EQ(TextAt("num1"), "1");
    EXPECT_EQ(State().UseMissleTimes(), 1);
    EXPECT_EQ(Map().GetActorNums(), items - 1);
    // The blown-up catch leaves the map without paying.
    EXPECT_EQ(Map().GetCollectGold(), 0);
}

TEST_F(HudScenario, PotionsAddUpTheirTimeButNotTheirForce) {
    State().SetMedicineNum(2);
    // A potion lasts 60 s. After 40 whole seconds 20 are left, and the second one adds its 60 to
    // make 80, shown as 01:20 on the same badge.
    Play("tap UseBtn2\nrun 40.5");
    EXPECT_EQ(TextAt("itemcd_txt"), "00:20");
    Play("tap UseBtn2\nrun 0.5");
    EXPECT_EQ(Badges(), 1u);
    EXPECT_EQ(TextAt("itemcd_txt"), "01:20");
    // 12 is the force of a single potion, so the second adds none.
    EXPECT_EQ(State().MachineAdditionalForceValue(), 12);
    EXPECT_FALSE(Shows("UseBtn2"));

    Play("gone itemCD/item 81");
    EXPECT_EQ(State().MachineAdditionalForceValue(), 0);
    EXPECT_EQ(State().UseStrengthTimes(), 2);
}

TEST_F(HudScenario, TheAimThrowsAtTheFingerUntilItsTimeIsUp) {
    State().SetLockPosPropNum(3);
    Play("tap UseBtn3\ntap UseBtn3\nrun 0.5");
    // Both presses are paid for, 3 down to 1, yet the time reads one minute: unlike the potion's,
    // it does not add up.
    EXPECT_EQ(TextAt("itemcd_txt"), "01:00");

    Play("run 2");
    TapGround(kFossil);
    AwaitState(EMachineState::E_MACHINE_STATE_WORK_UP);
    // The hook hangs along the rope's own downward axis, so minus Up is compared with the unit
    // vector to the fossil. A gap of 0.02 between unit vectors is about one degree.
    const Vec2 towardsFossil = (kFossil - Machine().Rope()->Object().Position().XY()).Normalized();
    EXPECT_LT(Distance(-Machine().Rope()->Object().Up(), towardsFossil), 0.02f);
    Play("tap UseBtn3");
    EXPECT_EQ(TextAt("num3"), "1") << "it cannot be used while the hook is out";

    Play("gone itemCD/item 60");
    EXPECT_FALSE(Machine().IsLockPosPropGrap());
    EXPECT_FALSE(Machine().Rope()->IsPause());
}

TEST_F(HudScenario, APropIsGrantedOnlyOnceAVideoHasPlayed) {
    State().SetMedicineNum(0);
    const EventRecorder<GuideButtonClickEvent> taps;
    // One load fails, so the first attempt grants nothing, while the second tap on the button
    // below gets its video.
    StandIns::Ads().FailLoads(EAdKind::Rewarded, 1);
    Play("tap yaoshui\nuntil OkButton2\nrun 1\ntap OkButton2\nrun 10");
    EXPECT_EQ(State().MedicineNum(), 0);
    EXPECT_EQ(taps.Last().btnname, "yaoshui");

    Play("tap yaoshui\nuntil CongraUIPanel\nrun 1");
    EXPECT_EQ(State().MedicineNum(), 1);
    // The reward screen can use the potion at once, which takes the stock from 1 back to 0 and
    // starts its force.
    Play("tap UseButton\ngone CongraUIPanel\nrun 2");
    EXPECT_EQ(State().MedicineNum(), 0);
    EXPECT_EQ(State().MachineAdditionalForceValue(), 12);
}

TEST_F(HudScenario, CountDownsStandStillUnderAnotherScreenOrTheGuidesHold) {
    State().SetMedicineNum(1);
    Play("tap UseBtn2");
    PanelManager::OpenPanel<DamageUIPanel>();
    Play("run 5.5");
    EXPECT_FALSE(State().MachineIsWork());
    EXPECT_EQ(TextAt("itemcd_txt"), "01:00");

    PanelManager::ClosePanel<DamageUIPanel>();
    ASSERT_TRUE(Game().StepUntil([] { return TextAt("itemcd_txt") == "00:59"; }, 10));
    // A hold on another item's id leaves the potion running, from 00:59 to 00:58. The hold on 4002
    // then stops it; without that, 5 s more would show.
    Events<ItemCDCoolTimeChangeEvent>::Fire({.itemid = 4003, .flag = true});
    Play("run 1.5");
    Events<ItemCDCoolTimeChangeEvent>::Fire({.itemid = 4002, .flag = true});
    Play("run 5");
    EXPECT_EQ(TextAt("itemcd_txt"), "00:58");
}

TEST_F(HudScenario, ThePotionsForceEndsWithTheHud) {
    State().SetMedicineNum(1);
    Play("tap UseBtn2");
    // The potion has most of its minute left, so the force must end with the panel and not with
    // the countdown.
    PanelManager::DestroyPanel<MainUIPanel>();
    Play("run 2");
    EXPECT_EQ(State().MachineAdditionalForceValue(), 0);
}

TEST_F(HudScenario, BalancesComeToRestOnTheLatestValue) {
    // The small amount follows 0.3 s after the large one, so a label still moving towards the
    // first value must turn to the newer one.
    for (const int amount : {12345, 7}) {
        State().AddGold(amount);
        GameCashState::Instance().AddCashPoint(amount);
        Events<DataCashPointChangeEvent>::Fire();
        Play("run 0.3");
    }
    Play("run 1");
    EXPECT_EQ(TextAt("goldtext"), std::to_string(State().Gold()));
    EXPECT_EQ(TextAt("redvalue"), std::to_string(GameCashState::Instance().CashPoint()));
    EXPECT_EQ(TextAt("depthValue"), "60米");
}

TEST_F(HudScenario, EachWithdrawalButtonReportsItsOwnPage) {
    const EventRecorder<ClickPageEvent> pages;
    for (const auto& [button, page] : {std::pair{"withdrawBtn", "红包提现界面"}, {"recoveryBtn", "金币提现界面"}}) {
        Game().Tap(button);
        EXPECT_EQ(pages.Last().location, page);
        Play("run 1");
        // Closes what the button opened, so that the next one can be reached on the HUD.
        PanelManager::CloseOtherPanel("MainUIPanel");
        Play("run 3");
    }
}

} // namespace
} // namespace qv
