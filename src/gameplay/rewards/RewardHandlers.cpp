/*
 * Shows rewards as floating texts and as icons that fly to the HUD. `PresentReward` chooses the
 * form from the reward's id and from the context attached to it. Whatever it chooses, the reward
 * is told by `OnPresentativeDone`: at once when nothing is shown, otherwise from the callback of
 * the last hint. Those callbacks hold their own copies of what they need, because they run after
 * the method has returned. The functions at the end tie each source of rewards to its handler.
 */
#include "gameplay/rewards/RewardHandlers.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/text/Format.h"
#include "core/text/StringUtil.h"
#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "events/AppEvents.h"
#include "events/types/EEffectType.h"
#include "progression/rewards/RewardModule.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/hints/CommonHintUtil.h"

namespace qv {
namespace {

constexpr std::string_view kGreen = "1b8f54";
constexpr std::string_view kRed = "dd1616";
constexpr std::string_view kOrange = "d55000";

/// How far a floating text rises.
constexpr Vec3 kRise{0, 50, 0};
constexpr float kLevelFlightSeconds = 0.7f;
constexpr float kScreenFlightSeconds = 1;

// Registering and unregistering both walk this list, so a source added here is covered by both.
constexpr EFunctionId kScreenSources[] = {
    EFunctionId::FUNCINON_ID_REDPACKET, EFunctionId::FUNCTION_ID_DAY_TASK, EFunctionId::FUNCTION_ID_HOOK,
    EFunctionId::FUNCTION_ID_LOTTERY,   EFunctionId::FUNCTION_ID_MINER,    EFunctionId::FUNCTION_ID_PLAYER_LEVEL,
    EFunctionId::FUNCTION_ID_WITHDRAW,
};

bool Is(const Reward& reward, EEffectType kind) {
    return reward.RewardId() == static_cast<int>(kind);
}

/// From 5 to 8, growing with the amount.
int CoinCount(const Reward& reward) {
    // An amount of 1200 gives 1200 / 500 = 2 in whole numbers, hence 6 coins. Anything below 1000
    // gives 5, and 2000 or more gives 8.
    return std::clamp(StringUtil::ToInt(reward.ValueString()) / 500, 1, 4) + 4;
}

/// Damage is a share of the capacity already; a treatment is points.
float ShareOfCapacity(const Reward& reward) {
    const float value = StringUtil::ToFloat(reward.ValueString());
    if (Is(reward, EEffectType::DAMAGE))
        return value;
    // A treatment of 30 points with a capacity of 120 gives 0.25. Without a capacity the share is
    // 0, which avoids dividing by zero.
    const float capacity = GameState::Instance().MachineMaxHP();
    return capacity > 0 ? value / capacity : 0;
}

/// The end of a flight: the amount floats up from the HUD.
void Land(Reward& reward, std::string_view text, std::string_view sprite, Vec3 floatRoot, const Action& callback) {
    // The reward is told first, then the text is raised and the caller's action run. The event
    // comes last, once the other steps are through.
    reward.OnPresentativeDone();
    CommonHintUtil::ShowFloatingText(text, sprite, "", floatRoot, kRed);
    callback();
    Events<FlyAnimOverEvent>::Fire({});
}

} // namespace

void LevelMapRewardPresentativeHandler::PresentReward(const RewardPtr& reward) {
    // The cast gives null when there is no context or one of another type. Both flags are then
    // false and the reward drops to the last branch, so the branches above it can use `info`
    // without a test.
    const Info info = std::dynamic_pointer_cast<LevelMapRewardInfo>(reward->Context());
    const bool floats = info && info->hinttype == CommonHintType::FLOATINGTEXT;
    const bool flies = info && info->hinttype == CommonHintType::MULTIANIMATION;
    if (floats && Is(*reward, EEffectType::TREATMENT))
        DoPowerFloatingText(reward, info, kGreen);
    else if (floats && Is(*reward, EEffectType::DAMAGE))
        DoPowerFloatingText(reward, info, kRed);
    else if (floats && Is(*reward, EEffectType::GOLD))
        DoGoldFloatingText(reward, info);
    else if (flies && Is(*reward, EEffectType::GOLD))
        DoFlyAnim(reward, info->startpos, CommonHintRoot::MainUIPanleGoldIconPos(), info, "+");
    else
        reward->OnPresentativeDone();
}

void LevelMapRewardPresentativeHandler::DoGoldFloatingText(const RewardPtr& reward, const Info& info) {
    // The coins set off only when the text has finished, and from where it has risen to: a text
    // that began at a height of 100 hands over at 150.
    const auto fly = [reward, info](bool) {
        DoFlyAnim(reward, info->startpos + kRise, CommonHintRoot::MainUIPanleGoldIconPos(), info, "+");
    };
    CommonHintUtil::ShowFloatingText(reward->ValueString(), GameConfiguration::Instance().GOLD_SPRITE_NAME,
                                     info->burieditemname, info->startpos, kOrange, fly);
}

void LevelMapRewardPresentativeHandler::DoPowerFloatingText(const RewardPtr& reward, const Info& info,
                                                            std::string_view outlinecolor) {
    // An energy text has no flight after it, so its own end closes the reward and then runs the
    // caller's action.
    const auto end = [reward, info](bool) {
        reward->OnPresentativeDone();
        info->callback();
    };
    // The share becomes a percentage without decimals: 0.25 is shown as "25%".
    CommonHintUtil::ShowFloatingText(Format("{0:F0}%", ShareOfCapacity(*reward) * 100),
                                     GameConfiguration::Instance().POWER_SPRITE_NAME, info->burieditemname,
                                     info->startpos, outlinecolor, end);
}

void LevelMapRewardPresentativeHandler::DoFlyAnim(const RewardPtr& reward, Vec3 startpos, Vec3 endpos, const Info& info,
                                                  std::string_view modifier) {
    // This way out runs neither `info->callback` nor `FlyAnimOverEvent`; both belong to the
    // landing.
    if (!reward->IsExecute())
        return reward->OnPresentativeDone();
    const std::string text = std::string(modifier) + reward->ValueString();
    const std::string sprite = GameConfiguration::Instance().GOLD_SPRITE_NAME;
    // `text` already carries the modifier, so the flight and the landing show the same words.
    const auto land = [reward, info, text, sprite](bool) {
        Land(*reward, text, sprite, CommonHintRoot::MainuipanelGoldFloatRoot(), info->callback);
    };
    CommonHintUtil::ShowFlyAnimation(text, sprite, startpos, endpos, CoinCount(*reward), land, 0, kLevelFlightSeconds);
}

void PeripheryRewardPresentativeHandler::PresentReward(const RewardPtr& reward) {
    const auto info = std::dynamic_pointer_cast<PeripheryRewardInfo>(reward->Context());
    const bool isGold = Is(*reward, EEffectType::GOLD);
    // Beyond this test the reward is either gold or a red packet, so `isGold` alone settles the
    // sprite, the target and the place of the text.
    if (!info || !(isGold || Is(*reward, EEffectType::REDPACKET)))
        return reward->OnPresentativeDone();

    const GameConfiguration& config = GameConfiguration::Instance();
    const std::string sprite = isGold ? config.GOLD_SPRITE_NAME : config.REDPACKET_SPRITE_NAME;
    const Vec3 target =
        isGold ? CommonHintRoot::MainUIPanleGoldIconPos() : CommonHintRoot::MainUIPanelRedpacketIconPos();
    const Vec3 floatRoot =
        isGold ? CommonHintRoot::MainuipanelGoldFloatRoot() : CommonHintRoot::MainuipanelRedpacketFloatRoot();
    const std::string amount = reward->ValueString();
    // The flight shows the bare amount and the landing puts "+" before it. There is no action to
    // run for a screen, so an empty one is passed.
    const auto land = [reward, amount, sprite, floatRoot](bool) { Land(*reward, "+" + amount, sprite, floatRoot, {}); };
    CommonHintUtil::ShowFlyAnimation(amount, sprite, info->startpos, target, CoinCount(*reward), land, 0,
                                     kScreenFlightSeconds);
}

void RegisterRewardPresentativeHandler() {
    const Handle<RewardModule> rewards = GameApp::GetModule<RewardModule>();
    if (!rewards)
        return;
    rewards->RegisterPresentativeHandler(EFunctionId::FUNCTION_ID_LEVEL_MAP,
                                         std::make_shared<LevelMapRewardPresentativeHandler>());
    // Every source gets an instance of its own. The handler has no fields, so the instances behave
    // alike.
    for (const EFunctionId source : kScreenSources)
        rewards->RegisterPresentativeHandler(source, std::make_shared<PeripheryRewardPresentativeHandler>());
}

void UnRegisterRewardPresentativeHandler() {
    const Handle<RewardModule> rewards = GameApp::GetModule<RewardModule>();
    if (!rewards)
        return;
    // Must name the same sources as the registration, or a handler would stay behind in the
    // module.
    rewards->UnRegisterPresentativeHandler(EFunctionId::FUNCTION_ID_LEVEL_MAP);
    for (const EFunctionId source : kScreenSources)
        rewards->UnRegisterPresentativeHandler(source);
}

} // namespace qv
