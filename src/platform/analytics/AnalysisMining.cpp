/*
 * Reports player levels, completed maps, the guide, gold and props. Level and map handlers send a
 * plain event to the attribution SDK, a milestone if the user is new, and the number itself to the
 * product SDK. For gold and props the handlers compare the old and new amounts, so that only an
 * increase is reported as a gain. The three prop counters meet in ReportPropGain.
 */
#include "platform/analytics/Analysis.h"

#include "core/log/Logger.h"
#include "data/state/GameState.h"
#include "platform/analytics/Milestone.h"

namespace qv {
namespace {

constexpr Milestone kNewUserLevels[] = {
    {2, "user_level_2"}, {3, "user_level_3"}, {5, "user_level_5"}, {8, "user_level_8"}, {10, "user_level_10"}};
// The keys are map ids, which are 1000 above the number in the name: map 1005 belongs to
// "level_pass_5".
constexpr Milestone kNewUserMaps[] = {{1002, "level_pass_2"}, {1003, "level_pass_3"}, {1005, "level_pass_5"},
                                      {1006, "level_pass_6"}, {1008, "level_pass_8"}, {1010, "level_pass_10"}};

// These texts are sent as the value of props_type, so changing one changes what is reported. An
// effect without a name here gives empty text, and the event is still sent.
std::string PropName(EEffectType prop) {
    switch (prop) {
    case EEffectType::STRENGTHPOTION: return "神秘药水";
    case EEffectType::ROCKETMISSILE: return "火箭弹";
    case EEffectType::SUPERSTRIKE: return "指哪打哪";
    default: return "";
    }
}

} // namespace

void Analysis::OnUseLevelUpEvent(const DataLeveChangedEvent& event) {
    SendEvent("user_level", AF);
    if (IsNewUser())
        SendMilestone(ExactlyAt(kNewUserLevels, event.userLevel), AF);
    SendEvent("Level_user", {{"level_ID", event.userLevel}}, TGA);
    SetUser({{"User_level", event.userLevel}});
}

// The id goes out as it is, so map 1003 is reported as 1003 and not as 3.
void Analysis::OnLevelCompletedEvent(const LevelTargetCompletedEvent& event) {
    SendEvent("game_level", AF);
    if (IsNewUser())
        SendMilestone(ExactlyAt(kNewUserMaps, event.MapId), AF);
    SendEvent("Level_up", {{"level_ID", event.MapId}}, TGA);
    SetUser({{"Game_level", event.MapId}});
}

// Runs for each guide step that is entered, not just for the first; the step is told apart by its
// tips text.
void Analysis::OnGuideStart(const GuideStepEnterEvent& event) {
    Logger::LogDebugFormat("引导开始阶段:{0}", event.tips);
    SendEvent("Tutorial_start", {{"Tutorial_Step", event.tips}}, TGA);
}

void Analysis::OnGuideCompleted(const GuideOverEvent&) {
    Logger::LogDebug("引导结束埋点..");
    SendEvent("Tutorial_completion", TGA);
    SendEvent("af_tutorial_completion", AF);
}

// A rise from 150 to 200 sends gold_get with 50. A fall to 150 sends no event, but the user
// properties are updated in both cases.
void Analysis::OnDataGoldChangedEvent(const DataGoldChangedEvent& event) {
    // The new value is widened to 64 bits before the subtraction, so the difference is not limited
    // to the range of an int.
    if (event.NewValue > event.OrigValue)
        SendEvent("gold_get", {{"add_num", int64_t{event.NewValue} - event.OrigValue}}, TGA);
    SetUser({{"user_glod_profit", event.NewValue}, {"user_glod_amout", GameState::Instance().AccGold()}});
}

void Analysis::OnUseItemEvent(const UseItemEvent& event) {
    SendEvent("props_use", {{"props_type", PropName(event.type)}}, TGA);
}

// This overload and the next two differ only in the prop that their counter stands for.
void Analysis::OnGetItemEvent(const DataDetonatorNumChangedEvent& event) {
    ReportPropGain(EEffectType::ROCKETMISSILE, event.OrigValue, event.NewValue);
}

void Analysis::OnGetItemEvent(const DataMedicineNumChangedEvent& event) {
    ReportPropGain(EEffectType::STRENGTHPOTION, event.OrigValue, event.NewValue);
}

void Analysis::OnGetItemEvent(const DataLockPosPropNumChangedEvent& event) {
    ReportPropGain(EEffectType::SUPERSTRIKE, event.OrigValue, event.NewValue);
}

// A gain sends one event whatever its size: going from 2 to 5 sends a single props_own without the
// amount. An equal or lower count sends nothing, since use is reported by OnUseItemEvent.
void Analysis::ReportPropGain(EEffectType prop, int before, int after) {
    if (after > before)
        SendEvent("props_own", {{"props_type", PropName(prop)}}, TGA);
}

} // namespace qv
