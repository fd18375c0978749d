/*
 * Plays named effects synchronously and takes them back after a set time. `effectDic` keeps the
 * instances under their names; `PlayEffect` wakes a free one or clones the template, and `OnFrame`
 * switches it off once its time has passed. `OnDestroy` disposes of them all.
 */
#include "data/effects/EffectUtil.h"

#include "data/effects/EffectCreator.h"
#include "data/resources/ResHelper.h"
#include "engine/base/Time.h"

namespace qv {

void EffectObjec::SetEffectSortOrder(int order) const {
    // An `order` of 600 draws the effect at 601.
    if (sceneObject)
        SetEffectSortingOrder(*sceneObject, order + 1);
}

void EffectObjec::Dispose() const {
    if (sceneObject)
        sceneObject->Destroy();
}

// The returned record stays shared with the pool: once its time is up a later play may reuse it,
// so a caller that keeps it may be holding another play.
std::shared_ptr<EffectObjec> EffectUtil::PlayEffect(const std::string& name, Vec3 worldPosition, float duration) {
    std::shared_ptr<EffectObjec> effect = TakeFree(name);
    if (!effect)
        return nullptr;
    effect->active = true;
    // Started at second 20 for 3 seconds, it is switched off in the first frame after second 23.
    effect->endtime = static_cast<float>(Time::Now()) + duration;
    effect->sceneObject->SetPosition(worldPosition);
    effect->sceneObject->SetActive(true);
    return effect;
}

void EffectUtil::RecycleEffectobj(EffectObjec& effect) {
    effect.active = false;
    if (effect.sceneObject)
        effect.sceneObject->SetActive(false);
}

void EffectUtil::OnFrame() {
    for (const auto& [name, effects] : effectDic) {
        for (const auto& effect : effects) {
            if (effect->active && effect->endtime < Time::Now())
                RecycleEffectobj(*effect);
        }
    }
}

void EffectUtil::OnDestroy() {
    ComponentSingleton::OnDestroy();
    for (const auto& [name, effects] : std::exchange(effectDic, {})) {
        for (const auto& effect : effects)
            effect->Dispose();
    }
}

std::shared_ptr<EffectObjec> EffectUtil::TakeFree(const std::string& name) {
    if (const auto found = effectDic.find(name); found != effectDic.end()) {
        for (const auto& effect : found->second) {
            // A record whose object is gone is passed over, not revived.
            if (!effect->active && effect->sceneObject)
                return effect;
        }
    }
    const Handle<SceneObject> templateObject = ResHelper::LoadAsset<SceneObject>(EffectCreator::TemplatePath(name));
    if (!templateObject)
        return nullptr;
    // Listed while `active` is still false, so the caller must set it, or the next call would hand
    // out the same record.
    auto effect = std::make_shared<EffectObjec>(EffectObjec{templateObject->Clone(&Object())});
    effect->sceneObject->SetLocalScale(1);
    return effectDic[name].emplace_back(std::move(effect));
}

} // namespace qv
