#pragma once

#include "core/host/GameModuleBase.h"

namespace qv {

/// The formulas of a pull. A weight is the item's alone; the hook's own is added here. Speeds are metres a second,
/// distances metres and times seconds.
class MachineModule final : public GameModuleBase {
public:
    static float CalcMachineUpSpeed(float itemGravityValue, float forceValue);
    /// With the machine's force of this moment, the potion's share included.
    static float CalcMachineUpSpeed(float itemGravityValue);
    /// A distance of 0 counts as 1.
    static float CalcMachineUpTime(float speed, float dist);

    /// The energy that the pull costs.
    static float CalcMachineUpPowerCast(float itemGravityValue, float upTime);
    static float CalcMachineUpPowerCast(float itemGravityValue, float speed, float dist);
};

} // namespace qv
