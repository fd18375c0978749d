/*
 * Listens to level and machine events while a game runs and answers them with plays through
 * `EffectManager`. Item effects are fired and forgotten, and go back after `kEffectSeconds`. The
 * digging, damaged and broken effects last: `PutOn` and `TakeOff` tie each to its field, and a
 * round counter turns away instances that load too late.
 */
#include "data/effects/EffectModule.h"

#include "core/events/Events.h"
#include "data/effects/EffectManager.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "data/tables/SceneCfgLoader.h"
#include "engine/scene/Scene.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/scene/LevelScene.h"

namespace qv {
namespace {

constexpr char kDiggingEffect[] = "wajue_effect";
constexpr char kDamagedEffect[] = "posun_effect";
constexpr char kBrokenEffect[] = "sunhuai_effect";
// Matters for automatic recycling; manual plays are given it too, but start no timer.
constexpr float kEffectSeconds = 3;
/// In front of the items and the machine, and behind every screen.
constexpr int kEffectOrder = 600;

bool IsMine(const Buried_itemCfg& row) {
    return row.bury_type == static_cast<int>(EBuriedItemType::MINE);
}

void PlayItemEffect(const Buried_itemCfg& row, Vec3 position) {
    if (row.bury_effect.empty())
        return;
    const auto target = std::make_shared<UIPositionEffectTarget>();
    target->Position = position;
    target->LayerOrder = kEffectOrder;
    EffectManager::Instance()->PlayEffect(row.bury_effect, target, EffectRecycleStrategy::EFFECT_RECYCLE_AUTO,
                                          kEffectSeconds);
}

/// That of the stratum which the machine is in.
std::string DiggingEffectName() {
    const Handle<LevelScene> scene = LevelSceneManager::Instance()->Scene();
    const auto* strata = ConfigManager::Get<SceneCfgLoader>();
    if (!scene || !strata)
        return kDiggingEffect;
    // The depth in metres picks the band; where none matches, the default band stands in.
    auto band = strata->GetScene(SaturateCast(GameConfiguration::UnitToMetre(static_cast<float>(scene->GetDepth()))));
    if (!band)
        band = strata->GetDefScene();
    // There may be no band at all, or one that leaves its effect blank; both end in the fixed
    // name.
    return band && !band->scene_effect.empty() ? band->scene_effect : kDiggingEffect;
}

} // namespace

bool EffectModule::Start() {
    cfgLoader = ConfigManager::Get<BuriedItemCfgLoader>();
    return true;
}

// The one list behind both registering and unregistering, so a handler added here is also dropped
// on exit.
void EffectModule::ForEachHandler(auto&& visit) {
    visit(&EffectModule::OnCollectBuryItemEvent);
    visit(&EffectModule::OnCatchBuryItemEvent);
    visit(&EffectModule::OnDamagedSkin);
    visit(&EffectModule::OnBrokenSkin);
    visit(&EffectModule::OnLevelDepthMoveStartEvent);
    visit(&EffectModule::OnLevelDepthMoveEndEvent);
    visit(&EffectModule::OnNormalSkin);
}

void EffectModule::OnEnterGame() {
    // The event type `T` is deduced from each handler's parameter and picks the `Events` class to
    // register with.
    ForEachHandler([this]<class T>(void (EffectModule::*handler)(const T&)) { Events<T>::Register({this, handler}); });
    // `Start` may have found no table; the handlers stay registered, and just the preloading is
    // skipped.
    if (!cfgLoader)
        return;
    // Rows that share an effect preload it once, because `PreLoadEffect` skips the names it
    // already holds.
    for (const auto& row : cfgLoader->buriedItemsList) {
        if (!row->bury_effect.empty())
            EffectManager::Instance()->PreLoadEffect(row->bury_effect, 1);
    }
}

void EffectModule::OnExitGame() {
    ForEachHandler([this]<class T>(void (EffectModule::*handler)(const T&)) {
        Events<T>::Unregister({this, handler});
    });
}

void EffectModule::PlayUITransformEffect(const std::string& name, Handle<SceneObject> parent, Vec3 position,
                                         EffectRecycleStrategy strategy, float duration) {
    const auto target = std::make_shared<UITransformEffectTarget>();
    target->Root = std::move(parent);
    target->Position = position;
    target->LayerOrder = kEffectOrder;
    EffectManager::Instance()->PlayEffect(name, target, strategy, duration);
}

void EffectModule::OnCollectBuryItemEvent(const CollectBuryItemEvent& event) {
    // Mines are left out because `OnCatchBuryItemEvent` plays theirs as soon as the hook catches
    // them.
    if (event.itemCfg && !IsMine(*event.itemCfg))
        PlayItemEffect(*event.itemCfg, event.pos);
}

void EffectModule::OnCatchBuryItemEvent(const HookCatchBuryItemEvent& event) {
    if (const auto row = cfgLoader ? cfgLoader->GetItemCfgByID(event.buryid) : nullptr; row && IsMine(*row))
        PlayItemEffect(*row, event.pos);
}

void EffectModule::OnDamagedSkin(const MachineDamagedSkinEvent&) {
    // An effect that is already on the machine is left to run rather than started afresh.
    if (Machine() && !machine->Find(kDamagedEffect))
        PutOn(posunEffect, kDamagedEffect);
}

void EffectModule::OnBrokenSkin(const MachineBrokenSkinEvent&) {
    if (!Machine() || machine->Find(kBrokenEffect))
        return;
    // Broken replaces damaged, including a damaged effect that is still loading.
    TakeOff(posunEffect);
    PutOn(sunhuaiEffect, kBrokenEffect);
}

void EffectModule::OnNormalSkin(const MachineNormalSkinEvent&) {
    TakeOff(posunEffect);
    TakeOff(sunhuaiEffect);
}

void EffectModule::OnLevelDepthMoveStartEvent(const LevelDepthMoveStartEvent&) {
    if (Machine())
        PutOn(wajueEffect, DiggingEffectName());
}

Handle<SceneObject> EffectModule::Machine() {
    // Looked up only while the handle is empty, so a failed search is repeated at the next event
    // that needs the machine.
    if (!machine)
        machine = Scene::Find("MachineSkin_1");
    return machine;
}

// `effect` must be a field of the module, not a local, since the callback keeps a reference to it
// until the template has loaded. Callers check `Machine()` first: without a root the target would
// put the effect at the scene's root.
void EffectModule::PutOn(LastingEffect& effect, const std::string& name) {
    TakeOff(effect);
    // The round is captured by value to tell two quick calls apart. From round 0, the first call
    // takes 1 and the second takes 2; when the first instance arrives, 1 no longer equals 2, so it
    // is returned and the second one is kept.
    const auto onPlaced = [&effect, round = effect.round](Handle<EffectObject> instance) {
        if (round == effect.round)
            effect.instance = std::move(instance);
        else
            EffectManager::Instance()->DestroyEffect(instance);
    };
    const auto target = std::make_shared<UITransformEffectTarget>();
    target->Root = machine;
    target->LayerOrder = kEffectOrder;
    target->OnPlayEvent = {this, onPlaced};
    EffectManager::Instance()->PlayEffect(name, target, EffectRecycleStrategy::EFFECT_RECYCLE_MANUAL, kEffectSeconds);
}

void EffectModule::TakeOff(LastingEffect& effect) {
    // Raised even when nothing is held, which is what cancels an instance still on its way.
    ++effect.round;
    EffectManager::Instance()->DestroyEffect(std::exchange(effect.instance, nullptr));
}

} // namespace qv
