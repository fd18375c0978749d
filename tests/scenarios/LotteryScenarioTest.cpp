/*
 * Draws prizes on the lottery screen and checks what each draw costs, pays and leaves behind. The
 * gold area gives one free draw a day and asks a video for the others, up to twenty; the cash area
 * takes five tickets a draw and opens at a set level. Tests rig the prize tables so that the
 * winning cell and its gold are known, start a draw, and let Collect confirm the reward screen.
 * Several of them close, reopen or leave the screen during a draw, or answer a video late, to see
 * that each draw settles once in the area it belongs to.
 */
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/TestAds.h"
#include "engine/input/Gestures.h"
#include "engine/render/Sprite.h"
#include "events/AnalyticsEvents.h"
#include "events/CashEvents.h"
#include "progression/lottery/DrwaUIPanel.h"
#include "scenarios/Scenario.h"
#include "support/host/EventRecorder.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

constexpr int kGoldItem = 2001;
constexpr int64_t kDay = 24 * 3600;

/// A player on the lottery screen's gold area.
class LotteryScenario : public Scenario {
protected:
    LotteryScenario() {
        EnterLevel(1005);
        Open();
    }

    // Needs the main screen in front, since it taps the lottery button there.
    void Open() { Play("run 1\ntap DrwaBtn\nuntil DrwaUIPanel\nrun 1"); }

    /// Confirms the reward screen, and gives the number of its rows.
    size_t Collect() {
        // The rows are counted before the tap, which dismisses the screen. One row is the prize
        // alone; two mean that a video's cash came with it.
        Play("until CongraUIPanel\nrun 1.5");
        const size_t rows = Playtest::FindAll("CongratulationsItem").size();
        Play("tap ConfirmButton\nrun 3");
        return rows;
    }

    /// The table's own list, for a test to rig.
    static CfgList<DrwaConfig>& Prizes(LotteryType area) {
        // The loader hands out const references to its own lists, so a change made through the
        // cast is seen by whoever reads the table afterwards, including a panel that is already
        // open.
        const DrwaConfigLoader& loader = *ConfigManager::Get<DrwaConfigLoader>();
        return const_cast<CfgList<DrwaConfig>&>(area == LotteryType::Gold ? loader.GetGoldConfigs()
                                                                          : loader.GetCashConfigs());
    }

    /// Makes that cell win every draw of the area, with that much gold.
    static void Rig(LotteryType area, size_t cell, int gold) {
        // Each entry is replaced by a changed copy, so holders of the old pointer keep the old
        // values. The comparison is by pointer and comes before the slot is overwritten. Rig(area,
        // 5, 70) gives cell 5 a draw_pro of 1 and 70 gold, and leaves the other cells with 0 and
        // 0.
        for (CfgPtr<DrwaConfig>& prize : Prizes(area)) {
            DrwaConfig rigged = *prize;
            rigged.draw_pro = prize == Prizes(area).at(cell) ? 1 : 0;
            rigged.draw_reward = kGoldItem;
            rigged.draw_rewardnum = rigged.draw_pro > 0 ? gold : 0;
            prize = std::make_shared<DrwaConfig>(rigged);
        }
    }

    // A lit cell is known only by its sprite, whose name ends in "lit". The indexes follow the
    // order of the cells under the panel, which the tests match with the order of the prize table.
    static std::vector<size_t> LitCells() {
        std::vector<size_t> lit;
        const auto cells = Panel().Object().GetAllInChildren<DrwaItem>();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i]->Manifest.imgDrwaItem->OverrideSprite()->Name().ends_with("lit"))
                lit.push_back(i);
        }
        return lit;
    }

    // The cash area needs both the level and the tickets. The level is set to exactly the
    // threshold, while the tickets are added to those already held.
    static void OpenTheCashArea(int tickets) {
        State().SetLevel(LotteryModule::m_cashOpenLevel);
        Cash().AddRaffleTicketNum(tickets);
    }

    /// The answer to a video that was asked for earlier.
    static void AnswerVideo(DrwaUIPanel& panel) { panel.WatchAdCallback(AdResultCode::AD_RESULT_SUCCEED, 0, 0, 0); }

    static DrwaUIPanel& Panel() { return *PanelManager::GetPanel<DrwaUIPanel>(); }
    static GameState& State() { return GameState::Instance(); }
    static GameCashState& Cash() { return GameCashState::Instance(); }
    static int Draws() { return State().RedPacketLotteryTimes(); }
};

