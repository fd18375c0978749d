#include "progression/RegisterProgression.h"

#include "progression/guide/GuideUIPanel.h"
#include "ui/panels/UIRegistry.h"

namespace qv {

void RegisterProgression() {
    RegisterScreens<GuideUIPanel>();
}

} // namespace qv
