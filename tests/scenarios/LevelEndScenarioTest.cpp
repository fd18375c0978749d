/*
 * Plays level 1005 to its end and checks how the gold gathered on the map becomes the player's
 * balance. Each test starts with the doubling offer certain to appear, collects gold straight
 * through the map rather than by throwing the hook, and then presses the next-level button or
 * calls its handler. The collected gold stays with the map until the level ends, so the tests
 * compare it with the balance before and after. ExpectNextLevelWith closes most of them by
 * checking the exact total and the move to level 1006.
 */
#include "cash/net/GameCashConfigs.h"
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/TestAds.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/level/LevelTargetView.h"
#include "progression/redpacket/RedpacketModule.h"
#include "scenarios/Scenario.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/GoldDoubleUIPanel.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kLevel = 1005;

/// A player at the start of the first level that can offer to double its gold.
class LevelEndScenario : public Scenario {
protected:
    // With a chance of 1 the offer does not depend on luck. A test that wants no offer sets the
    // chance to 0 itself.
    LevelEndScenario() {
        EnterLevel(kLevel);
        Play("run 1");
        SetOfferChance(1);
        // The red packet of a completed level would cover the board.
        GameApp::GetModule<RedpacketModule>()->OnExitGame();
    }

    static void SetOfferChance(float chance) { GameConfiguration::Instance().DOUBLEGOLD_PROBABLITY = chance; }
    static std::shared_ptr<LevelMap> Map() { return LevelSceneManager::Instance()->GetLevelMap(kLevel); }
    // Items without an owner are dropped, because the callers hand Owner() to the map or look up
    // components through it.
    static std::vector<Handle<BuriedItem>> Items() {
        auto items = Scene::Find("Canvas")->GetAllInChildren<BuriedItem>();
        std::erase_if(items, [](const Handle<BuriedItem>& item) { return !item->Owner(); });
        return items;
    }
    static LevelTargetView& View() { return *PanelManager::MainPanel()->Object().GetInChildren<LevelTargetView>(); }

    /// Takes gold out of the ground until the target is met, and gives how much.
    static int MeetTarget() {
        // IsCompleted is asked again for each item, so collecting stops at the first one that
        // meets the target. The result can therefore lie above the target, and the tests use the
        // returned sum rather than GoldTarget().
        for (const Handle<BuriedItem>& item : Items()) {
            if (!Map()->IsCompleted() && item->OwnerComponent<ActorBuriedComponent>()->GetBuryGold() > 0)
                Map()->OnCollectBuryItem(item->Owner(), {});
        }
        return Map()->GetCollectGold();
    }

    void OpenOffer() { Play("tap GoBtn/yes\nuntil GoldDoubleUIPanel\nrun 0.6"); }

    // The balance is compared exactly, so a second payment fails here just as a missing one does.
    // It relies on the player having had no gold before.
    void ExpectNextLevelWith(int gold) {
        Play("run 10");
        EXPECT_EQ(GameState::Instance().Gold(), gold);
        EXPECT_EQ(GameState::Instance().MapLevel(), kLevel + 1);
    }
};

TEST_F(LevelEndScenario, TheBoardCountsTheGoldThenPaysItOnceAndClaimsThatLevelsExperience) {
    SetOfferChance(0);
    const int target = Map()->GoldTarget();
    const float shownAt = View().Object().Position().x;
    // With nothing collected the board shows the target itself. Neither the tap on the inactive
    // button nor the direct call after it may end the level.
    Play(fmt::format("expect targetView/grid/gold/Text {}\ntap GoBtn/no", target));
    View().NextLevelClick();
    Play("run 3");
    EXPECT_EQ(GameState::Instance().MapLevel(), kLevel);

    const int gold = MeetTarget();
    // Collecting alone pays nothing; the balance moves only when the level ends.
    EXPECT_EQ(GameState::Instance().Gold(), 0);
    // The board now shows the collected sum. The second tap on the active button must not pay it
    // again.
    Play(fmt::format("expect targetView/grid/gold/Text {}\nuntil duigou 0.1\ntap GoBtn/yes\ntap GoBtn/yes", gold));
    ExpectNextLevelWith(gold);

    const auto level = ConfigManager::Get<LevelConfigLoader>()->GetCfg(kLevel);
    // The experience must be that of level 1005, although the player already stands on 1006 by
    // now.
    EXPECT_EQ(Services().FindAccount(1)->totalTickets, level->level_exp);
    EXPECT_NEAR(View().Object().Position().x, shownAt, 0.01);
    EXPECT_TRUE(Shows("GoBtn/no"));
}

