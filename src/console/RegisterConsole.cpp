#include "console/RegisterConsole.h"

#include "console/CommandUIPanel.h"
#include "console/TestScripts.h"
#include "ui/panels/UIRegistry.h"

namespace qv {

void RegisterConsole() {
    RegisterComponents<ScrollerTest, RigidBodyTester>();
    RegisterScreens<CommandUIPanel>();
}

} // namespace qv
