/*
 * Sets the machine's energy and checks the text, the skin and the charge for a pull. The skin
 * depends on the energy before as well as on the present one, so the order of the steps matters.
 */
#include "gameplay/machine/MachinePowerController.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "gameplay/machine/MachineSkeletonController.h"
#include "support/game/MachineTest.h"

namespace qv {
namespace {

using MachinePowerControllerTest = MachineTest;

TEST_F(MachinePowerControllerTest, TheBarAndTheSkinFollowTheEnergy) {
    // At 40 the skin starts out normal, yet at 49.5, coming up from broken, it is still broken and
    // changes back at 50. The text rounds down, except that 0.5 shows as 1, so 0 appears only when
    // nothing is left.
    const std::tuple<float, std::string, std::string> steps[] = {
        {40, "40", "normal"},  {30.9f, "30", "damaged"}, {2.5f, "2", "damaged"},  {1.5f, "1", "broken"},
        {0.5f, "1", "broken"}, {0, "0", "broken"},       {49.5f, "49", "broken"}, {50, "50", "normal"}};
    for (const auto& [energy, percent, skin] : steps) {
        SetEnergy(energy);
        EXPECT_EQ(Scene::Find("Power/Text")->Get<Text>()->GetText(), "剩余电量" + percent + "%");
        EXPECT_EQ(Machine().SpinController()->SkinName(), skin) << energy;
    }
}

TEST_F(MachinePowerControllerTest, APullIsChargedByItsSharesAndItsRestInWholePoints) {
    const auto power = Scene::FindComponent<MachinePowerController>();
    power->SetHPDec(10);
    for (int frame = 0; frame < 3; ++frame)
        power->OnMoveOneUnitCallback(0.25f);
    // Three shares of 0.25 from a charge of 10 take 7.5 from 100.
    EXPECT_EQ(State().MachineHP(), 92.5f);
    power->StopHpDec();
    power->OnMoveOneUnitCallback(0.1f);
    // Of the 10, 2.5 are still owed; stopping takes 2 of them, and the later callback takes
    // nothing more.
    EXPECT_EQ(State().MachineHP(), 90.5f);
}

} // namespace
} // namespace qv
