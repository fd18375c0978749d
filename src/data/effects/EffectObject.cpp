/*
 * Runs the life of one played instance: `Initialize` marks it valid and, for automatic recycling,
 * starts the timer that sends it back through `EffectManager`; `OnRecycle` undoes both.
 */
#include "data/effects/EffectObject.h"

#include "core/time/Scheduler.h"
#include "data/effects/EffectManager.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace qv {

bool EffectObject::Initialize() {
    m_bValid = true;
    if (strategy == EffectRecycleStrategy::EFFECT_RECYCLE_AUTO)
        m_destroyTimer = Scheduler::Get().AddOnceTimer(recycleTime, {this, &EffectObject::OnRecycleTimeOver});
    return true;
}

void EffectObject::OnRecycle() {
    Object().SetParent(nullptr);
    // A return before time must stop the timer, or it would end a later play of this pooled
    // instance.
    Scheduler::Get().RemoveTimer(std::exchange(m_destroyTimer, nullptr));
    m_bValid = false;
}

const std::string& EffectObject::EffectName() const {
    return Object().Name();
}

void EffectObject::OnRecycleTimeOver() {
    // The timer has already fired, so its handle is dropped before the instance goes back.
    m_destroyTimer = nullptr;
    EffectManager::Instance()->DestroyEffect(this);
}

void SetEffectSortingOrder(const SceneObject& effect, int order) {
    for (const Handle<Drawable>& drawable : effect.GetAllInChildren<Drawable>(true))
        drawable->SetSortingOrder(order);
}

} // namespace qv
