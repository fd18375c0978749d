/*
 * Reports what the player does on the pages: clicks, the super miner, the lottery, the hang-up
 * page and the daily tasks. All of it goes to the product SDK alone. Each handler copies the
 * fields of its event into properties and reads no other game state, and steps of the same page
 * share a small builder so that their keys agree.
 */
#include "platform/analytics/Analysis.h"

namespace qv {
namespace {

/// The daily task whose collection also counts as that of the day's total.
constexpr int kTotalTaskId = 1;

// Accepts any event with these two fields, so the click on a draw and the collection of its prize
// carry the same keys.
PropertyMap Draw(const auto& event) {
    return {{"lucky_draw_type", event.lucky_draw_type}, {"lucky_draw_source", event.lucky_draw_source}};
}

// Shared by start, speed-up and collection. A renamed field in one of these events stops the build
// here.
PropertyMap Dispatch(const auto& event) {
    return {{"hook_type", event.hook_type}, {"hook_level", event.hook_level}};
}

} // namespace

void Analysis::OnClickPageEvent(const ClickPageEvent& event) {
    SendEvent("Click", {{"HomePage_ClickType", event.location}}, TGA);
}

void Analysis::OnSuperMinerShowEvent(const SuperMinerShowEvent&) {
    SendEvent("cjkg_page_show", TGA);
}

void Analysis::OnSuperMinerCompleteDaysEvent(const SuperMinerCompleteDaysEvent& event) {
    SendEvent("cjkg_complete_days", {{"Num_days", event.days}}, TGA);
}

// Sends two events for each change, with a fixed reason ("gained by a task") and without the
// points themselves.
void Analysis::OnSuperMinerPointsChangedEvent(const SuperMinerPointsChangedEvent&) {
    SendEvent("xld_num", {{"xld_reward_typ", "任务获得"}}, TGA);
    SendEvent("xld_reward_get", TGA);
}

void Analysis::OnLotteryPageShowEvent(const LotteryPageShowEvent& event) {
    SendEvent("lucky_draw_show", {{"lucky_draw_type", event.lucky_draw_type}}, TGA);
}

void Analysis::OnLotteryPageClickEvent(const LotteryPageClickEvent& event) {
    SendEvent("lucky_draw_click_open", Draw(event), TGA);
}

void Analysis::OnLotteryPageGetEvent(const LotterPageGetEvent& event) {
    SendEvent("lucky_draw_click_get", Draw(event), TGA);
}

// Sends the number for every change that is announced; unlike the gold and prop handlers, it makes
// no comparison with an earlier value.
void Analysis::OnRaffleTicketNumChangeEvent(const DataRaffleTicketNumChangeEvent& event) {
    SendEvent("lucky_draw_envelope_get", {{"lucky_draw_nums", event.nums}}, TGA);
}

void Analysis::OnHangUpPageShowEvent(const HangUpPageShowEvent&) {
    SendEvent("hook_page_show", TGA);
}

void Analysis::OnHangUpPageClickStartEvent(const HangUpPageClickStartEvent& event) {
    SendEvent("hook_click_start", Dispatch(event), TGA);
}

void Analysis::OnHangUpPageClickSpeedUpEvent(const HangUpPageClickSpeedUpEvent& event) {
    SendEvent("hook_click_speedup", Dispatch(event), TGA);
}

// Collection is the one step that adds the gold earned to the shared properties.
void Analysis::OnHangUpPageClickGetEvent(const HangUpPageClickGetEvent& event) {
    PropertyMap properties = Dispatch(event);
    properties.Set("hook_gold_value", event.hook_gold_value);
    SendEvent("hook_click_get", properties, TGA);
}

void Analysis::OnTaskPageShowEvent(const TaskPageShowEvent&) {
    SendEvent("daily_task_page_show", TGA);
}

// Marks the task as finished; the collection of its reward follows separately in OnTaskDoneEvent.
void Analysis::OnTaskCompleteEvent(const TaskCompletedEvent& event) {
    SendEvent("daily_task_complete", {{"daily_task_type", event.TaskDesc}}, TGA);
}

// Every collected task sends the first event. Task 1 sends the second as well, with the same
// properties, so it gives two events where task 4 gives one.
void Analysis::OnTaskDoneEvent(const TaskDoneEvent& event) {
    const PropertyMap properties{{"daily_task_type", event.TaskDesc}};
    SendEvent("daily_task_complete_click_get", properties, TGA);
    if (event.TaskId == kTotalTaskId)
        SendEvent("daily_task_total_get", properties, TGA);
}

} // namespace qv
