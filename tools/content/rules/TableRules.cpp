/*
 * States what the tables must keep beyond the types of their columns, as two constant lists: rules
 * for a single row and rules for a table as a whole. Each rule names its table, the demand that a
 * fault will quote, and a function that tells whether it holds. The functions follow ids from
 * table to table, and look up sprites, effects, templates and screens in the engine's content. An
 * id looked up with At raises when it is not there, which counts as a broken demand. Rules that
 * look at neighbours need the row inside its table, not a copy.
 */
#include "content/rules/TableRules.h"

#include "cash/net/GameServerError.h"
#include "core/text/StringUtil.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/GameKeys.h"
#include "engine/render/Sprite.h"
#include "events/types/EEffectType.h"
#include "progression/guide/GuideActionNode.h"
#include "progression/guide/GuideConditonNode.h"

#include <cmath>
#include <numbers>

namespace qv {
namespace {

using Row = const SourceRow&;
using Table = const SourceTable&;
using std::ranges::all_of;
using std::ranges::any_of;

constexpr int kFirstLevel = 1001;
constexpr int kLastGuidedLevel = 1004;
constexpr int kRedPacketItem = 1001;
constexpr int kTrainingPointItem = 5001;
/// Cash points. Below 512 yuan, single precision is exact to the point.
constexpr int kExactCashLimit = 5'120'000;

// Anywhere

bool Within(double value, double low, double high) {
    return low <= value && value <= high;
}

bool AllFrom(int first, int last, auto holds) {
    // Both ends are tried; a range whose first is above its last holds.
    for (int number = first; number <= last; ++number) {
        if (!holds(number))
            return false;
    }
    return true;
}

bool RunsOnFrom(Row row, std::string_view attribute, int first) {
    // Each row is compared with the one above as it stands, so 1001, 1002, 1004, 1005 gives one
    // fault, at 1004.
    return row.Int(attribute) == (row.Previous() ? row.Previous()->Int(attribute) + 1 : first);
}

bool IsSprite(std::string_view name) {
    return Resources::Load<Sprite>(name) != nullptr;
}

bool IsEffectOrNone(std::string_view name) {
    return name.empty() || Resources::Content().Read(Format("templates/effect/template/{0}.tpl", name));
}

bool IsScreen(std::string_view name) {
    return Resources::Content().Read(Format("templates/UIprefabs/{0}.tpl", name)).has_value();
}

bool IsJumpOrNone(Row row, std::string_view attribute) {
    // A missing attribute reads as 0 and so means no jump.
    return row.Int(attribute) == 0 || row.Table("jump_config").Find("jump_id", row.Int(attribute));
}

/// Cash that the game grants by itself is undone by the server's next answer.
bool IsLastingItem(Row row, int item) {
    // Being in item_config is not enough: 1001, 7001 and 7002 must be there by another rule and
    // are still refused here.
    return row.Table("item_config").Find("item_id", item) && item != kRedPacketItem && item != 7001 && item != 7002;
}

bool IsSoundServerReward(Row row, std::string_view item, std::string_view amount) {
    // The red packet is let through here from 1 to 5,119,999 points, while 7001 and 7002 stay
    // refused. For other items the amount is not looked at.
    return row.Int(item) == kRedPacketItem ? Within(row.Int(amount), 1, kExactCashLimit - 1)
                                           : IsLastingItem(row, row.Int(item));
}

/// Each table has its range, and the newcomer's packet, 11001, lies below them all.
bool HasOwnServerId(Row row, std::string_view attribute, int first, int last) {
    // The count includes the row itself, so 1 means that no other row has the id.
    return Within(row.Int(attribute), first, last) && row.table->Count(attribute, row.Int(attribute)) == 1;
}

// The mine

Row Constant(Table table, int id) {
    return table.At("normal_id", id);
}

// Reads the value in the form that its constant needs: a number, a fraction, a sprite name, a pair
// or a list. A value that does not parse raises, which is a fault as well.
bool ConstantFitsItsUse(Row row) {
    switch (row.Int("normal_id")) {
    case 6: return row.Int("normal_data") == 300;
    case 12: return row.Int("normal_data") == kFirstLevel;
    case 8: return row.Int("normal_data") >= 0;
    case 9:
    case 10:
    case 11: return IsSprite(row.Text("normal_data"));
    case 13:
    case 14:
    case 21:
    case 22: return row.Int("normal_data") > 0;
    case 15: return Within(row.Real("normal_data"), 0, 1);
    case 16:
    case 17: {
        // "2,5" and "5,5" hold, "5,2" does not.
        const auto range = StringUtil::Split(row.Text("normal_data"), ',');
        return range.size() == 2 && StringUtil::ToDouble(range[0]) <= StringUtil::ToDouble(range[1]);
    }
    case 18: return row.Ints("normal_data").size() == 2;
    case 27:
    case 28:
    case 29: return !row.Ints("normal_data").empty();
    // Covers the ids without a case, among them 24, which the depth rule of level_config takes as
    // its ramp.
    default: return row.Real("normal_data") > 0;
    }
}

EBuriedItemType TypeOf(Row kind) {
    return EBuriedItemType{kind.Int("bury_type")};
}

Row KindOf(Row row, int id) {
    return row.Table("bury_config").At("bury_id", id);
}

int PlacementsOf(Row level) {
    // A level that refers to another takes that one's placements even if it has a file itself:
    // level 1020 with level_ref_id 1005 reads those of 1005.
    return level.Int("level_ref_id") > 0 ? level.Int("level_ref_id") : level.Int("level_id");
}

/// How many of each kind the level holds, placed and drawn.
std::map<int, int> ItemsOf(Row level) {
    // Drawn kinds come with their counts, and each placement adds one: "12,2" in level_data and
    // three placed items of kind 12 give 5.
    std::map<int, int> items = level.Counts("level_data");
    for (Row placed : level.Table("placements").rows) {
        if (placed.Int("level") == PlacementsOf(level))
            ++items[placed.Int("bury_id")];
    }
    return items;
}

bool HoldsItsTargets(Row level) {
    const std::map<int, int> items = ItemsOf(level);
    int gold = 0;
    for (const auto& [id, count] : items)
        gold += KindOf(level, id).Int("bury_gold") * count;
    const auto isThere = [&](const auto& target) { return items.contains(target.first); };
    return !items.empty() && gold >= level.Int("level_target") && all_of(level.Counts("level_extratarget"), isThere);
}

bool HasNoEarlyRedPacket(Row level) {
    const auto isPacket = [&](const auto& item) {
        return TypeOf(KindOf(level, item.first)) == EBuriedItemType::REDPACKET;
    };
    return level.Int("level_id") != kFirstLevel || !any_of(ItemsOf(level), isPacket);
}

bool IsInReach(Vec2 point) {
    // The rope's pivot is at (0, -800) and the angle is taken from straight down; abs makes both
    // sides alike. (300, -1200) gives atan2(300, 400), about 37 degrees, and holds. (540, -960) is
    // inside the box but at about 73 degrees, and fails.
    const double degrees = std::atan2(std::abs(point.x), -800 - point.y) * 180 / std::numbers::pi;
    return Within(point.x, -540, 540) && Within(point.y, -1920, -960) && degrees <= 70;
}

bool StaysInReach(Row placed) {
    const Vec2 origin = StringUtil::PathParseVector(placed.Text("bury_pos"), ',');
    // A path on the placement replaces that of its kind.
    Row mover = placed.Has("bury_movePath") ? placed : KindOf(placed, placed.Int("bury_id"));
    if (!mover.Has("bury_movePath"))
        return IsInReach(origin);
    // Path points are offsets from the item's place: from (100, -1200) the point (-300, 0) is
    // tested as (-200, -1200). Box and cone together are convex, so a straight stretch between two
    // points that pass stays within as well.
    return IsInReach(origin) && all_of(StringUtil::PathParseVectorList(mover.Text("bury_movePath"), ';', ','),
                                       [&](Vec2 point) { return IsInReach(origin + point); });
}

bool IsClearOfTheHook(Row placed) {
    // From the rope's pivot to the tips of the claws, while they swing.
    constexpr float kRestingReach = 185;
    const Vec2 size = Resources::Require<Sprite>(KindOf(placed, placed.Int("bury_id")).Text("bury_icon"))->Size();
    // Half the longer side stands for the sprite's radius. A 120 by 80 sprite at (0, -1045) is 245
    // from the pivot; less 60 that leaves exactly 185, and it holds. At (0, -1000) only 140 is
    // left, and it fails.
    const float distance = Distance(StringUtil::PathParseVector(placed.Text("bury_pos"), ','), {0, -800});
    return distance - std::max(size.x, size.y) / 2 >= kRestingReach;
}

bool HasATemplate(Row kind) {
    return Resources::Content().Read(Format("templates/buried/{0}.tpl", kind.Int("bury_id"))).has_value();
}

bool HasWholePoints(Row kind) {
    const auto points = [&](std::string_view list) {
        return kind.Has(list) ? StringUtil::PathParseVectorList(kind.Text(list), ';', ',').size() : 0;
    };
    // The comparison of the two tests works both ways: a MOVEABLE kind needs two points or more,
    // and another kind must have fewer than two.
    return points("bury_offset") <= 1 && (points("bury_movePath") >= 2) == (TypeOf(kind) == EBuriedItemType::MOVEABLE);
}

bool DrawsLastingRewards(Row kind) {
    const auto parts = StringUtil::Split(kind.Text("bury_data"), ';');
    // The first part is not checked as a reward, and skipping it needs the size test before it.
    // That test also keeps out a list without rewards, as all_of holds for an empty range.
    return parts.size() >= 2 && std::all_of(parts.begin() + 1, parts.end(), [](std::string_view entry) {
               const auto fields = StringUtil::Split(entry, ',');
               const EEffectType reward{StringUtil::ToInt(fields[0])};
               return fields.size() >= 3 && reward != EEffectType::REDPACKET && reward != EEffectType::CASH;
           });
}

bool HasTheNamedItems(Table items) {
    // Pairs of an item_id and the item_type that it must have. The types do not follow the ids:
    // 4001 has 9 and 4002 has 8.
    constexpr std::pair<int, int> kTypes[] = {{1001, 5},  {2001, 1}, {3001, 7},  {4001, 9}, {4002, 8},
                                              {4003, 10}, {5001, 6}, {7001, 11}, {7002, 11}};
    return all_of(kTypes, [&](auto item) { return items.At("item_id", item.first).Int("item_type") == item.second; });
}

// The guide

/// The rows of a guide table that one of the row's id lists names.
std::vector<SourceRow> Named(Row row, std::string_view list, std::string_view table) {
    // Gives copies, in the order of the list. They still know their table, so Named can be called
    // on them in turn, but Previous and IsLast work by address and must not be.
    std::vector<SourceRow> rows;
    for (const int id : row.Ints(list))
        rows.push_back(row.Table(table).At("ID", id));
    return rows;
}

template <class Node>
bool IsOfAKind(Row row) {
    return Node::Create(row.Text("Type"), row.Text("Args")) != nullptr;
}

bool Does(Row step, std::string_view type, std::string_view args = {}) {
    // args is a beginning, so the empty default matches whatever the action has.
    return any_of(Named(step, "Actions", "guide_action"),
                  [&](Row action) { return action.Text("Type") == type && action.Text("Args").starts_with(args); });
}

bool Awaits(Row row, std::string_view type, std::string_view args = {}) {
    // Args must match as a whole here, unlike in Does, so the default matches only a condition
    // without Args.
    return any_of(Named(row, "Conditions", "guide_condition"),
                  [&](Row condition) { return condition.Text("Type") == type && condition.Text("Args") == args; });
}

bool HandsInputBack(Table guides, int level) {
    return any_of(guides.rows, [&](Row guide) {
        // The two conditions asked for below differ in Type, so a size of 2 leaves no room for a
        // third.
        return guide.Ints("Conditions").size() == 2 && Awaits(guide, "EnterMapCondition", std::to_string(level)) &&
               Awaits(guide, "PanelIsOpenConditon", "MainUIPanel") &&
               Does(Named(guide, "Steps", "guide_step").front(), "OpenPanelAction", "GuideUIPanel,");
    });
}

bool ClosesItsScreen(Row guide) {
    // Follows the screen through the steps in order. Opening wins over closing within one step,
    // and a step that does neither leaves it as it was. Open, wait, close gives true, true, false
    // and holds; so does a guide that does not open it.
    bool isOpen = false;
    for (Row step : Named(guide, "Steps", "guide_step")) {
        isOpen = Does(step, "OpenPanelAction", "GuideUIPanel,") ||
                 (isOpen && !Does(step, "ClosePanelAction", "GuideUIPanel"));
    }
    return !isOpen;
}

bool SparesEntryConditions(Row step) {
    // Held in a variable because find_first_of gives an iterator into it. Conditions are compared
    // by ID, so a step may wait for the same Type and Args under an ID that no guide uses.
    const std::vector<int> own = step.Ints("Conditions");
    return !any_of(step.Table("guide_cfg").rows,
                   [&](Row guide) { return std::ranges::find_first_of(own, guide.Ints("Conditions")) != own.end(); });
}

// Progression

bool HasMatchingRewardLists(Row task) {
    const std::vector<int> items = task.Ints("dailytask_rewardtype");
    return all_of(items, [&](int item) { return IsLastingItem(task, item); }) &&
           task.Ints("dailytask_rewardnumber").size() == items.size() &&
           task.Ints("dailytask_rewardprob").size() == items.size();
}

bool HasTheCompleteAllTask(Table tasks) {
    Row task = tasks.At("dailytask_id", 1);
    const std::vector<int> items = task.Ints("dailytask_rewardtype");
    // The size is tested before items[1] is read. The row counts itself among the rows, so with 8
    // rows dailytask_require may be 7 at most, the number of the other tasks.
    return task.Int("dailytask_type") == 2001 && items.size() == 2 && items[1] == 3001 &&
           task.Int("dailytask_require") < std::ssize(tasks.rows);
}

int Sum(Table table, std::string_view attribute, std::string_view where = {}, int value = 0) {
    int sum = 0;
    // Without `where` the name is empty, which reads as 0 in a row and equals the default value,
    // so the whole column is summed.
    for (Row row : table.rows)
        sum += row.Int(where) == value ? row.Int(attribute) : 0;
    return sum;
}

bool FollowsItsArea(Row row) {
    const SourceRow* before = row.Previous();
    // The first row and each change of area must begin at level 1, with the area one higher than
    // before; the depth may start over there. Areas and levels (1, 1), (1, 2), (2, 1) hold, while
    // (1, 1), (3, 1) does not.
    if (!before || before->Int("hook_area") != row.Int("hook_area"))
        return row.Int("hook_level") == 1 && row.Int("hook_area") == (before ? before->Int("hook_area") + 1 : 1);
    return RunsOnFrom(row, "hook_level", 1) && row.Int("hook_depth") > before->Int("hook_depth");
}

int AreaOf(Row prize) {
    return StringUtil::GetFirstNum(prize.Int("draw_id"));
}

bool OpensWithARealPrize(Table prizes, int area) {
    // The first in table order decides, and a later prize above 0 does not help. An area without
    // prizes fails.
    const auto first = std::ranges::find(prizes.rows, area, AreaOf);
    return first != prizes.rows.end() && first->Real("draw_pro") > 0;
}

bool HasEveryText(Table tips) {
    std::vector<std::string> keys(std::begin(GameKeys::kTextKeys), std::end(GameKeys::kTextKeys));
    keys.insert(keys.end(), {"-1", "0", "WECHAT_FAIL"});
    keys.insert(keys.end(), std::begin(GameServerError::kPaymentErrors), std::end(GameServerError::kPaymentErrors));
    for (int code = 10000001; code <= 10000019; ++code)
        keys.push_back(std::to_string(code));
    // Raises instead of returning false so that the fault can name the key; it stops at the first
    // one missing.
    for (const std::string& key : keys) {
        if (!any_of(tips.rows, [&](Row row) { return row.Text("tips_key") == key; }))
            throw std::out_of_range(key + " is missing");
    }
    return true;
}

// clang-format off
constexpr RowRule kRowRules[] = {
    {"normal_config", "the value must suit its constant", ConstantFitsItsUse},

    {"level_config", "ids must run on from 1001", [](Row r) { return RunsOnFrom(r, "level_id", kFirstLevel); }},
    {"level_config", "each level must lie more than twice constant 24 below the last",
     [](Row r) {
         // With a ramp of 50, a level at 300 after one at 200 fails, and one at 301 passes.
         const double ramp = Constant(r.Table("normal_config"), 24).Real("normal_data");
         return !r.Previous() || r.Int("level_depth") - r.Previous()->Int("level_depth") > 2 * ramp;
     }},
    {"level_config", "level_type must be 1 to 3", [](Row r) { return Within(r.Int("level_type"), 1, 3); }},
    {"level_config", "level_energy must be at least 1", [](Row r) { return r.Int("level_energy") >= 1; }},
    {"level_config", "the level needs a level file, its own or that of level_ref_id",
     [](Row r) { return r.table->all->HasLevelFile(PlacementsOf(r)); }},
    {"level_config", "the level's items must reach its targets", HoldsItsTargets},
    {"level_config", "the first level must hold no red packet", HasNoEarlyRedPacket},
    {"level_config", "level_serverid must be its own, from 21000 to 29999",
     [](Row r) { return HasOwnServerId(r, "level_serverid", 21000, 29999); }},
    {"placements", "the item must stay within the hook's reach", StaysInReach},
    {"placements", "the item must lie clear of the swinging hook", IsClearOfTheHook},
    {"placements", "the item must be of a known kind", [](Row r) { return KindOf(r, r.Int("bury_id")).line > 0; }},

    {"bury_config", "bury_type must be 1 to 5", [](Row r) { return Within(r.Int("bury_type"), 1, 5); }},
    {"bury_config", "the kind needs a template, buried/<bury_id>", HasATemplate},
    {"bury_config", "bury_icon must be a sprite", [](Row r) { return IsSprite(r.Text("bury_icon")); }},
    {"bury_config", "bury_effect must be an effect", [](Row r) { return IsEffectOrNone(r.Text("bury_effect")); }},
    {"bury_config", "bury_damage must be a fraction", [](Row r) { return Within(r.Real("bury_damage"), 0, 1); }},
    {"bury_config", "points must be whole, and exactly the moving kinds have a path", HasWholePoints},
    {"bury_config", "a mine needs a radius and an effect",
     [](Row r) { return TypeOf(r) != EBuriedItemType::MINE || (r.Real("bury_data") > 0 && r.Has("bury_effect")); }},
    {"bury_config", "a random item needs rewards, none of kind 5 or 11",
     [](Row r) { return TypeOf(r) != EBuriedItemType::RANDOM || DrawsLastingRewards(r); }},

    {"scene_config", "bands must touch, from depth 0",
     [](Row r) {
         // A band starts where the one above ends: 0 to 100 and then 100 to 250 holds, while 120
         // to 250 would leave a gap.
         const int top = r.Previous() ? r.Previous()->Int("scene_maxdepth") : 0;
         return r.Int("scene_mindepth") == top && r.Int("scene_maxdepth") > top;
     }},
    {"scene_config", "the last band must end between 100000 and 7158278 metres",
     [](Row r) { return !r.IsLast() || Within(r.Int("scene_maxdepth"), 100'000, 7'158'278); }},
    {"scene_config", "tiles must be sprites at least 1300 units high",
     [](Row r) {
         const auto isTile = [&](auto name) { return Resources::Require<Sprite>(r.Text(name))->Size().y >= 1300; };
         return isTile("scene_scene_bg") && isTile("scene_tunnel");
     }},
    {"scene_config", "scene_effect must be an effect", [](Row r) { return IsEffectOrNone(r.Text("scene_effect")); }},

    {"item_config", "item_icon must be a sprite", [](Row r) { return IsSprite(r.Text("item_icon")); }},

    {"guide_action", "Type must be a kind of action that can read Args", IsOfAKind<GuideActionNode>},
    {"guide_condition", "Type must be a kind of condition that can read Args", IsOfAKind<GuideConditonNode>},
    {"guide_cfg", "a guide must close the guide screen", ClosesItsScreen},
    {"guide_cfg", "a guide's conditions must exist",
     [](Row r) { return !Named(r, "Conditions", "guide_condition").empty(); }},
    {"guide_step", "a step must not use a condition that starts a guide", SparesEntryConditions},
    {"guide_step", "End must be 0 on a step that stops the guide",
     [](Row r) { return !Does(r, "StopGuideAction") || r.Int("End") == 0; }},
    {"guide_step", "a step must not wait for the newcomer's packet, which comes only once",
     [](Row r) { return !Awaits(r, "NewUserRedpacketOpenCondition"); }},

    {"jump_config", "jump_open must be a screen", [](Row r) { return IsScreen(r.Text("jump_open")); }},

    {"dailytask_config", "tasks other than row 1 must be of type 2002 to 2008 or 2010",
     [](Row r) {
         // Row 1 is exempt because a table rule holds it to type 2001, which is refused here for
         // the others, as is 2009.
         const int type = r.Int("dailytask_type");
         return r.Int("dailytask_id") == 1 || Within(type, 2002, 2008) || type == 2010;
     }},
    {"dailytask_config", "the three reward lists must match, and name items that last", HasMatchingRewardLists},
    {"dailytask_config", "the jump must exist", [](Row r) { return IsJumpOrNone(r, "dailytask_jump"); }},

    {"superminer_config", "the day must be 0 to 7, and the type 1001 to 1008 or 1010",
     [](Row r) {
         // A day that is left out reads as 0 and passes; type 1009 is refused.
         const int type = r.Int("superminer_type");
         return Within(r.Int("superminer_day"), 0, 7) && (Within(type, 1001, 1008) || type == 1010);
     }},
    {"superminer_config", "the track must pay enough training points for this milestone",
     [](Row r) {
         // Adds up what the rows of the whole table pay in item 5001, on whatever day. If that is
         // 120, a milestone of type 1001 that requires 150 fails; other types are not held to it.
         const int points = Sum(*r.table, "superminer_rewardnumber", "superminer_rewardtype", kTrainingPointItem);
         return r.Int("superminer_type") != 1001 || r.Int("superminer_require") <= points;
     }},
    {"superminer_config", "the reward must be an item that lasts, or under 512 yuan",
     [](Row r) { return IsSoundServerReward(r, "superminer_rewardtype", "superminer_rewardnumber"); }},
    {"superminer_config", "the jump must exist", [](Row r) { return IsJumpOrNone(r, "superminer_jump"); }},
    {"superminer_config", "superminer_severid must be its own, from 41000 to 49999",
     [](Row r) { return HasOwnServerId(r, "superminer_severid", 41000, 49999); }},

    {"mainlevel_config", "levels must run on from 2, each with experience",
     [](Row r) { return RunsOnFrom(r, "mainlevel_id", 2) && r.Int("mainlevel_exp") > 0; }},
    {"mainlevel_config", "the reward must be an item that lasts, or under 512 yuan",
     [](Row r) { return IsSoundServerReward(r, "mainlevel_reward", "mainlevel_rewardnumber"); }},
    {"mainlevel_config", "mainlevel_serverid must be its own, from 31000 to 39999",
     [](Row r) { return HasOwnServerId(r, "mainlevel_serverid", 31000, 39999); }},

    {"hook_config", "areas must follow each other from 1, their levels from 1 in rising depth", FollowsItsArea},
    {"hook_config", "the reward must be an item that lasts", [](Row r) { return IsLastingItem(r, r.Int("hook_reward")); }},

    {"drwa_config", "the id must start with 1 or 2", [](Row r) { return Within(AreaOf(r), 1, 2); }},
    {"drwa_config", "the prize must be an item that lasts", [](Row r) { return IsLastingItem(r, r.Int("draw_reward")); }},

    {"withdraw_config", "withdraw_id must be its own, and not 0",
     [](Row r) { return r.Int("withdraw_id") != 0 && r.table->Count("withdraw_id", r.Int("withdraw_id")) == 1; }},

    {"tips_config", "the row needs a text", [](Row r) { return !r.Text("tips_text").empty(); }},
};

constexpr TableRule kTableRules[] = {
    {"normal_config", "all 30 ids must be there",
     [](Table t) { return AllFrom(1, 30, [&](int id) { return Constant(t, id).Has("normal_data"); }); }},
    {"scene_config", "the number of bands must be even", [](Table t) { return t.rows.size() % 2 == 0; }},
    {"item_config", "the items that the code names must have their types", HasTheNamedItems},
    {"guide_cfg", "each of levels 1001 to 1004 needs a guide that starts with it and the HUD, and opens GuideUIPanel",
     [](Table t) { return AllFrom(kFirstLevel, kLastGuidedLevel, [&](int id) { return HandsInputBack(t, id); }); }},
    {"dailytask_config", "row 1 must be of type 2001, within reach, with two rewards of which the second is 3001",
     HasTheCompleteAllTask},
    {"superminer_config", "day 0 needs three milestones", [](Table t) { return t.Count("superminer_day", 0) >= 3; }},
    {"superminer_config", "days 1 to 7 need the same number of tasks",
     [](Table t) {
         // Day 1 sets the number for days 2 to 7. Without the test above 0, a table with no such
         // days would pass, as each count would be 0.
         const int tasks = t.Count("superminer_day", 1);
         return tasks > 0 && AllFrom(2, 7, [&](int day) { return t.Count("superminer_day", day) == tasks; });
     }},
    {"mainlevel_config", "levels must go up to 70", [](Table t) { return t.Find("mainlevel_id", 70) != nullptr; }},
    {"mainlevel_config", "level_config must give enough experience for the highest level",
     [](Table t) { return Sum(t, "mainlevel_exp") <= Sum((*t.all)["level_config"], "level_exp"); }},
    {"hook_config", "the last area must be 4", [](Table t) { return t.rows.back().Int("hook_area") == 4; }},
    {"drwa_config", "each area's first prize needs a draw_pro above 0",
     [](Table t) { return OpensWithARealPrize(t, 1) && OpensWithARealPrize(t, 2); }},
    {"tips_config", "every text that the code names must be there", HasEveryText},
};
// clang-format on

} // namespace

std::span<const RowRule> RowRules() {
    return kRowRules;
}

std::span<const TableRule> TableRules() {
    return kTableRules;
}

} // namespace qv