TEST_F(LotteryScenario, TheFirstGoldDrawIsFreeAndTheNextAddsItsVideosCash) {
    EventRecorder<LotteryPageClickEvent> clicks;
    EventRecorder<RedPacketOpenEvent> opens;
    Rig(LotteryType::Gold, 5, 70);
    EXPECT_FALSE(Shows("AdvImage"));
    // The second press and the switch of area come while the first draw is still running. Both
    // must be ignored, so the title stays and only one reward follows.
    Play("expect AdvLimitText 剩余次数:20\ntap RedDrwaButton\nrun 0.5\ntap RedDrwaButton\ntap RightButton");
    Play("expect titletext 金币区");
    // The draw is not counted yet while it runs. After two finished draws the label below reads 20
    // - 2 = 18.
    EXPECT_EQ(Draws(), 0);
    EXPECT_EQ(Collect(), 1u);
    EXPECT_EQ(LitCells(), std::vector<size_t>{5});
    EXPECT_EQ(State().Gold(), 70);
    EXPECT_EQ(opens.Count(), 0);

    // The free draw is over, so a later rise in points can only come from the second draw and its
    // video.
    const int points = Cash().CashPoint();
    Rig(LotteryType::Gold, 0, 200);
    EXPECT_TRUE(Shows("AdvImage"));
    Play("tap RedDrwaButton");
    EXPECT_EQ(Collect(), 2u);
    EXPECT_EQ(LitCells(), std::vector<size_t>{0});
    Play("expect AdvLimitText 剩余次数:18");
    EXPECT_EQ(State().Gold(), 270);
    EXPECT_GT(Cash().CashPoint(), points);
    // The points the game holds must match those in the server's account.
    EXPECT_EQ(Cash().CashPoint(), Services().FindAccount(Cash().UserId())->points);
    EXPECT_EQ(clicks.Count(), 2);
    ASSERT_EQ(opens.Count(), 1);
    // The event carries the count from before this opening, one less than the count now.
    EXPECT_EQ(opens.Last().openTimes, Cash().OpenRedpacketNums() - 1);
}

TEST_F(LotteryScenario, ACashDrawNeedsItsTicketsAndItsLevel) {
    EventRecorder<LotterPageGetEvent> prizes;
    Rig(LotteryType::Cash, 8, 900);
    // Both conditions fall one short here: 4 of 5 tickets, and level 69 of 70. The ticket message
    // wins, and the level message appears only once the fifth ticket is there.
    Cash().AddRaffleTicketNum(4);
    State().SetLevel(69);
    Play("tap RightButton\nexpect CashLimitText 需要奖券:4/5\ntap RedDrwaButton\nrun 0.4\nexpect Tips/Text "
         "奖券不足\nrun 3");
    Cash().AddRaffleTicketNum(1);
    Play("tap RedDrwaButton\nrun 0.4\nexpect Tips/Text 70\nrun 3");
    // Neither refusal may report a prize.
    EXPECT_EQ(prizes.Count(), 0);

    State().SetLevel(70);
    // Pressing the left button during the draw must not leave the cash area.
    Play("tap RedDrwaButton\nrun 0.3\ntap LeftButton\nexpect titletext 现金区");
    EXPECT_EQ(Collect(), 1u);
    Play("expect CashLimitText 需要奖券:0/5");
    EXPECT_EQ(State().Gold(), 900);
    // Cash draws do not count towards the daily gold draws.
    EXPECT_EQ(Draws(), 0);
    ASSERT_EQ(prizes.Count(), 1);
    EXPECT_EQ(prizes.Last().lucky_draw_type, 2);
}

TEST_F(LotteryScenario, ADrawThatIsClosedOrRestartedSettlesOnceInItsOwnArea) {
    Rig(LotteryType::Cash, 3, 900);
    // Ten tickets pay for exactly two draws, one to be closed and one to be restarted.
    OpenTheCashArea(10);
    // The screen is closed while the draw runs, and the reward must still arrive.
    Play("tap RightButton\ntap RedDrwaButton\ntap DrwaView/Bg/CloseButton");
    Collect();
    Open();
    Play("run 3\ntap RightButton\ntap RedDrwaButton");
    EXPECT_EQ(State().Gold(), 900);

    // Opening the panel again during the second draw must settle that draw once. Two prizes of 900
    // make 1800, and 10 - 2 * 5 leaves no tickets.
    PanelManager::OpenPanel<DrwaUIPanel>();
    Collect();
    EXPECT_FALSE(Shows("CongraUIPanel"));
    EXPECT_EQ(State().Gold(), 1800);
    EXPECT_EQ(Cash().RaffleTicketNums(), 0);
    EXPECT_EQ(Draws(), 0);
}

