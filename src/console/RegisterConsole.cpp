/*
 * Registers the two test components in every build, but the console's screen only in a development
 * build.
 */
#include "console/RegisterConsole.h"

#include "console/CommandUIPanel.h"
#include "console/TestScripts.h"
#include "settings/BuildSettings.h"
#include "ui/panels/UIRegistry.h"

namespace qv {

void RegisterConsole() {
    RegisterComponents<ScrollerTest, RigidBodyTester>();
#if QUORVANE_DEVELOPMENT
    RegisterScreens<CommandUIPanel>();
#endif
}

} // namespace qv
