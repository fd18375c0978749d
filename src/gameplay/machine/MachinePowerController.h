#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Image;
class LevelCfgLoader;
class LevelModule;
class MachineSkeletonController;
class Slider;
class Text;
struct DataMachineHPChangedEvent;

/// The machine's energy bar. It charges a pull's cost bit by bit as the rope comes in, and picks the machine's skin
/// from the energy that is left.
class MachinePowerController final : public Component {
public:
    /// Starts charging that cost, in place of whatever remains of an earlier one.
    void SetHPDec(float cost);
    /// Charges that share of the cost.
    void OnMoveOneUnitCallback(float percent);
    /// Charges the whole part of what remains, and lets the machine go back to idling.
    void StopHpDec();

private:
    void OnCreate() override;
    void OnFirstFrame() override { SetMachinePowerInfo(true); }
    void OnDestroy() override;

    void OnMachineHpChangeEvent(const DataMachineHPChangedEvent&) { SetMachinePowerInfo(false); }
    void SetMachinePowerInfo(bool isfirst);
    /// Answers the percentage shown.
    float SetSliderProgress(float hp);

    Handle<Slider> slider_power;
    Handle<Text> text_power;
    Handle<Image> img_fill;
    /// Taken at each refresh; without either the bar is left as it is.
    const LevelCfgLoader* levelCfgLoader = nullptr;
    Handle<LevelModule> levelModule;
    Handle<MachineSkeletonController> skeletonController;
    bool isruning = false;
    /// No rule uses it.
    float hprate = 0;
    /// What remains of the pull's cost, and all of it.
    float totalhp = 0;
    float temptotalhp = 0;
};

} // namespace qv
