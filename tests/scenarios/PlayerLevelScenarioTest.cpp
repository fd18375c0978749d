/*
 * Raises the player's level by setting the experience directly, then checks the level-up screen,
 * its plain and doubled rewards, and the level screen. Reach takes the needed total from the level
 * table and waits for the level-up screen to open. The payout tests then double-tap a button and
 * let ConfirmReward name the source of the packet, while the recorded server requests show which
 * way the payment went. The last test starts without that setup and reaches its first level-up by
 * autoplay.
 */
#include "core/host/GameApp.h"
#include "data/tables/ConfigManager.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/TestAds.h"
#include "events/CashEvents.h"
#include "playtest/Autoplay.h"
#include "progression/level/MainLevelUIPanel.h"
#include "progression/level/PlayerLevelModule.h"
#include "scenarios/PayoutScenario.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

class PlayerLevelScenario : public PayoutScenario {
protected:
    /// The table's row of the level that comes next.
    static CfgPtr<PlayerLevelCfg> NextLevel() { return GameApp::GetModule<PlayerLevelModule>()->GetNextLevelCfg(); }

    void Reach(int level) {
        const auto row = ConfigManager::Get<PlayerLevelCfgLoader>()->GetCfg(level);
        // This is the total for the level, not the step from the one before, so a single call can
        // jump over several levels.
        Cash().SetCashAccTicket(static_cast<int>(row->mainlevel_accexp));
        Play("until MainLevelUpUIPanel 1\nrun 0.6");
    }
};

TEST_F(PlayerLevelScenario, ARiseOfSeveralLevelsPaysTheLastOnce) {
    EventRecorder<RedPacketShowEvent> shown;
    EventRecorder<RedPacketOpenEvent> opened;
    Reach(4);
    Play("expect OldLevel LV.1\nexpect NewLevel LV.4\nexpect touxiang/LevelText 4级");

    // Only requests made by the claim itself are to be counted below.
    Services().ClearRequests();
    DoubleTap("ReceiveButton");
    EXPECT_EQ(ConfirmReward(), "升级单倍奖励红包");
    const auto requests = Services().Requests("/get/server_reward");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].text.find("31004"), std::string::npos);
    // The rise from 1 to 4 passes three levels but pays a single 500, even after a double tap.
    EXPECT_EQ(AgreedPoints(), 500);
    // This screen reports the counts from before it.
    EXPECT_EQ(shown.Last().showTimes, 0);
    EXPECT_EQ(opened.Last().openTimes, 0);
    EXPECT_EQ(Cash().OpenRedpacketNums(), 1);
}

TEST_F(PlayerLevelScenario, TheDoubledRewardIsTheVideosPaymentAndOutlastsAMissingVideo) {
    Reach(2);
    // The first video cannot be loaded. After the dialog the level-up screen must still be there
    // for the second try.
    StandIns::Ads().FailLoads(EAdKind::Rewarded, 0);
    Play("tap ShowAdButton\nuntil Dialog 1\nrun 0.6\ntap OkButton2\ngone Dialog");

    Services().ClearRequests();
    DoubleTap("ShowAdButton");
    EXPECT_EQ(ConfirmReward(), "升级双倍奖励红包");
    EXPECT_FALSE(Shows("MainLevelUpUIPanel"));
    EXPECT_EQ(Services().Requests("/check/imp_callback").size(), 1u);
    // The doubled reward is paid through the video's callback, so the plain reward request must
    // not be sent as well.
    EXPECT_TRUE(Services().Requests("/get/server_reward").empty());
    EXPECT_GT(AgreedPoints(), 0);
}

TEST_F(PlayerLevelScenario, TheLevelScreenFollowsTheExperienceUpToTheHighestLevel) {
    // Half of what the next level needs puts the slider at 0.5 without causing a rise.
    Cash().SetCashAccTicket(NextLevel()->mainlevel_exp / 2);
    Play("tap touxiang\nuntil MainLevelUIPanel\nrun 0.6\nexpect Bg/LevelText LV.1\nexpect RewardText 500");
    const auto screen = PanelManager::GetPanel<MainLevelUIPanel>();
    EXPECT_FLOAT_EQ(screen->Manifest.sliSlider->Value(), 0.5f);
    EXPECT_FALSE(Shows("MainLevelUpUIPanel"));
    Play("tap TipsButton\nuntil Bg/Tips 0\ntap clickmask\ngone Bg/Tips 0");

    const int highest = ConfigManager::Get<PlayerLevelCfgLoader>()->MaxLevel();
    Reach(highest);
    Play("expect LevelText2 LV." + std::to_string(highest));
    // At the highest level there is no next step to measure, so the bar stays full and the next
    // reward's icon is hidden.
    EXPECT_FLOAT_EQ(screen->Manifest.sliSlider->Value(), 1);
    EXPECT_FALSE(Shows("NextLevel/RewardIcon"));
}

using TutorialLevelUpScenario = Scenario;

TEST_F(TutorialLevelUpScenario, TheNextGuideWaitsForAPlayerWhoLingersOverTheFirstLevelUp) {
    EnterGame();
    Autoplay player(Game());
    for (int move = 0; !Shows("MainLevelUpUIPanel"); ++move) {
        // The cap on moves ends the test if the level-up never comes.
        ASSERT_LT(move, 40'000);
        player.Act();
    }
    // The player idles ten seconds on the level-up screen and ten more on the reward screen.
    // Autoplay must then still get through two further levels.
    Play("run 10\nexpect NewLevel LV.2\ntap ShowAdButton\nuntil CongraUIPanel\nrun 10");
    Play("autoplay 2");
}

} // namespace
} // namespace qv
