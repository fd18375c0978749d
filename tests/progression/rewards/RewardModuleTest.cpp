/*
 * Follows rewards from being gained or posted, through their presentation, to the change in the
 * player's counts. A scripted handler stands in for the screen that shows a reward: it holds on to
 * the reward, so a test can look at the counts while the showing lasts and then end it with
 * EndPresentations. Gain goes through RewardItemModule with a reward id and a value, while other
 * tests build rewards themselves and hand them to PostReward.
 */
#include "progression/rewards/RewardModule.h"

#include "cash/account/GameCashState.h"
#include "events/CashEvents.h"
#include "progression/rewards/RewardItemModule.h"
#include "progression/rewards/RewardKinds.h"
#include "support/game/GameTest.h"
#include "support/game/LoadGameState.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

using enum ERewardFlags;
using Items = RewardItemModule;

constexpr EFunctionId kSource = EFunctionId::FUNCTION_ID_HOOK;

// A reward stays in its presentation until OnPresentativeDone is called on it, which onShow may do
// at once or the test later.
struct ScriptedHandler final : IRewardPresentativeHandler {
    void PresentReward(const RewardPtr& reward) override {
        shown.push_back(reward);
        onShow(*reward);
    }

    std::vector<RewardPtr> shown;
    Delegate<void(Reward&)> onShow;
};

class RewardModuleTest : public GameTest {
protected:
    RewardModuleTest() {
        StartHost<RewardModule, RewardItemModule>();
        LoadGameState().SetGold(0);
        GameCashState::Instance().Initialize();
        GameCashState::Instance().Load();
        Rewards().RegisterPresentativeHandler(kSource, m_pHandler);
    }

    static GameState& State() { return GameState::Instance(); }
    static RewardModule& Rewards() { return *GameApp::GetModule<RewardModule>(); }
    // With the default EXECUTE the reward is paid within the call, so tests read the counts
    // without stepping a frame.
    static void Gain(int rewardId, double value, ERewardFlags flags = EXECUTE) {
        GameApp::GetModule<Items>()->OnGainReward(rewardId, value, kSource, nullptr, flags);
    }

    void EndPresentations() {
        // The list is emptied before the first reward is told, so anything shown in response lands
        // in a fresh list and does not disturb the loop.
        for (const RewardPtr& reward : std::exchange(m_pHandler->shown, {}))
            reward->OnPresentativeDone();
        Step(2);
    }

    std::shared_ptr<ScriptedHandler> m_pHandler = std::make_shared<ScriptedHandler>();
};

// Gold of 10.9 is paid as 10. PRESENTATIVE shows it but never pays, and EXECUTE pays without
// showing. EXECTUTE_FIRST joined with NORMAL pays before the showing ends and must not pay again
// afterwards, so the total stays at 10.
TEST_F(RewardModuleTest, TheFlagsDecideWhetherGoldIsShownAndWhenItIsPaid) {
    const struct {
        ERewardFlags flags;
        size_t shown;
        int whileShowing;
        int afterwards;
    } kCases[] = {
        {NORMAL, 1, 0, 10},
        {PRESENTATIVE, 1, 0, 0},
        {EXECUTE, 0, 10, 10},
        {EXECTUTE_FIRST, 0, 10, 10},
        {EXECTUTE_FIRST | NORMAL, 1, 10, 10},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(static_cast<int>(test.flags));
        State().SetGold(0);
        Gain(RewardGold::kRewardId, 10.9, test.flags);
        Step(2);
        EXPECT_EQ(m_pHandler->shown.size(), test.shown);
        EXPECT_EQ(State().Gold(), test.whileShowing);
        EndPresentations();
        EXPECT_EQ(State().Gold(), test.afterwards);
    }
}

// The number of each kind serves as its reward id. Gaining 3 and then -2 must leave 3 more than
// before, not 1.
TEST_F(RewardModuleTest, EachKindRaisesItsOwnCountAndOnlyByAPositiveValue) {
    const std::pair<EEffectType, int (*)()> kCounts[] = {
        {EEffectType::GOLD, [] { return State().Gold(); }},
        {EEffectType::SUPERMINERPOINT, [] { return State().SuperMinerPoints(); }},
        {EEffectType::LOTTERYPICKET, [] { return GameCashState::Instance().RaffleTicketNums(); }},
        {EEffectType::STRENGTHPOTION, [] { return State().MedicineNum(); }},
        {EEffectType::ROCKETMISSILE, [] { return State().DetonatorNum(); }},
        {EEffectType::SUPERSTRIKE, [] { return State().LockPosPropNum(); }},
        {EEffectType::CASH, [] { return GameCashState::Instance().CashPoint(); }},
    };
    for (const auto& [kind, count] : kCounts) {
        const int before = count();
        Gain(static_cast<int>(kind), 3);
        Gain(static_cast<int>(kind), -2);
        EXPECT_EQ(count(), before + 3) << static_cast<int>(kind);
    }
}

TEST_F(RewardModuleTest, DamageIsAShareOfTheCapacityAndATreatmentIsPoints) {
    State().SetMachineMaxHP(80);
    State().AddMachineHP(80);
    // A quarter of the capacity of 80 is 20, which leaves 60. The treatment then adds 5.5 points
    // as they are, keeping the fraction.
    Gain(RewardDamage::kRewardId, 0.25);
    EXPECT_EQ(State().MachineHP(), 60);
    Gain(RewardTreatment::kRewardId, 5.5);
    EXPECT_EQ(State().MachineHP(), 65.5f);
}

