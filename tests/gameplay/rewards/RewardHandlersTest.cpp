/*
 * Sends gains and losses through the reward item module and checks what floats on the screen, what
 * is paid and when. The flag, the function id and the type of the context passed along decide
 * whether a reward is merely shown, paid after its animation or paid at once. The context's
 * callback and the end of the flight go into one trace, so their order is checked too.
 */
#include "gameplay/rewards/RewardHandlers.h"

#include "engine/canvas/Text.h"
#include "events/AppEvents.h"
#include "progression/rewards/RewardItemModule.h"
#include "progression/rewards/RewardModule.h"
#include "support/game/LoadGameState.h"
#include "support/game/ScreenTest.h"
#include "support/host/EventRecorder.h"
#include "ui/hints/CommonHintRoot.h"

namespace qv {
namespace {

using enum ERewardFlags;

constexpr EFunctionId kLevel = EFunctionId::FUNCTION_ID_LEVEL_MAP;
constexpr EFunctionId kLottery = EFunctionId::FUNCTION_ID_LOTTERY;

class RewardHandlersTest : public ScreenTest {
protected:
    RewardHandlersTest() {
        StartHost<RewardModule, RewardItemModule>();
        RegisterRewardPresentativeHandler();
        LoadGameState().SetGold(0);
        m_pTrace.Watch<FlyAnimOverEvent>();
        m_pInfo->callback = m_pTrace.Adds("callback");
    }

    static GameState& State() { return GameState::Instance(); }
    static RewardItemModule& Items() { return *GameApp::GetModule<RewardItemModule>(); }

    static bool Floats(std::string_view value) {
        // The whole text has to match, so "700" would not be found in a floating "+700".
        return std::ranges::any_of(CommonHintRoot::CommonHintFloatingTextTra()->GetAllInChildren<Text>(),
                                   [value](const auto& text) { return text->GetText() == value; });
    }

    Trace m_pTrace;
    std::shared_ptr<LevelMapRewardInfo> m_pInfo = std::make_shared<LevelMapRewardInfo>();
};

TEST_F(RewardHandlersTest, AnItemsGoldFloatsButNeitherFliesNorIsPaid) {
    // PRESENTATIVE shows the amount without paying it: after five seconds the gold is still 0 and
    // no flight has ended.
    Items().OnGainGold(120, kLevel, m_pInfo, PRESENTATIVE);
    EXPECT_TRUE(Floats("120"));
    RunFor(5);
    EXPECT_EQ(State().Gold(), 0);
    EXPECT_EQ(m_pTrace.Take(), "");
}

TEST_F(RewardHandlersTest, ALevelsGoldIsPaidWhenItsCoinsArrive) {
    m_pInfo->hinttype = CommonHintType::MULTIANIMATION;
    Items().OnGainGold(700, kLevel, m_pInfo, NORMAL);
    // A few frames in, the coins are still flying, and the gold must not have been added yet.
    Step(5);
    EXPECT_EQ(State().Gold(), 0);
    ASSERT_TRUE(StepUntil([] { return State().Gold() == 700; }));
    EXPECT_TRUE(Floats("+700"));
    EXPECT_EQ(m_pTrace.Take(), "callback FlyAnimOverEvent");
}

TEST_F(RewardHandlersTest, EnergyIsShownAsAShareOfTheCapacity) {
    State().SetMachineMaxHP(80);
    State().AddMachineHP(80);
    // A hurt is given as a share and a treatment in points, but both float as percentages of the
    // capacity. Half of 80 takes 40, and 20 points are 25% of 80, which leaves 80 - 40 + 20 = 60.
    Items().OnHurt(0.5f, kLevel, m_pInfo, NORMAL);
    Items().OnTreament(20, kLevel, m_pInfo, NORMAL);
    EXPECT_TRUE(Floats("50%"));
    EXPECT_TRUE(Floats("25%"));
    RunFor(3);
    EXPECT_EQ(State().MachineHP(), 60);
}

TEST_F(RewardHandlersTest, AScreensGoldIsPaidEvenWhenTheSceneIsLeftInMidFlight) {
    Items().OnGainGold(40, kLottery, std::make_shared<PeripheryRewardInfo>(), NORMAL);
    Step(5);
    EXPECT_EQ(State().Gold(), 0);
    // Entering a scene cuts the flight short; the payment and the end event must still come, once.
    EnterScene();
    Step(2);
    EXPECT_EQ(State().Gold(), 40);
    EXPECT_EQ(m_pTrace.Take(), "FlyAnimOverEvent");
}

TEST_F(RewardHandlersTest, ARewardWithTheWrongContextIsPaidUnseen) {
    // None of these four contexts suits its function. The amounts are different powers of ten, so
    // the sum 1111 proves that each was paid exactly once, and it is read without a step because
    // nothing is animated.
    m_pInfo->hinttype = CommonHintType::TIPS;
    Items().OnGainGold(1, kLevel, m_pInfo, NORMAL);
    Items().OnGainGold(10, kLevel, std::make_shared<PeripheryRewardInfo>(), NORMAL);
    Items().OnGainGold(100, kLottery, m_pInfo, NORMAL);
    Items().OnGainGold(1000, kLottery, nullptr, NORMAL);
    EXPECT_EQ(State().Gold(), 1111);
}

} // namespace
} // namespace qv
