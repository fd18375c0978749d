/*
 * Drives the shared reward screen from request to payment on a live game. Request builds a model
 * from pairs of kind and amount and hands it to CongraUIModule, which shows one request at a time;
 * Rows waits for the screen and reads what it offers. The tests then leave by confirm, use or a
 * withdrawal shortcut and compare gold, red packet counts and recorded events. Rows must run
 * before Panel or a tap, since the screen opens only some time after the request.
 */
#include "cash/account/GameCashState.h"
#include "cash/withdraw/WithDrawModule.h"
#include "cash/withdraw/WithDrawalUIModel.h"
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "events/CashEvents.h"
#include "events/types/EEffectType.h"
#include "progression/rewards/RewardItemModule.h"
#include "scenarios/Scenario.h"
#include "support/host/EventRecorder.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/CongraUIModule.h"
#include "ui/screens/CongraUIPanel.h"

namespace qv {
namespace {

using enum EEffectType;
using Texts = std::vector<std::string>;

/// A player on the HUD, past the tutorial.
class RewardScreenScenario : public Scenario {
protected:
    RewardScreenScenario() {
        EnterLevel(1005);
        Play("run 1");
    }

    // Returns the model that the screen works on, so that a test can still set fields on it after
    // the request. `closed` is the callback given to the model, and `usable` asks for the use
    // button.
    static std::shared_ptr<CongraUIModel> Request(std::initializer_list<std::pair<EEffectType, int>> prizes,
                                                  Action closed = {}, bool usable = false) {
        CongraUIModel::Rewards rewards;
        for (const auto& [kind, amount] : prizes) {
            rewards.push_back(
                RewardItemModule::RewardNoPresent(EFunctionId::FUNCTION_ID_DAY_TASK, static_cast<int>(kind), amount));
        }
        auto model = std::make_shared<CongraUIModel>(rewards, closed, usable);
        CongraUIModule::Instance()->OpenCommonRewardPanel({}, model);
        return model;
    }

    /// Waits for the screen to settle, and reads its rows from the left.
    Texts Rows() {
        Play("until CongraUIPanel\nrun 1.5");
        Texts rows;
        for (const Handle<CongratulationsItem>& row : Panel().Object().GetAllInChildren<CongratulationsItem>())
            rows.push_back(row->Manifest.txtText->GetText());
        return rows;
    }