TEST_F(RewardModuleTest, ARedPacketOnlyAnnouncesTheCash) {
    const int before = GameCashState::Instance().CashPoint();
    const EventRecorder<DataCashPointChangeEvent> changes;
    // Even a value of zero is announced.
    Gain(RewardRedpacket::kRewardId, 0);
    Gain(RewardRedpacket::kRewardId, 500);
    EXPECT_EQ(changes.Count(), 2);
    EXPECT_EQ(GameCashState::Instance().CashPoint(), before);
}

// The amounts 1, 10 and 100 give one digit to each way of being paid, so 111 shows that all three
// were paid exactly once. A handler that throws is logged and does not cost the player the reward.
TEST_F(RewardModuleTest, ARewardIsPaidAtOnceWhenItsPresentationIsInstantBrokenOrMissing) {
    m_pHandler->onShow = [](Reward& reward) { reward.OnPresentativeDone(); };
    Gain(RewardGold::kRewardId, 1, NORMAL);
    m_pHandler->onShow = [](Reward&) { throw std::runtime_error("no stage"); };
    Gain(RewardGold::kRewardId, 10, NORMAL);
    EXPECT_TRUE(m_pLog.TakeProblems().find("no stage") != std::string::npos);
    EXPECT_EQ(Rewards().UnRegisterPresentativeHandler(kSource), m_pHandler);
    Gain(RewardGold::kRewardId, 100, NORMAL);
    EXPECT_EQ(State().Gold(), 111);
}

TEST_F(RewardModuleTest, AnIdWithoutAKindGivesNothingAndHoldsNothingUp) {
    Gain(static_cast<int>(EEffectType::POWER), 5, NORMAL);
    // Whatever comes back for the unknown id 99 is posted as it is, and the gold gained next must
    // still be paid at once.
    Rewards().PostReward(Items::RewardNoPresent(kSource, 99, 5));
    EXPECT_TRUE(m_pHandler->shown.empty());
    Gain(RewardGold::kRewardId, 5);
    EXPECT_EQ(State().Gold(), 5);
}

TEST_F(RewardModuleTest, ARewardPostedInAnotherStateWaitsOrIsRefused) {
    const auto post = [](int gold, ERewardState state) {
        RewardPtr reward = Items::NewGoldReward(gold, kSource, nullptr, EXECUTE);
        reward->SetState(state);
        Rewards().PostReward(reward);
        return reward;
    };
    const RewardPtr pending = post(1, ERewardState::NOT_READY);
    // This reward is posted twice, once by the helper and once here, but paid once: the total is
    // 10 and not 20.
    Rewards().PostReward(post(10, ERewardState::WAIT_EXECUTE));
    EXPECT_NE(m_pLog.TakeProblems().find("post reward state is WAIT_EXECUTE"), std::string::npos);
    post(100, ERewardState::DONE);
    EXPECT_NE(m_pLog.TakeProblems().find("finish reward can't post"), std::string::npos);
    Step(2);
    EXPECT_EQ(State().Gold(), 10);
    // A reward posted too early is kept, and is paid once its state turns to READY, with no second
    // post.
    pending->SetState(ERewardState::READY);
    Step(2);
    EXPECT_EQ(State().Gold(), 11);
}

// The potions are added as soon as the reward is created, so neither posting nor showing it may
// add them again. The gold waits for its presentation to end and loses its fraction.
TEST_F(RewardModuleTest, AScreensPropIsGrantedBeforeItIsPostedAndItsGoldAfterwards) {
    const int potions = State().MedicineNum();
    const RewardPtr prop = Items::RewardNoPresent(kSource, RewardMedicine::kRewardId, 2);
    const RewardPtr gold = Items::RewardNoPresent(kSource, RewardGold::kRewardId, 300.9);
    EXPECT_EQ(State().MedicineNum(), potions + 2);
    EXPECT_EQ(State().Gold(), 0);

    Rewards().PostReward(prop);
    Rewards().PostReward(gold);
    EXPECT_EQ(m_pHandler->shown.size(), 2u);
    EndPresentations();
    EXPECT_EQ(State().MedicineNum(), potions + 2);
    EXPECT_EQ(State().Gold(), 300);
    // A finished reward is handed out again by Create, even while the test still holds it, so a
    // kept pointer may come to stand for a new reward.
    EXPECT_EQ(RewardGold::Create(), gold);
}

// A fixed entry is id:value; 7 lacks a value and 1:x has an unreadable one. A random entry is
// id:low:high, or id:value for a set amount, as 3:5 gives 5. There the unreadable id x also ends
// the list: the 1:1 after it is not returned.
TEST_F(RewardModuleTest, AListSkipsWhatItCannotRead) {
    const auto rewards = Items::ParseReward(kSource, "1:100,7,8:1,1:x,2:0.1", ',', ':', nullptr, NORMAL);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->ValueString(), "100");
    EXPECT_EQ(rewards[1]->ValueString(), "0.1");
    EXPECT_NE(m_pLog.TakeProblems().find("reward data has 1 error"), std::string::npos);

    const auto drawn = Items::ParseRandomReward(kSource, "1:20:30,9:1:2,3:5,x:1,1:1", ',', ':', nullptr, NORMAL);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(std::stoi(drawn[0]->ValueString()), 25, 5);
    EXPECT_EQ(drawn[1]->ValueString(), "5");
    EXPECT_NE(m_pLog.TakeProblems(), "");
}

} // namespace
} // namespace qv
