/*
 * Raises task conditions directly, claims rewards on the task screen, and then does the same for
 * the achievements.
 */
#include "gallery/Tours.h"

#include "progression/conditions/ConditionSystem.h"
#include "progression/tasks/TaskUIPanel.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void TourTasks(Tour& tour) {
    using enum EConditionType;
    tour.EnterLevel(1005);
    ConditionSystem& conditions = ConditionSystem::Instance();
    conditions.Trigger(DAILY_LEVEL_COMPLETED_TIMES, 0, 3);
    conditions.Trigger(DAILY_USE_MISSILE_TIMES, 0, 2);
    conditions.Trigger(DAILY_MOVE_DOWN_DEPTH, 0, 10);
    conditions.Trigger(DAILY_WATCH_AD_RV_SHOWS, 0, 2);

    tour.Shoot("tasks", "tap TaskBtn");
    tour.Shoot("tasks_preview", "tap CheckButton");
    // The reward panel has to leave first, or it could take the next tap.
    tour.Play("tap BtnGroup/ReceiveButton\ngone RewardShowUIPanel");
    tour.Play("tap state_getreward\nuntil ConfirmButton\nrun 0.8\ntap ConfirmButton\nrun 3");
    // The panel is used through its own list here, so this belongs between the tap that opens it
    // and the one that closes it.
    PanelManager::GetPanel<TaskUIPanel>()->Manifest.scrollList->SetVerticalNormalizedPosition(0);
    tour.Shoot("tasks_claimed");
    tour.Play("tap TaskView/Bg/CloseButton\ngone TaskUIPanel");

    // Raised only after the task screen is closed, so its pictures do not show them.
    conditions.Trigger(DAILY_WITHDRAW_TIMES, 0, 1);
    conditions.Trigger(DAILY_USE_STRENGTH_TIMES, 0, 10);
    PanelManager::OpenPanel("AchievementUIPanel");
    tour.Shoot("achievements", "run 0.8\ntap State/Claim");
}

} // namespace qv
