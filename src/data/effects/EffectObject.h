#pragma once

#include "core/time/Timer.h"
#include "engine/scene/Component.h"

namespace qv {

enum class EffectRecycleStrategy {
    EFFECT_RECYCLE_AUTO,  ///< The effect returns after its recycle time.
    EFFECT_RECYCLE_MANUAL ///< It returns only through `EffectManager::DestroyEffect`.
};

/// Sits on the root of an effect's template, and returns a played instance to its pool.
class EffectObject : public Component, public IRecyclable {
public:
    /// Starts one play, with `strategy` and `recycleTime` as they are now.
    virtual bool Initialize();
    void OnRecycle() override;

    const std::string& EffectName() const;
    /// From `Initialize` until it is returned.
    bool IsValid() const { return m_bValid; }

    EffectRecycleStrategy strategy = EffectRecycleStrategy::EFFECT_RECYCLE_AUTO;
    float recycleTime = 3; ///< Seconds.

private:
    void OnRecycleTimeOver();

    TimerHandle m_destroyTimer;
    bool m_bValid = false;
};

/// Gives everything that draws at or below `effect` this sorting order.
void SetEffectSortingOrder(const SceneObject& effect, int order);

} // namespace qv
