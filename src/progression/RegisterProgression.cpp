#include "progression/RegisterProgression.h"

#include "progression/guide/GuideUIPanel.h"
#include "progression/level/MainLevelUIPanel.h"
#include "progression/level/MainLevelUpUIPanel.h"
#include "progression/redpacket/SpecialRedpacketUIPanel.h"
#include "ui/panels/UIRegistry.h"

namespace qv {

void RegisterProgression() {
    RegisterScreens<GuideUIPanel>();
    RegisterScreens<SpecialRedpacketUIPanel, MainLevelUIPanel, MainLevelUpUIPanel>();
}

} // namespace qv
