/*
 * Sorts a particle effect and an image just above their panel, and moves the effect to the image.
 */
#include "data/effects/UIEffect.h"

#include "data/effects/EffectObject.h"
#include "engine/canvas/Canvas.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void UIEffect::Init() {
    const Handle<UIBase> panel = PanelManager::GetPanel(uiname);
    if (!panel || !targetimg || !particle)
        return;
    const Handle<Canvas> canvas = targetimg->Object().GetOrAdd<Canvas>();
    // Without the override the canvas's own order would not count. With a panel at 100, the effect
    // gets 101 and the image 102.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(panel->sortingOrder + 2);
    SetEffectSortingOrder(*particle, panel->sortingOrder + 1);
    particle->SetPosition(targetimg->Object().Position() + offect);
}

} // namespace qv
