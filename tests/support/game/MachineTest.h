#pragma once

#include "data/state/GameState.h"
#include "gameplay/machine/HookRayController.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/machine/RopeController.h"
#include "support/game/LevelTest.h"

namespace qv {

/// The main scene with its machine, on a level that has no items and a capacity of 100. There is no HUD.
class MachineTest : public LevelTest {
protected:
    MachineTest() { EnterMine(); }

    /// Starts again on a screen of that many pixels.
    void EnterMineAt(int width, int height);

    /// Places an item that far from the rope's pivot, along a rope at that angle, and lets it pop in.
    Handle<BuriedItem> PlaceAlong(int kind, float angle, float distance);
    /// Taps the play field with the rope at that angle.
    void ThrowAt(float angle);
    /// A real tap on that point of the world.
    void TapWorld(Vec2 point);
    [[nodiscard]] bool UntilPulling();
    [[nodiscard]] bool UntilIdle();

    static void SetEnergy(float energy) { State().AddMachineHP(energy - State().MachineHP()); }
    static GameState& State() { return GameState::Instance(); }
    static MachineController& Machine() { return *Global<MachineController>::Value(); }
    static RopeController& Rope() { return *Machine().Rope(); }
    /// What the machine's body plays.
    static std::string Animation();

private:
    void EnterMine();
};

} // namespace qv