TEST_F(LotteryScenario, AVideoBuysAGoldDrawWhereverThePlayerHasGone) {
    Rig(LotteryType::Gold, 1, 10);
    Rig(LotteryType::Cash, 1, 900);
    // One draw already made uses up the free one, so the next gold draw needs a video. The two
    // areas pay different sums, which shows where a draw was settled.
    State().SetRedPacketLotteryTimes(1);
    DrwaUIPanel& panel = Panel();

    Play("tap RedDrwaButton");
    // The handler is called directly to change area while the video is pending. The draw must
    // still pay the gold area's 10, not the cash area's 900.
    panel.OnCashBtnClick();
    EXPECT_EQ(Collect(), 2u);
    EXPECT_EQ(State().Gold(), 10);
    EXPECT_EQ(Cash().RaffleTicketNums(), 0);

    OpenTheCashArea(5);
    Play("tap RightButton\ntap RedDrwaButton");
    // The late answer arrives while a cash draw is running. Both have to be paid, so two rewards
    // are collected: 10 + 900 + 10 = 920.
    AnswerVideo(panel);
    Collect();
    Collect();
    EXPECT_EQ(State().Gold(), 920);
    EXPECT_EQ(Cash().RaffleTicketNums(), 0);

    Play("tap DrwaView/Bg/CloseButton\ngone DrwaUIPanel");
    // The screen is closed, yet the answered video still buys its draw. That makes three gold
    // draws on top of the one set at the start, hence 930 gold and a count of 4.
    AnswerVideo(panel);
    Collect();
    Open();
    Play("run 3");
    EXPECT_EQ(State().Gold(), 930);
    EXPECT_EQ(Draws(), 4);
}

TEST_F(LotteryScenario, AVideoThatFailsOrNeverAnswersDrawsNothingAndLocksNothing) {
    State().SetRedPacketLotteryTimes(1);
    // With a limit of 0 the video is refused outright. The old limit is kept so that the later
    // attempts fail for their own reasons.
    const int limit = std::exchange(GameCashConfigs::Instance().Daily_rv_show_limit, 0);
    Play("tap RedDrwaButton\nuntil Dialog\nrun 1\ntap OkButton1\ngone Dialog");
    GameCashConfigs::Instance().Daily_rv_show_limit = limit;
    StandIns::Ads().Script(ETestAdOutcome::FailsToShow);
    Play("tap RedDrwaButton\nrun 5");
    // That used up the loaded video, so the next request is refused.
    Play("tap RedDrwaButton\nuntil Dialog\nrun 1\ntap CongratulationView/Bg/CloseButton\ngone Dialog\nrun 3");
    EXPECT_EQ(Draws(), 1);

    // Changing area and drawing again shows that the failed attempts left no lock behind.
    Play("tap RightButton\nexpect titletext 现金区\ntap LeftButton\ntap RedDrwaButton");
    Collect();
    EXPECT_EQ(Draws(), 2);
}

