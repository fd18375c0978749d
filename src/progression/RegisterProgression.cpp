#include "progression/RegisterProgression.h"

#include "progression/dispatch/HookLevelUpUIPanel.h"
#include "progression/dispatch/HookUIPanel.h"
#include "progression/guide/GuideUIPanel.h"
#include "progression/level/MainLevelUIPanel.h"
#include "progression/level/MainLevelUpUIPanel.h"
#include "progression/lottery/DrwaUIPanel.h"
#include "progression/redpacket/SpecialRedpacketUIPanel.h"
#include "progression/superminer/SuperminerUIPanel.h"
#include "progression/tasks/AchievementUIPanel.h"
#include "progression/tasks/RewardShowUIPanel.h"
#include "progression/tasks/TaskUIPanel.h"
#include "ui/panels/UIRegistry.h"

namespace qv {

void RegisterProgression() {
    RegisterScreens<GuideUIPanel>();
    RegisterScreens<DrwaUIPanel>();
    RegisterViews<DrwaItem, DrwaProItem>();
    RegisterScreens<HookUIPanel, HookLevelUpUIPanel>();
    RegisterViews<HookView, HooklevelupItem>();
    RegisterScreens<SpecialRedpacketUIPanel, MainLevelUIPanel, MainLevelUpUIPanel>();
    RegisterScreens<SuperminerUIPanel>();
    RegisterViews<SuperminerItem, SuperMinerDayBtnView>();
    RegisterScreens<TaskUIPanel, RewardShowUIPanel, AchievementUIPanel>();
    RegisterViews<TaskItem, AchieveItemView>();
}

} // namespace qv
