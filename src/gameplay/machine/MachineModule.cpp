/*
 * Turns weight, force and distance into the speed, time and energy of a pull. Load counts twice in
 * the cost, as it slows the rope and also multiplies the time: with force 8 over 10 metres, load 4
 * costs 20 and load 8 costs 80.
 */
#include "gameplay/machine/MachineModule.h"

#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"

namespace qv {
namespace {

float LoadOf(float itemGravityValue) {
    return GameConfiguration::Instance().HOOK_GRAVITY_DEF_VALUE + itemGravityValue;
}

} // namespace

float MachineModule::CalcMachineUpSpeed(float itemGravityValue, float forceValue) {
    const float load = LoadOf(itemGravityValue);
    // Without a positive load there is nothing to divide by, so the force itself serves as the
    // speed.
    return load > 0 ? forceValue / load : forceValue;
}

float MachineModule::CalcMachineUpSpeed(float itemGravityValue) {
    return CalcMachineUpSpeed(itemGravityValue, GameState::Instance().MachineComprehensiveForceValue());
}

float MachineModule::CalcMachineUpTime(float speed, float dist) {
    return (dist == 0 ? 1 : dist) / speed;
}

float MachineModule::CalcMachineUpPowerCast(float itemGravityValue, float upTime) {
    return LoadOf(itemGravityValue) * upTime;
}

float MachineModule::CalcMachineUpPowerCast(float itemGravityValue, float speed, float dist) {
    return CalcMachineUpPowerCast(itemGravityValue, CalcMachineUpTime(speed, dist));
}

} // namespace qv
