/*
 * Drives a BufferModule by hand, passing seconds to Tick, and checks timed buffers as well as the
 * immediate changes to gold, power and hit points. The effects land in the shared GameState, which
 * the fixture loads before each test. Potions show how forces add up and expire, while a traced
 * buffer shows which calls the periodic wrapper passes on.
 */
#include "gameplay/buffers/BufferModule.h"

#include "gameplay/buffers/BufferMedicine.h"
#include "gameplay/buffers/WrapperBuffers.h"
#include "support/game/GameTest.h"
#include "support/game/LoadGameState.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

// Notes each start, stop and execution as a word, so that one string shows both their order and
// their number. Note returns true so that Start and Execute can report success in the same line.
struct TracedBuffer final : IStageBuffer {
    bool Start() override { return Note("start"); }
    void Stop() override { Note("stop"); }
    bool Execute() override { return Note("execute"); }
    void Release() override {}
    void OnRecycle() override {}

    bool Note(std::string_view word) {
        trace.Add(word);
        return true;
    }

    Trace trace;
};

class BufferModuleTest : public GameTest {
protected:
    BufferModuleTest() {
        StartHost<>();
        LoadGameState();
    }

    // The duration is in milliseconds, and 0 makes a potion that lasts until it is removed.
    std::shared_ptr<BufferMedicine> Drink(float force, int duration) {
        auto potion = BufferMedicine::Create();
        potion->SetValue(force);
        potion->SetDuration(duration);
        m_pModule.AddTimerBuffer(potion);
        return potion;
    }

    static GameState& State() { return GameState::Instance(); }

    BufferModule m_pModule;
};

TEST_F(BufferModuleTest, PartsOfAMillisecondAreCarriedToTheNextFrame) {
    const auto potion = Drink(1, 0);
    // A frame is about 16.67 ms. Dropping the fraction each time would give 16, 32, 48; carrying
    // it gives 16, 33, 49. The values 49 and 99 show a carried sum that is still just short of 50
    // and 100.
    for (const int elapsed : {16, 33, 49, 66, 83, 99, 116, 133}) {
        m_pModule.Tick(1.f / 60);
        EXPECT_EQ(potion->GetElapse(), elapsed);
    }
}

TEST_F(BufferModuleTest, PotionsStackAndEachTakesItsOwnForceAway) {
    const auto brief = Drink(2, 1000);
    Drink(5, 0);
    m_pModule.Tick(0.5f);
    EXPECT_EQ(State().MachineAdditionalForceValue(), 7);
    m_pModule.Tick(0.5f);
    EXPECT_EQ(State().MachineAdditionalForceValue(), 5);
    // The expired potion went back to the pool, so Create hands out the same object again; from
    // here on `brief` is no longer the potion that was drunk.
    EXPECT_EQ(BufferMedicine::Create(), brief);
    m_pModule.RemoveAllTimerBuffer();
    EXPECT_EQ(State().MachineAdditionalForceValue(), 0);
}

TEST_F(BufferModuleTest, APeriodicBufferActsOnceAStepRestsWhilePausedAndEndsWithItsLastLoop) {
    const auto real = std::make_shared<TracedBuffer>();
    const auto buffer = PeriodWrapperBuffer::Create();
    buffer->SetBuffer(real);
    buffer->SetPeriod(100, 3);
    m_pModule.AddTimerBuffer(buffer);
    // Two periods of 100 ms fit into 250 ms, yet one tick executes only once.
    m_pModule.Tick(0.25f);
    EXPECT_EQ(real->trace.Take(), "start execute");

    buffer->Pause();
    m_pModule.Tick(1);
    EXPECT_EQ(real->trace.Take(), "");
    buffer->Resume();
    // 62.5 ms are less than a period, so this execution needs time kept from before.
    m_pModule.Tick(0.0625f);
    EXPECT_EQ(real->trace.Take(), "execute");

    m_pModule.Tick(1);
    // The third loop was the last, so a further second brings neither another execution nor a
    // second stop.
    m_pModule.Tick(1);
    EXPECT_EQ(real->trace.Take(), "execute stop");
    EXPECT_FALSE(PeriodWrapperBuffer::Create()->Start());
}

TEST_F(BufferModuleTest, OnlyGoldMayBeNegative) {
    State().SetGold(0);
    m_pModule.DoGoldBuffer(50);
    m_pModule.DoGoldBuffer(-20);
    EXPECT_EQ(State().Gold(), 30);
    // The smallest int has no positive counterpart, so negating it would overflow. The loss must
    // still end at 0 gold.
    m_pModule.DoGoldBuffer(std::numeric_limits<int>::min());
    EXPECT_EQ(State().Gold(), 0);

    State().SetMachinePower(1);
    State().SetMachineMaxHP(100);
    State().AddMachineHP(100);
    // The negative round must be ignored: power is 1 + 4 = 5, hit points are 100 - 30 + 10 = 80.
    // If it counted, power would be back at 1.
    for (const int sign : {1, -1}) {
        m_pModule.DoPowerBuffer(4 * sign);
        m_pModule.DoDamageBuffer(static_cast<float>(30 * sign));
        m_pModule.DoTreatmentBuffer(static_cast<float>(10 * sign));
    }
    EXPECT_EQ(State().MachinePower(), 5);
    EXPECT_EQ(State().MachineHP(), 80);
}

} // namespace
} // namespace qv
