/*
 * Follows a new player from the first launch to one withdrawal of gold and one of cash points.
 * Earn alternates between autoplay and opening a red packet until both balances reach 3000 and the
 * player is at level 2. The test then lets outstanding payments arrive, notes what should remain,
 * and withdraws twice. The same bookkeeping check runs before and after a restart, so the balances
 * and the withdrawal records have to last.
 */
#include "cash/account/GameCashState.h"
#include "data/state/GameState.h"
#include "engine/base/Time.h"
#include "playtest/Autoplay.h"
#include "scenarios/Scenario.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kFirstWithdrawal = 3000;

class NewPlayerScenario : public Scenario {
protected:
    static GameCashState& Cash() { return GameCashState::Instance(); }
    static GameState& Player() { return GameState::Instance(); }

    /// Plays on, and opens red packets with a video, until both balances suffice.
    void Earn() {
        // One Autoplay serves the whole loop, which ends only when gold, points and level all
        // suffice.
        Autoplay autoplay(Game());
        while (Player().Gold() < kFirstWithdrawal || Cash().CashPoint() < kFirstWithdrawal || Player().Level() < 2) {
            // The limit is fifteen minutes on the game's clock. A failure returns only from this
            // method, which is why the test wraps the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(Time::Now(), 15 * 60) << "the first withdrawal is too far away";
            const Handle<UIBase> top = PanelManager::TopPanel();
            // The packet is opened here only while RvCount() is 0. After that, packets are left to
            // autoplay like any other screen.
            if (top && top->uiName == "SpecialRedpacketUIPanel" && Shows("Buttons/open") && Cash().RvCount() == 0) {
                Play("run 0.6");
                Game().Execute("tap Buttons/open");
                Play("run 3");
            } else {
                autoplay.Act();
            }
        }
        RecordProperty("seconds_to_first_withdrawal", static_cast<int>(Time::Now()));
    }

    void Withdraw(std::string_view page, std::string_view button) {
        // The page button opens the withdrawal screen and the second one asks for the money. The
        // success dialog has to be confirmed before the next withdrawal can begin.
        Play(fmt::format(R"(autoplay 0
                            run 0.6
                            tap {}
                            until WithDrawalUIPanel
                            run 3
                            tap {}
                            until OkButton2
                            run 0.6
                            expect Dialog 提现成功
                            tap OkButton2
                            run 3)",
                         page, button));
    }

    void ExpectBooksToAgree(int gold, int points) {
        // Gold is compared on screen and in the game state, points also with the server's account,
        // so a difference between any of them shows.
        Play(fmt::format("autoplay 0\nrun 1\nexpect goldtext {}\nexpect redvalue {}", gold, points));
        EXPECT_EQ(Player().Gold(), gold);
        EXPECT_EQ(Cash().CashPoint(), points);
        EXPECT_EQ(Services().FindAccount(Cash().UserId())->points, points);
        EXPECT_EQ(Services().Withdrawals(Cash().UserId()).size(), 2u);

        Play("autoplay 0\ntap recoveryBtn\nuntil RecordButton\nrun 3\ntap RecordButton\nrun 1");
        EXPECT_EQ(Playtest::FindAll("WithdrawalRecordItem").size(), 2u);
    }
};

TEST_F(NewPlayerScenario, TapsAloneLeadFromConsentToAWithdrawalOfEachKind) {
    Launch();
    EXPECT_EQ(Play("autoplay 4"), R"({"ok":true,"level":1005})");
    EXPECT_TRUE(Player().NewerRedpacket());
    ASSERT_NO_FATAL_FAILURE(Earn());
    EXPECT_FALSE(Services().Requests("/check/imp_callback").empty());

    // Whatever the last level still owes arrives first.
    Play("autoplay 0\nrun 10\nautoplay 0\nrun 3\nautoplay 0");
    // The expected rest is fixed before either withdrawal: 3200 gold has to leave 200. Gold earned
    // after this line would upset the check.
    const int gold = Player().Gold() - kFirstWithdrawal;
    const int points = Cash().CashPoint() - kFirstWithdrawal;
    Withdraw("recoveryBtn", "ReceiveButton");
    Withdraw("withdrawBtn", "RedWithdraw");
    ExpectBooksToAgree(gold, points);

    Play("run 11");
    EnterGame();
    ExpectBooksToAgree(gold, points);
}

} // namespace
} // namespace qv
