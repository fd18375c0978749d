/*
 * Places a fresh effect and reports it to the listener. `PlayEffect` is the shared path: the
 * target's own `Place` sets parent, position, scale or sorting order as it needs, and may refuse,
 * upon which the instance is returned.
 */
#include "data/effects/EffectTarget.h"

#include "data/effects/EffectManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

void Attach(SceneObject& effect, Handle<SceneObject> parent, Vec3 position) {
    effect.SetParent(parent);
    effect.SetLocalPosition(position);
}

} // namespace

// The handle is emptied as the instance is returned, so the listener gets none instead of a pooled
// one. It is told even when no effect could be made.
void EffectTarget::PlayEffect(Handle<EffectObject> effect) const {
    if (effect && Place(effect->Object()))
        effect->Object().SetActive(true);
    else if (effect)
        EffectManager::Instance()->DestroyEffect(std::exchange(effect, nullptr));
    OnPlayEvent(effect);
}

bool PositionEffectTarget::Place(SceneObject& effect) const {
    effect.SetLocalPosition(Position);
    return true;
}

bool TransformEffectTarget::Place(SceneObject& effect) const {
    if (!Root)
        return false;
    Attach(effect, Root, Position);
    return true;
}

bool UIEffectTarget::Place(SceneObject& effect) const {
    const Handle<UIBase> panel = PanelManager::GetPanel(UiName);
    if (!panel)
        return false;
    Attach(effect, &panel->Object(), Position);
    if (UseScale)
        effect.SetLocalScale(Scale);
    // A panel at order 100 puts the effect at 101.
    SetEffectSortingOrder(effect, panel->sortingOrder + 1);
    return true;
}

bool UIPositionEffectTarget::Place(SceneObject& effect) const {
    // World space, unlike the local position that `PositionEffectTarget` sets.
    effect.SetPosition(Position);
    SetEffectSortingOrder(effect, LayerOrder);
    return true;
}

bool UITransformEffectTarget::Place(SceneObject& effect) const {
    // An empty `Root` is accepted here, where `TransformEffectTarget` would refuse.
    Attach(effect, Root, Position);
    if (UseScale)
        effect.SetLocalScale(Scale);
    SetEffectSortingOrder(effect, LayerOrder);
    return true;
}

} // namespace qv
