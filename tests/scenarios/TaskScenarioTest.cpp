/*
 * Follows daily tasks and achievements from their conditions to the claimed reward. Progress comes
 * from levels played by autoplay, from a watched video or from conditions triggered directly; the
 * tests then claim on the screen and compare balances, red dots and the order of the list. The
 * list puts claimable tasks first and received ones last, and the tests lean on that order when
 * they tap the first or last button of a kind. Screens opened through kOpenTasks have settled
 * before the next tap.
 */
#include "cash/account/GameCashState.h"
#include "cash/withdraw/WithDrawalUIModel.h"
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "progression/conditions/ConditionSystem.h"
#include "progression/jump/JumpToModule.h"
#include "progression/tasks/AchieveModel.h"
#include "progression/tasks/AchievementUIPanel.h"
#include "progression/tasks/TaskModule.h"
#include "progression/tasks/TaskUIPanel.h"
#include "scenarios/Scenario.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

using enum EConditionType;

constexpr int kCompleteAllTask = 1;
constexpr int kThreeLevelsTask = 2;
constexpr int kMissileTask = 4;
constexpr int kVideoTask = 9;
constexpr int64_t kDay = 24 * 60 * 60;

constexpr char kOpenTasks[] = "tap TaskBtn\nuntil TaskUIPanel\nrun 0.8";
// Ends with two seconds of play after the screen has closed, so that the balance is read once the
// reward has arrived.
constexpr char kConfirmReward[] = "until ConfirmButton\nrun 0.8\ntap ConfirmButton\ngone CongraUIPanel\nrun 2";

class TaskScenario : public Scenario {
protected:
    TaskScenario() { EnterLevel(1005); }

    static TaskModel& Task(int id) { return *GameApp::GetModule<TaskModule>()->GetTask(id); }
    static void Trigger(EConditionType type, int value) { ConditionSystem::Instance().Trigger(type, 0, value); }

    void ScrollToEnd() {
        // Position 0 is the lower end of the list. The short run lets the rows there take their
        // places before a test looks for them.
        PanelManager::GetPanel<TaskUIPanel>()->Manifest.scrollList->SetVerticalNormalizedPosition(0);
        Play("run 0.1");
    }

    /// The tasks of the open list, from top to bottom.
    static std::vector<int> Rows() {
        std::vector<int> ids;
        for (const Handle<SceneObject>& row : Playtest::FindAll("Content/TaskItem"))
            ids.push_back(row->Get<TaskItem>()->TaskId());
        return ids;
    }
};

TEST_F(TaskScenario, ATaskPaysOnceADay) {
    // The second round starts a day later, so its first checks show that progress, the dot and the
    // receipt have been reset.
    for (int day = 0; day < 2; ++day) {
        EXPECT_EQ(Task(kThreeLevelsTask).CurrentValue(), 0);
        EXPECT_EQ(Task(kCompleteAllTask).CurrentValue(), 0);
        EXPECT_FALSE(Shows("taskRedpoint"));
        // Three levels are just what the task asks for.
        Play("autoplay 3\nrun 5\nautoplay 0");
        EXPECT_TRUE(Shows("taskRedpoint"));

        Play(kOpenTasks);
        ASSERT_EQ(Rows().front(), kThreeLevelsTask);
        const int gold = GameState::Instance().Gold();
        Play("tap state_getreward");
        Play(kConfirmReward);
        EXPECT_EQ(GameState::Instance().Gold(), gold + 300);
        // Once received, the task drops from the top of the list to its end.
        EXPECT_EQ(Rows().back(), kThreeLevelsTask);
        // Gives the server time to hear of the claim before the game is entered again.
        Play("run 11");

        EnterGame();
        EXPECT_TRUE(Task(kThreeLevelsTask).IsRecived());
        // Still the same day: the receipt has lasted, and a claim made past the screen is refused
        // too.
        EXPECT_FALSE(GameApp::GetModule<TaskModule>()->ReciveReward(kThreeLevelsTask, 0));
        EXPECT_EQ(GameState::Instance().Gold(), gold + 300);
        Play("run 11");
        EnterGame(kDay);
    }
}

TEST_F(TaskScenario, TheOpenListAndTheDotFollowACompletionAndItsClaim) {
    Play(kOpenTasks);
    // The list is already open, so it has to move the completed task to the top by itself.
    Trigger(DAILY_USE_MISSILE_TIMES, 3);
    EXPECT_EQ(Rows().front(), kMissileTask);
    EXPECT_TRUE(Shows("taskRedpoint"));
    EXPECT_EQ(Playtest::FindAll("Content/TaskItem").front()->Get<TaskItem>()->Manifest.txtProgressText->GetText(),
              "2/2")
        << "the progress goes no further than the goal";

    Play("run 0.1\ntap state_getreward");
    Play(kConfirmReward);
    EXPECT_FALSE(Shows("state_getreward"));
    EXPECT_TRUE(Shows("state_complete"));
    EXPECT_FALSE(Shows("taskRedpoint"));
}

