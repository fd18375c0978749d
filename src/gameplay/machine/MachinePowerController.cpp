/*
 * Spreads the energy cost of a pull over the rope's movement and shows what the machine has left.
 * SetHPDec arms a cost, OnMoveOneUnitCallback takes shares of it from GameState, and StopHpDec
 * settles the rest. None of them touches the bar, which is redrawn on the first frame and whenever
 * DataMachineHPChangedEvent arrives.
 */
#include "gameplay/machine/MachinePowerController.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/text/Format.h"
#include "data/resources/IconManager.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/LevelCfgLoader.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "events/MachineEvents.h"
#include "gameplay/level/LevelModule.h"
#include "gameplay/machine/MachineSkeletonController.h"

namespace qv {
namespace {

// Percentages. Between the last two the machine keeps the look that it has.
constexpr float kBrokenUpTo = 1;
constexpr float kDamagedUpTo = 30;
constexpr float kNormalFrom = 50;

} // namespace

void MachinePowerController::OnCreate() {
    slider_power = Bind<Slider>(Object(), "Slider");
    text_power = Bind<Text>(Object(), "Text");
    img_fill = Bind<Image>(Object(), "Slider/Fill Area/Fill");
    Events<DataMachineHPChangedEvent>::Register({this, &MachinePowerController::OnMachineHpChangeEvent});
    skeletonController = Scene::FindComponent<MachineSkeletonController>();
}

void MachinePowerController::OnDestroy() {
    Events<DataMachineHPChangedEvent>::Unregister({this, &MachinePowerController::OnMachineHpChangeEvent});
}

void MachinePowerController::SetHPDec(float cost) {
    isruning = true;
    // The two start equal. Then totalhp counts down while temptotalhp stays fixed as the base for
    // each share.
    totalhp = temptotalhp = cost;
}

void MachinePowerController::OnMoveOneUnitCallback(float percent) {
    if (!isruning)
        return;
    // A share is taken of the full cost, not of the remainder, so equal rope steps cost the same:
    // at a cost of 20, a percent of 0.1 is 2 each time.
    const float part = temptotalhp * percent;
    totalhp -= part;
    if (totalhp > 0)
        GameState::Instance().DecMachineHP(part);
}

void MachinePowerController::StopHpDec() {
    // From here on, further rope movement charges nothing until the next SetHPDec.
    isruning = false;
    if (totalhp > 0)
        GameState::Instance().DecMachineHP(std::trunc(totalhp));
    skeletonController->AddIdleAnim();
}

void MachinePowerController::SetMachinePowerInfo(bool isfirst) {
    levelModule = GameApp::GetModule<LevelModule>();
    levelCfgLoader = ConfigManager::Get<LevelCfgLoader>();
    if (!levelModule || !levelCfgLoader)
        return;
    const float shown = SetSliderProgress(GameState::Instance().MachineHP());
    // The tests use the percentage shown, which is at least 1 while any energy is left. The broken
    // skin therefore covers both an empty machine and one on its last percent.
    if (shown <= kBrokenUpTo) {
        skeletonController->SetSkeletonSkin(MachineSkeletonController::kBrokenSkin, isfirst);
    } else if (shown <= kDamagedUpTo) {
        IconManager::Instance()->LoadIcon(img_fill, "UI/progress_1");
        // The energy changes in every frame of a pull; idling each time would cut off whatever the machine plays.
        if (skeletonController->SkinName() != MachineSkeletonController::kDamagedSkin) {
            skeletonController->SetSkeletonSkin(MachineSkeletonController::kDamagedSkin, isfirst);
            skeletonController->PlayIdleAnim();
        }
    } else if (shown >= kNormalFrom) {
        // A machine recharged from 20% to 40% still looks damaged, and the normal skin returns at
        // 50%. The gap keeps the look from flipping back and forth around a single limit.
        IconManager::Instance()->LoadIcon(img_fill, "UI/progress_7");
        skeletonController->SetSkeletonSkin(MachineSkeletonController::kNormalSkin, isfirst);
    }
}

// The slider works in raw energy from 0 to the capacity, while the text and the result are whole
// percentages. The capacity is read on each refresh, so a changed maximum rescales the bar.
float MachinePowerController::SetSliderProgress(float hp) {
    const float capacity = GameState::Instance().MachineMaxHP();
    slider_power->SetMinValue(0);
    slider_power->SetMaxValue(capacity);
    slider_power->SetValue(hp);

    // Any energy at all still throws, so it never reads as 0%.
    const int percent = capacity > 0 ? SaturateCast(hp / capacity * 100) : 0;
    // With 3 of 1000 left, the percentage comes to 0 and is raised to 1, so 0% appears just for a
    // machine that is really empty or has no capacity and no energy.
    const int shown = hp > 0 ? std::max(percent, 1) : percent;
    text_power->SetText(Format("剩余电量{0}%", shown));
    return static_cast<float>(shown);
}

} // namespace qv