TEST_F(LevelEndScenario, AVideoDoublesTheGoldOnce) {
    const int gold = MeetTarget();
    View().NextLevelClick();
    // This press would draw no offer, and comes while the first one's is loading.
    SetOfferChance(0);
    View().NextLevelClick();
    Play(fmt::format("until GoldDoubleUIPanel\nrun 0.6\nexpect View/Bg/MainText {}", gold));

    // The handle is kept because the panel is gone when the late answers arrive. A second video
    // success and a cancel must both change nothing: 100 gold has to end as 200, not as 300 or
    // 400.
    const auto offer = PanelManager::GetPanel<GoldDoubleUIPanel>();
    Play("tap DoubleButton\ngone GoldDoubleUIPanel");
    offer->WatchADCallback(AdResultCode::AD_RESULT_SUCCEED, 0, 0, 0);
    offer->OnClickCancel();
    ExpectNextLevelWith(2 * gold);
}

TEST_F(LevelEndScenario, AFailedVideoLeavesTheOfferToBeDeclined) {
    StandIns::Ads().FailLoads(EAdKind::Rewarded);
    const int gold = MeetTarget();
    OpenOffer();
    Play("tap DoubleButton\nuntil OkButton2\nrun 0.6\ntap OkButton2\ngone Dialog");
    // The failed video has neither paid nor ended the level, so declining afterwards still brings
    // the plain sum.
    EXPECT_EQ(GameState::Instance().Gold(), 0);

    Play("tap View/Bg/Buttons/CancelButton");
    ExpectNextLevelWith(gold);
}

TEST_F(LevelEndScenario, AnOfferThatIsClosedUnansweredCanBeAskedForAgain) {
    const int gold = MeetTarget();
    OpenOffer();
    // Closing the panel directly gives neither answer, so the level must stay open for a second
    // press.
    PanelManager::ClosePanel<GoldDoubleUIPanel>();
    Play("gone GoldDoubleUIPanel");
    OpenOffer();
    Play("tap View/Bg/Buttons/CancelButton");
    ExpectNextLevelWith(gold);
}

TEST_F(LevelEndScenario, AnEmptiedLevelEndsByItselfAndWithoutAdsMakesNoOffer) {
    // The offer's chance is still 1 here, so only this switch keeps the offer away.
    GameCashConfigs::Instance().All_AD_Show = false;
    const int gold = MeetTarget();
    // Blowing up what is left empties the map without adding gold. The press that follows must not
    // pay a second time.
    for (const Handle<BuriedItem>& item : Items())
        Map()->OnBlowUphBuridItem(item->Owner());
    View().NextLevelClick();
    ExpectNextLevelWith(gold);
}

TEST_F(LevelEndScenario, TheHandPointsAfterAWaitAndTheButtonWaitsForTheHook) {
    MeetTarget();
    // The hand has to appear between 3.8 and 4.2 seconds. The tap on the title below starts that
    // wait afresh, so the same two bounds are checked again.
    Play("run 3.8");
    EXPECT_FALSE(Shows("GoBtn/hand"));
    Play("until GoBtn/hand 0.4");

    Play("tap targetView/title\nrun 3.8");
    EXPECT_FALSE(Shows("GoBtn/hand"));
    Play("until GoBtn/hand 0.4");

    // This tap throws the hook. While it is out the button must not open the offer, even though
    // the target is met and the chance is 1.
    Game().Tap(Camera::MainView().WorldToScreen({0, -200}));
    Play("tap GoBtn/yes\nrun 0.5");
    EXPECT_FALSE(Shows("GoldDoubleUIPanel"));
}

} // namespace
} // namespace qv