    static CongraUIPanel& Panel() { return *PanelManager::GetPanel<CongraUIPanel>(); }
    static int Gold() { return GameState::Instance().Gold(); }
};

TEST_F(RewardScreenScenario, RequestsShowInTurnAndEachPaysOnce) {
    // The 400 is asked for only when this first screen closes. By then the two requests below are
    // waiting, so it comes last.
    Request({{GOLD, 1}}, [] { Request({{GOLD, 400}}); });
    // Kind 4 has no reward.
    Request({{GOLD, 10}, {static_cast<EEffectType>(4), 1}, {LOTTERYPICKET, 2}, {GOLD, 30}});
    Request({{GOLD, 100}, {GOLD, 200}});

    for (const Texts& rows : {Texts{"+1"}, Texts{"+10", "+2", "+30"}, Texts{"+100", "+200"}, Texts{"+400"}}) {
        ASSERT_EQ(Rows(), rows);
        CongraUIPanel& panel = Panel();
        Play("tap ConfirmButton");
        // Both handlers are called on a screen already confirmed. Neither may pay again or disturb
        // the next request.
        panel.OnClickGetReward();
        panel.OnClickWithdrawalGold();
    }
    Play("gone CongraUIPanel\nrun 3");
    // 1 + 10 + 30 + 100 + 200 + 400; the two lottery tickets are no gold.
    EXPECT_EQ(Gold(), 741);
    EXPECT_TRUE(PanelManager::MainPanelIsOnTop());

    Request({{GOLD, 5}});
    EXPECT_EQ(Rows(), Texts{"+5"});
}

TEST_F(RewardScreenScenario, ConfirmCountsOneRedPacketHoweverManyItHolds) {
    EventRecorder<RedPacketClickGetEvent> clicks;
    EventRecorder<NewerRedpacketEvent> newcomer;
    // The location is set after the request, and still reaches the click event below.
    Request({{REDPACKET, 10}, {REDPACKET, 20}})->redpacketLocation = CongraUIModel::kNewcomerPacket;
    Rows();
    EXPECT_FALSE(Shows("WithDrawal/Gold"));
    Play("expect RedTitle 提现0.3\nexpect Rednum 0/3000\ntap ConfirmButton");

    // Two packet rows, of 10 and 20, add one to the count, not two or thirty.
    EXPECT_EQ(GameCashState::Instance().GetRedpacketNums(), 1);
    ASSERT_EQ(clicks.Count(), 1);
    EXPECT_EQ(clicks.Last().getTimes, 0);
    EXPECT_EQ(clicks.Last().redCashClickGetType, CongraUIModel::kNewcomerPacket);
    EXPECT_EQ(newcomer.Count(), 1);
}

TEST_F(RewardScreenScenario, AWithdrawalShortcutGrantsTheRewardsWithoutCountingThePacket) {
    EventRecorder<RedPacketClickGetEvent> clicks;
    EventRecorder<NewerRedpacketEvent> newcomer;
    Request({{GOLD, 50}, {REDPACKET, 20}})->redpacketLocation = CongraUIModel::kNewcomerPacket;
    Rows();
    Play("expect Goldnum 0/3000\ntap WithDrawal/Red/RedButton\nuntil WithDrawalUIPanel\nrun 3");

    EXPECT_TRUE(PanelManager::GetPanel("WithDrawalUIPanel")->GetModel<WithDrawalUIModel>()->IsRedLabel());
    // The shortcut grants the gold and tells of the newcomer's packet as confirming would, but
    // sends no click event and leaves the packet count at zero.
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(newcomer.Count(), 1);
    EXPECT_EQ(clicks.Count(), 0);
    EXPECT_EQ(GameCashState::Instance().GetRedpacketNums(), 0);
}

TEST_F(RewardScreenScenario, TheGoldShortcutIsHiddenWhenNoStepIsLeft) {
    // The test before this one finds the gold shortcut with the same prizes. Here each step is
    // done before the screen opens.
    for (const auto& step : GameApp::GetModule<WithDrawModule>()->StepWithdrawalModels())
        step->SetDone();
    Request({{GOLD, 50}, {REDPACKET, 20}});
    Rows();
    EXPECT_FALSE(Shows("WithDrawal/Gold"));
    EXPECT_TRUE(Shows("WithDrawal/Red"));
}

TEST_F(RewardScreenScenario, APropIsUsedByTheUseButtonAlone) {
    int uses = 0;
    for (const std::string button : {"ConfirmButton", "Button/UseButton"}) {
        EXPECT_EQ(uses, 0);
        // With `usable` set, the callback stands for using the prop. The first round confirms and
        // must leave `uses` at 0, even after the late call of OnClickUseBtn; the second taps the
        // use button, and the same late call must not raise 1 to 2.
        Request(
            {{ROCKETMISSILE, 1}}, [&uses] { ++uses; }, true);
        Rows();
        CongraUIPanel& panel = Panel();
        Play("tap " + button);
        panel.OnClickUseBtn();
        Play("gone CongraUIPanel");
    }
    EXPECT_EQ(uses, 1);
}

TEST_F(RewardScreenScenario, AScreenThatFailsToOpenOrIsDestroyedDoesNotBlockTheQueue) {
    Request({{GOLD, 7}});
    Request({{GOLD, 20}});
    // Gives up the load that is under way.
    PanelManager::Clear();
    EXPECT_EQ(Rows(), Texts{"+20"});
    Play("run 2");
    // The 7 is paid although its screen never showed. The 20 is still on the screen, unconfirmed,
    // and so not counted.
    EXPECT_EQ(Gold(), 7);

    // Destroys the screen while it shows the 20, so no button ever closes that request.
    PanelManager::DestroyPanel<CongraUIPanel>();
    Request({{GOLD, 300}});
    EXPECT_EQ(Rows(), Texts{"+300"});
}

} // namespace
} // namespace qv
