/*
 * Exercises actors and their components on their own: what remains of a destroyed actor, how
 * listeners are called, and how a random component turns its data text into a weight and a drawn
 * reward. Draw builds such a component from a row made up on the spot. Destroyed actors and
 * recycled draws come back through pools, so the tests also look for traces of the previous use.
 */
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/ActorVisual.h"
#include "support/host/EventRecorder.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

using ActorTest = HostTest;

// Carries id 7, the number under which the tests register their listeners; one registered under 8
// must stay silent.
struct Poke : ActorEventBase<Poke> {
    static constexpr CustomIdAttribute<Poke> kCustomId{7};
};

// The id 9 returns in the logged problems as "id:9", and the weight 4 is what the draw keeps when
// its data gives a zero or empty weight.
std::shared_ptr<ActorRandomBuriedComponent> Draw(std::string data) {
    Buried_itemCfg row;
    row.bury_id = 9;
    row.bury_weight = 4;
    row.bury_data = std::move(data);
    auto draw = ActorRandomBuriedComponent::Create();
    draw->Initialize(row);
    return draw;
}

TEST_F(ActorTest, ADestroyedActorComesBackOnceWithItsIdAndNothingElse) {
    Trace trace;
    const Handle<Actor> actor = Actor::Create();
    const Handle<ActorVisual> view = SceneObject::Create("item")->Add<ActorVisual>();
    actor->SetView(view);
    actor->AddComponent(ActorSceneComponent::Create());
    actor->RegisterEventListener(7, trace.Adds("heard"));

    actor->Destory();
    // The second call must change nothing. If the actor went into the pool twice, the two
    // creations below could share one object instead of having the ids 1 and 2.
    actor->Destory();
    // The view loses its owner at once, but the handle to it is checked only after a step, when
    // the scene object is gone.
    EXPECT_FALSE(view->Owner());
    Step();
    EXPECT_FALSE(view);

    const Handle<Actor> again = Actor::Create();
    EXPECT_EQ(again->Id(), 1u);
    EXPECT_FALSE(again->GetComponent<ActorSceneComponent>());
    again->PuslishEvent(Poke());
    EXPECT_EQ(trace.Take(), "");
    EXPECT_EQ(Actor::Create()->Id(), 2u);
}

TEST_F(ActorTest, AFailingListenerDoesNotStopTheOthers) {
    Trace trace;
    const Handle<Actor> actor = Actor::Create();
    const Actor::Listener removed = trace.Adds("removed");
    // Registered first, so that "heard" arrives only if the exception is caught for this listener
    // alone; its text then lands in the log.
    actor->RegisterEventListener(7, [](const IActorEvent&) { throw std::runtime_error("broken"); });
    actor->RegisterEventListener(7, removed);
    actor->RegisterEventListener(7, trace.Adds("heard"));
    actor->RegisterEventListener(8, trace.Adds("other"));
    actor->RemoveEventListener(7, removed);

    actor->PuslishEvent(Poke());
    EXPECT_EQ(trace.Take(), "heard");
    EXPECT_TRUE(m_pLog.TakeProblem("broken"));
}

TEST_F(ActorTest, ARandomItemDrawsWhatItsDataAllows) {
    // The data reads "weight;reward;reward", a reward being "id,chance,value" or
    // "id,chance,from,to". In ";1,0,5;2,1,0.25" the first reward has no chance, so 2 is drawn with
    // 0.25. A reward of two fields is logged and passed over, which leaves 8 to be drawn.
    const struct {
        const char* data;
        float weight;
        int rewardId;
        double value;
        std::string problem;
    } cases[] = {
        {"5;1,100,10", 5, 1, 10, ""},
        {"0;3,100,0,8", 4, 3, 8, ""},
        {";1,0,5;2,1,0.25", 4, 2, 0.25, ""},
        {"5", 0, 0, 0, ""},
        {"5;1,2;8,1,1", 5, 8, 1, "data format error(id:9)"},
        {"5;", 5, 0, 0, "not config reward(id:9)"},
        {"5;1,x,3", 5, 0, 0, "parse exception(id:9)"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.data);
        const auto draw = Draw(expected.data);
        EXPECT_EQ(draw->Weight(), expected.weight);
        EXPECT_EQ(draw->RewardId(), expected.rewardId);
        EXPECT_EQ(draw->RewardValue(), expected.value);
        EXPECT_TRUE(expected.problem.empty() ? m_pLog.TakeProblems().empty() : m_pLog.TakeProblem(expected.problem));
        // The next case gets this one from the pool, and must find nothing of it.
        draw->Recycle();
    }
}

TEST_F(ActorTest, RewardsAreDrawnByTheirChances) {
    int gold = 0;
    for (int i = 0; i < 1000; ++i) {
        // The chances 70 and 30 make about 700 of 1000 draws give reward 1. The standard deviation
        // is about 14.5, so the tolerance of 60 is some four of them.
        const auto draw = Draw("2,6;1,70,20,40;3,30,5");
        ASSERT_TRUE(draw->Weight() >= 2 && draw->Weight() <= 6);
        gold += draw->RewardId() == 1 && draw->RewardValue() >= 20 && draw->RewardValue() < 40 ? 1 : 0;
    }
    EXPECT_NEAR(gold, 700, 60);
}

} // namespace
} // namespace qv