TEST_F(LotteryScenario, TheDaysDrawsAndJackpotHoldOverARestartAndStartAfreshNextDay) {
    const auto jackpot = [] { return std::pair(State().LotteryXvalue(), State().LotteryYvalue()); };
    const auto first = jackpot();
    EXPECT_GE(first.first, 800);
    EXPECT_GT(first.second, 0);
    EXPECT_TRUE(Shows("DrwaRedpoint"));

    // Two videos answer for the last draw.
    State().SetRedPacketLotteryTimes(19);
    AnswerVideo(Panel());
    AnswerVideo(Panel());
    Collect();
    EXPECT_FALSE(Shows("CongraUIPanel"));
    EXPECT_FALSE(Shows("DrwaRedpoint"));
    Play("run 11");

    EnterGame();
    Open();
    EXPECT_EQ(jackpot(), first);
    // With all twenty draws gone the button is grey, and a tap on it gives only a message.
    EXPECT_TRUE(Panel().Manifest.btnRedDrwaButton->Object().Get<Image>()->Grey());
    Play("expect AdvLimitText 剩余次数:0\ntap RedDrwaButton\nrun 0.4\nexpect Tips/Text 已用完\nrun 5");
    EXPECT_EQ(Draws(), 20);
    OpenTheCashArea(5);
    // The gold area has nothing left, so the red dot now depends on the cash tickets alone and
    // goes out when they are taken away.
    EXPECT_TRUE(Shows("DrwaRedpoint"));
    Cash().AddRaffleTicketNum(-Cash().RaffleTicketNums());
    EXPECT_FALSE(Shows("DrwaRedpoint"));

    // Another seed keeps the new day's jackpot from repeating the first one's random numbers.
    options.seed = 77;
    EnterGame(kDay);
    Open();
    EXPECT_NE(jackpot(), first);
    EXPECT_TRUE(Shows("DrwaRedpoint"));
    Play("expect AdvLimitText 剩余次数:20\ntap RedDrwaButton");
    // A single row shows that the new day's first draw is free again.
    EXPECT_EQ(Collect(), 1u);
    Play("run 11");
    EnterGame();
    EXPECT_EQ(Draws(), 1);
}

TEST_F(LotteryScenario, CellsHiddenForAShorterAreaComeBack) {
    // The cash area shrinks to four cells while the gold area keeps nine, so changing area has to
    // hide cells and bring them back.
    Prizes(LotteryType::Cash).resize(4);
    Rig(LotteryType::Gold, 8, 10);
    Play("tap RedDrwaButton");
    Collect();
    OpenTheCashArea(5);
    Play("tap NextButton_2");
    EXPECT_EQ(Playtest::FindAll("DrwaItem").size(), 4u);
    Rig(LotteryType::Cash, 2, 10);
    Play("tap RedDrwaButton");
    Collect();

    Play("tap NextButton_1");
    EXPECT_EQ(Playtest::FindAll("DrwaItem").size(), 9u);
    EXPECT_EQ(Playtest::FindAll("DrwaProItem").size(), 9u);
    // Both areas have had a winning cell by now, and neither highlight may survive the change of
    // area.
    EXPECT_TRUE(LitCells().empty());
}

TEST_F(LotteryScenario, TheJackpotGrowsOnlyWhileTheScreenIsOpen) {
    // The label is held by reference and read again after the screen has gone, to prove that its
    // figure stood still.
    const Text& shown = *Panel().Manifest.txtJackpotValve;
    PanelManager::OpenPanel<DrwaUIPanel>();
    const std::string atStart = shown.GetText();
    Play("run 5.5");
    const std::string grown = shown.GetText();
    EXPECT_GT(std::stof(grown), std::stof(atStart));

    Play("tap LeftButton\nuntil WithDrawalUIPanel\ngone DrwaUIPanel\nrun 11");
    EXPECT_EQ(shown.GetText(), grown);
}

TEST_F(LotteryScenario, ATimedPacketTakesNoTapUntilItHasAppeared) {
    GameConfiguration::Instance().REDPACKET_POPUP_TIME_WAIT = 4;
    const EventRecorder<RedPacketShowEvent> shown;
    const EventRecorder<RedPacketOpenEvent> opened;
    Rig(LotteryType::Gold, 5, 70);
    Play("tap RedDrwaButton\nuntil CongraUIPanel\nrun 0.6");
    // The point is taken while the button is still uncovered. Tapping by name later would aim at
    // the button rather than at whatever lies over it.
    const Vec2 confirm = Gestures::CenterOf(*Playtest::Require("ConfirmButton").front());
    ASSERT_EQ(shown.Count(), 0);
    ASSERT_TRUE(Game().StepUntil([&] { return shown.Count() > 0; }, 3));

    // The packet's open button lies where the reward screen's is, and it is still faint.
    Game().Step();
    Game().Step();
    Game().Tap(confirm);
    Play("run 1");
    EXPECT_EQ(opened.Count(), 0);
    // The packet is still on top with the reward screen open beneath it and no gold paid, so the
    // early tap reached neither of them.
    EXPECT_EQ(PanelManager::TopPanel()->uiName, "SpecialRedpacketUIPanel");
    EXPECT_TRUE(PanelManager::IsOpen("CongraUIPanel"));
    EXPECT_EQ(State().Gold(), 0);

    Play("tap Buttons/open");
    EXPECT_EQ(opened.Count(), 1);
}

} // namespace
} // namespace qv