TEST_F(TaskScenario, TheChestShowsTwoRewardsAndPaysOne) {
    Play(kOpenTasks);
    Play("tap CheckButton\nrun 0.8\nexpect righttext 奖券×5\ntap BtnGroup/ReceiveButton\ngone RewardShowUIPanel");

    // Fills the chest's own condition directly, without completing six tasks.
    Trigger(DAILY_COMPLETE_DAILY_TASKS, 6);
    // Read after the trigger, so that the difference below holds the chest's reward alone.
    const int gold = GameState::Instance().Gold();
    const int tickets = GameCashState::Instance().RaffleTicketNums();
    Play("tap Button/ReceiveButton");
    Play(kConfirmReward);
    const std::pair gain(GameState::Instance().Gold() - gold, GameCashState::Instance().RaffleTicketNums() - tickets);
    // Either 1500 gold or 5 tickets, as the draw falls. Both together, or neither, would fail.
    EXPECT_TRUE(gain == std::pair(1500, 0) || gain == std::pair(0, 5)) << testing::PrintToString(gain);
    EXPECT_TRUE(Shows("ReceivedButton"));
}

TEST_F(TaskScenario, TheVideoTaskPaysARedPacketAndCountsTheVideo) {
    Play(kOpenTasks);
    ScrollToEnd();
    const int points = GameCashState::Instance().CashPoint();
    Play("tap state_doingadv\nuntil CongraUIPanel");
    Play(kConfirmReward);
    // The packet's amount is not fixed here, only that it pays something.
    EXPECT_GT(GameCashState::Instance().CashPoint(), points);
    EXPECT_EQ(Task(kVideoTask).CurrentValue(), 1);
    EXPECT_FALSE(Shows("TaskUIPanel"));
}

TEST_F(TaskScenario, AGoButtonLeadsToItsScreenWithTheLinksFirstModel) {
    EXPECT_FALSE(GameApp::GetModule<JumpToModule>()->AddJump("WithDrawalUIPanel", "0"));

    Play(kOpenTasks);
    // The first such button belongs to a task without a link, so it only closes the list.
    Play("tap state_doing\ngone TaskUIPanel\nrun 1");
    EXPECT_TRUE(PanelManager::MainPanelIsOnTop()) << "a task without a link is done in the mine";

    Play(kOpenTasks);
    ScrollToEnd();
    // A tap by path would not single out the last of these buttons, whose task has the link, so
    // its position is tapped.
    Game().Tap(Gestures::CenterOf(*Playtest::FindAll("state_doing").back()));
    Play("until WithDrawalUIPanel\ngone TaskUIPanel");
    EXPECT_TRUE(PanelManager::TopPanel()->GetModel<WithDrawalUIModel>()->IsRedLabel());
}

TEST_F(TaskScenario, AClaimedAchievementMakesWayForTheNextOfItsFamily) {
    Trigger(DAILY_USE_MISSILE_TIMES, 10);
    Trigger(DAILY_WITHDRAW_TIMES, 1);
    const Handle<AchievementUIPanel> screen = PanelManager::OpenPanel<AchievementUIPanel>();
    // Reads the data behind the list and not its rows, in the order in which the screen holds it.
    const auto listed = [&] {
        std::vector<int> ids;
        ids.reserve(screen->GetDataCount());
        for (int i = 0; i < screen->GetDataCount(); ++i)
            ids.push_back(std::any_cast<Handle<AchieveModel>>(screen->GetData(i))->AchId());
        return ids;
    };
    // The two triggers complete 201 and 601, which therefore stand first. The rest follow by
    // number.
    EXPECT_EQ(listed(), (std::vector{201, 601, 101, 301, 401, 501}));

    Play("run 0.8\ntap State/Claim\nrun 0.3\ntap State/Claim\nrun 0.3");
    // 201 has given way to 202, while 601 stays listed after its claim. With nothing left to
    // claim, the list is in plain order of number.
    EXPECT_EQ(listed(), (std::vector{101, 202, 301, 401, 501, 601}));
    EXPECT_FALSE(Shows("State/Claim"));

    Play("tap AchievementUIPanel/View/Bg/CloseButton\ngone AchievementUIPanel");
    PanelManager::OpenPanel<AchievementUIPanel>();
    // Opening the screen a second time must show six rows again, with none left over from the
    // first.
    EXPECT_EQ(Playtest::FindAll("Content/Row").size(), 6u);
}

} // namespace
} // namespace qv
