/*
 * Photographs reward panels opened with made-up prizes, then what follows when a level's target is
 * met. The second part collects the level's buried gold directly, without a throw, and goes on by
 * taps.
 */
#include "core/host/GameApp.h"
#include "data/tables/GameConfiguration.h"
#include "engine/scene/Scene.h"
#include "events/types/EEffectType.h"
#include "gallery/Tours.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelSceneManager.h"
#include "progression/redpacket/RedpacketModule.h"
#include "progression/rewards/RewardItemModule.h"
#include "ui/screens/CongraUIModule.h"

namespace qv {
namespace {

RewardPtr Prize(EEffectType kind, int amount) {
    return RewardItemModule::RewardNoPresent(EFunctionId::FUNCTION_ID_DAY_TASK, static_cast<int>(kind), amount);
}

void ShootRewards(Tour& tour, std::string_view name, CongraUIModel::Rewards rewards, bool usable) {
    CongraUIModule::Instance()->OpenCommonRewardPanel(
        {}, std::make_shared<CongraUIModel>(std::move(rewards), Action(), usable));
    tour.Shoot(name, "until CongraUIPanel");
    // The panel has to be gone before the next call, or its wait for CongraUIPanel would be met by
    // the old one.
    tour.Play("tap ConfirmButton\ngone CongraUIPanel\nrun 3");
}

} // namespace

void TourRewards(Tour& tour) {
    using enum EEffectType;
    tour.EnterLevel(1005);
    GameApp::GetModule<RedpacketModule>()->OnExitGame(); // The packets have a tour of their own.
    tour.Shoot("target_open");
    ShootRewards(tour, "reward", {Prize(GOLD, 500), Prize(REDPACKET, 1260)}, false);
    ShootRewards(tour, "reward_prop", {Prize(STRENGTHPOTION, 2)}, true);

    // Set before the target is met, so that the wait for GoldDoubleUIPanel does not hang on
    // chance.
    GameConfiguration::Instance().DOUBLEGOLD_PROBABLITY = 1;
    const std::shared_ptr<LevelMap> map = LevelSceneManager::Instance()->GetLevelMap(1005);
    for (const Handle<BuriedItem>& item : Scene::Find("Canvas")->GetAllInChildren<BuriedItem>()) {
        // Completion is asked anew for each item, so collecting stops as soon as the level counts
        // as completed. Items that hold no gold are passed over.
        if (!map->IsCompleted() && item->OwnerComponent<ActorBuriedComponent>()->GetBuryGold() > 0)
            map->OnCollectBuryItem(item->Owner(), {});
    }
    tour.Shoot("target_met", "until GoBtn/hand", 0.5);
    tour.Shoot("gold_double", "tap GoBtn/yes\nuntil GoldDoubleUIPanel");
    tour.Shoot("gold_flight", "tap View/Bg/Buttons/CancelButton", 0.7);
}

} // namespace qv
