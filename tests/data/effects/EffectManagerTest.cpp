/*
 * Drives the pooled effects of EffectManager and the simpler ones of EffectUtil through real
 * frames. A request is answered some frames later through its target's OnPlayEvent, which the
 * fixture collects in m_pPlayed. Whether a returned effect went to a pool or was destroyed is read
 * from its handle, which turns empty with the object. The tests cover timed return, eviction,
 * waiting requests and placement over a screen.
 */
#include "data/effects/EffectManager.h"

#include "data/effects/EffectUtil.h"
#include "engine/particles/ParticleSystem.h"
#include "support/game/ScreenTest.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

using enum EffectRecycleStrategy;

class EffectManagerTest : public ScreenTest {
protected:
    EffectManagerTest() { StartHost<>(); }

    /// What the target reports is appended to `m_pPlayed`.
    void Request(const std::string& name, EffectRecycleStrategy strategy = EFFECT_RECYCLE_MANUAL,
                 std::shared_ptr<EffectTarget> target = std::make_shared<EffectTarget>()) {
        target->OnPlayEvent = [this](Handle<EffectObject> effect) { m_pPlayed.push_back(effect); };
        EffectManager::Instance()->PlayEffect(name, std::move(target), strategy, 1);
    }

    // Clears earlier answers, then allows two frames for the load. A refused placement still
    // answers, with an empty handle, while an unknown name does not answer at all, so at(0) would
    // throw for it.
    Handle<EffectObject> Play(const auto&... arguments) {
        m_pPlayed.clear();
        Request(arguments...);
        Step(2);
        return m_pPlayed.at(0);
    }

    /// Returns it, and tells whether a pool kept it.
    bool IsKept(const Handle<EffectObject>& effect) {
        EffectManager::Instance()->DestroyEffect(effect);
        // The handle is tested a frame later, so that a destruction has taken effect by then.
        Step();
        return static_cast<bool>(effect);
    }

    std::vector<Handle<EffectObject>> m_pPlayed;
};

TEST_F(EffectManagerTest, EveryEffectOfTheGamePlaysAndReturnsToItsPool) {
    // The names come from the built folder, so a newly added template is tested without a change
    // here.
    for (const auto& file : std::filesystem::directory_iterator(BuiltContentFolder() / "templates/effect/template")) {
        const Handle<EffectObject> effect = Play(file.path().stem().string());
        EXPECT_TRUE(effect && IsKept(effect)) << file.path();
    }
}

TEST_F(EffectManagerTest, AnAutomaticEffectReturnsInTimeAndAnEarlyReturnCancelsThat) {
    const Handle<EffectObject> effect = Play("gold_effect", EFFECT_RECYCLE_AUTO);
    RunFor(0.8f);
    EXPECT_TRUE(effect->Object().ActiveSelf());
    RunFor(0.3f);
    EXPECT_FALSE(effect->Object().ActiveSelf());

    // Getting the same object back proves that the timed return put it in the pool.
    ASSERT_EQ(Play("gold_effect", EFFECT_RECYCLE_AUTO), effect);
    EXPECT_TRUE(IsKept(effect));
    // Returning an effect that is already back must do no harm.
    EXPECT_TRUE(IsKept(effect));
    ASSERT_EQ(Play("gold_effect"), effect);
    // The automatic play above was due after about one second. Were its timer still running, it
    // would take the object away from this manual play.
    RunFor(2);
    EXPECT_TRUE(effect->Object().ActiveSelf());
}

TEST_F(EffectManagerTest, TheOldestPlayedNameIsEvictedButNeverAPreloadedOne) {
    EffectManager::Instance()->SetCacheSize(2, 1);
    EffectManager::Instance()->PreLoadEffect("bomb_effect", 1);
    // Declarators run from left to right, so the preloaded bomb_effect is the oldest play and
    // would go first if preloading did not exempt it.
    const auto preloaded = Play("bomb_effect"), first = Play("gold_effect"), second = Play("gem_effect");
    // Playing a name again does not renew its age: with room for two names, rock_effect still
    // pushes out gold_effect and not gem_effect.
    Play("gold_effect");
    const auto third = Play("rock_effect");
    EXPECT_FALSE(IsKept(first));
    EXPECT_TRUE(IsKept(second));
    EXPECT_TRUE(IsKept(preloaded));

    EffectManager::Instance()->Clear();
    // This effect was still out during Clear(), so its return finds no pool. The one returned
    // before, second, was destroyed with the pool.
    EXPECT_FALSE(IsKept(third));
    EXPECT_FALSE(second);
}

TEST_F(EffectManagerTest, WaitingRequestsAreServedInOrderEvenAfterAClear) {
    for (const float x : {1.f, 2.f}) {
        const auto target = std::make_shared<PositionEffectTarget>();
        target->Position.x = x;
        Request("gold_effect", EFFECT_RECYCLE_MANUAL, target);
    }
    // An unknown name between the requests and the Clear() gives no answer and holds nobody up,
    // hence two answers and not three.
    Request("no_effect");
    EffectManager::Instance()->Clear();
    Step(2);
    ASSERT_EQ(m_pPlayed.size(), 2u);
    EXPECT_EQ(m_pPlayed[0]->Object().Position().x, 1);
    EXPECT_EQ(m_pPlayed[1]->Object().Position().x, 2);
}

TEST_F(EffectManagerTest, AScreensEffectDrawsJustAboveItAndOneWithoutAPlaceIsRefused) {
    const auto target = std::make_shared<UIEffectTarget>();
    target->UiName = "WaitingUIPanel";
    // The panel is not open yet, so its name leads nowhere. The same target works below once the
    // panel exists.
    EXPECT_FALSE(Play("confetti_effect", EFFECT_RECYCLE_MANUAL, target));
    EXPECT_FALSE(Play("confetti_effect", EFFECT_RECYCLE_MANUAL, std::make_shared<TransformEffectTarget>()));
    EXPECT_FALSE(Visible("confetti_effect"));

    const Handle<UIBase> panel = PanelManager::OpenPanel("WaitingUIPanel");
    const Handle<EffectObject> effect = Play("confetti_effect", EFFECT_RECYCLE_MANUAL, target);
    EXPECT_EQ(effect->Object().Parent().Get(), &panel->Object());
    EXPECT_EQ(effect->Object().GetInChildren<ParticleSystem>()->SortingOrder(), panel->sortingOrder + 1);
    RunFor(0.7f);
    Shot("effect-over-screen.png");
}

TEST_F(EffectManagerTest, ASimpleEffectIsReusedOnlyOnceItsTimeIsOver) {
    const auto play = [](const char* name) { return EffectUtil::Instance()->PlayEffect(name, {5, 6}, 1); };
    const auto first = play("gold_effect");
    EXPECT_NE(play("gold_effect"), first);
    RunFor(1.1f);
    EXPECT_FALSE(first->sceneObject->ActiveSelf());
    // Both earlier effects are idle by now, and the first one is taken again.
    EXPECT_EQ(play("gold_effect"), first);
    EXPECT_FALSE(play("no_effect"));
}

} // namespace
} // namespace qv
