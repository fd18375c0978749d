#pragma once

#include "core/host/GameModuleBase.h"
#include "data/effects/EffectObject.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"

#include <string>

namespace qv {

class BuriedItemCfgLoader;

/// Turns what happens in play into particle effects: the machine's digging, smoke and fire, a mine's explosion, and
/// the burst of each collected item.
class EffectModule final : public GameModuleBase {
public:
    bool Start() override;
    void OnEnterGame() override;
    void OnExitGame() override;

    /// Plays an effect under `parent`, at a local position. `duration` is seconds.
    static void PlayUITransformEffect(const std::string& name, Handle<SceneObject> parent, Vec3 position,
                                      EffectRecycleStrategy strategy, float duration);

private:
    /// An effect that stays on the machine until it is taken off.
    struct LastingEffect {
        Handle<EffectObject> instance;
        /// Counts the takings-off, by which an instance that loaded too late knows that it is not wanted.
        int round = 0;
    };

    /// Calls `visit(handler)` for each of the module's event handlers.
    void ForEachHandler(auto&& visit);

    void OnCollectBuryItemEvent(const CollectBuryItemEvent& event);
    void OnCatchBuryItemEvent(const HookCatchBuryItemEvent& event);
    void OnDamagedSkin(const MachineDamagedSkinEvent&);
    void OnBrokenSkin(const MachineBrokenSkinEvent&);
    void OnNormalSkin(const MachineNormalSkinEvent&);
    void OnLevelDepthMoveStartEvent(const LevelDepthMoveStartEvent&);
    void OnLevelDepthMoveEndEvent(const LevelDepthMoveEndEvent&) { TakeOff(wajueEffect); }

    /// Empty when the scene has none.
    Handle<SceneObject> Machine();
    /// In place of what `effect` held.
    void PutOn(LastingEffect& effect, const std::string& name);
    static void TakeOff(LastingEffect& effect);

    const BuriedItemCfgLoader* cfgLoader = nullptr;
    Handle<SceneObject> machine;
    /// Digging, broken and damaged.
    LastingEffect wajueEffect;
    LastingEffect sunhuaiEffect;
    LastingEffect posunEffect;
};

} // namespace qv
