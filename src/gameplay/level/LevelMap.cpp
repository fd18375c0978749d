/*
 * Runs one level's buried items from placing to collecting. Initialize puts down the authored and
 * the random items and sets up the collect targets; each item becomes an actor in m_pActors with a
 * view in the depth scene. A collected item is scored, checked against the level's goals,
 * announced and removed, while a blast removes items without scoring. When the last actor goes, an
 * unfinished level is filled again. Listeners may end the level during an event, so the code after
 * one looks at the state afresh. Finalise empties the object.
 */
#include "gameplay/level/LevelMap.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/text/StringUtil.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/LevelReader.h"
#include "events/LevelEvents.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/level/LevelModule.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/scene/LevelScene.h"
#include "progression/rewards/RewardItemModule.h"

#include <utility>

namespace qv {
namespace {

// Null when there is no manager or no scene. Callers that place items dereference the result, so
// the scene must exist by then.
Handle<LevelScene> DepthScene() {
    const Handle<LevelSceneManager> levels = LevelSceneManager::Existing();
    return levels ? levels->Scene() : nullptr;
}

/// Empty unless the scene is there too.
Handle<BuriedItem> ViewInScene(const Actor& actor) {
    return DepthScene() ? actor.View().As<BuriedItem>() : nullptr;
}

} // namespace

std::shared_ptr<LevelCollectItemModel> LevelCollectItemModel::Get() {
    return Pool<LevelCollectItemModel>::Fetch();
}

// The model must be held by a shared pointer, as shared_from_this requires. A caller should drop
// its own reference after this, since the pool may hand the model out again.
void LevelCollectItemModel::Release() {
    Pool<LevelCollectItemModel>::Put(shared_from_this());
}

// The level must not be null. The order matters: the random list is read and the module fetched
// before GenerateBurieds needs them, and the level data is set first because both steps use it.
bool LevelMap::Initialize(CfgPtr<LevelCfg> level) {
    m_pLevelData = std::move(level);
    m_pLevelModule = GameApp::GetModule<LevelModule>();
    m_pRewardItemModule = GameApp::GetModule<RewardItemModule>();
    m_nCollectGold = 0;
    GetRandomItemList(m_pLevelData->level_data);
    GenerateBurieds();
    for (const ExtarTagetInfo& target : m_pLevelData->extarTagetInfos) {
        // Keyed by the buried item's id, which is what Score looks up when an item is collected.
        m_collectTargets[target.id] = LevelCollectItemModel::Get();
        m_collectTargets[target.id]->SetTarget(target.num);
    }
    return true;
}

void LevelMap::Finalise() {
    ClearActors();
    // The map is emptied before the models go back to the pool, so no lookup can find a model that
    // has been released.
    for (const auto& [id, target] : std::exchange(m_collectTargets, {}))
        target->Release();
    m_nCollectGold = 0;
    m_bIsCompleted = false;
    // CheckLevelTarget and CheckBuridCleanup take a null level as the sign that the level has
    // ended.
    m_pLevelData = nullptr;
    m_pLevelModule = nullptr;
}

void LevelMap::OnEnterScreen() {
    Events<EnterSceneMapEvent>::Fire({GetMapId()});
    // A transitional level counts as completed on entry. It gets no completion event and adds
    // nothing to the total from here, and since the flag is set it is not refilled when emptied.
    if (LevelType() == ELevelType::TRANSITIONAL)
        m_bIsCompleted = true;
}

void LevelMap::OnExitScreen() {
    ClearActors();
    Events<ExitSceneMapEvent>::Fire({GetMapId()});
}

ELevelType LevelMap::LevelType() const {
    return m_pLevelData ? static_cast<ELevelType>(m_pLevelData->level_type) : ELevelType::NORMAL;
}

// Reads pairs such as "7,3;9,2": three of item 7 and two of item 9. An unknown id is logged and
// skipped, and the rest are kept.
void LevelMap::GetRandomItemList(std::string_view levelData) {
    itemsAndCountDic.clear();
    if (levelData.empty())
        return;
    Logger::Guard([&] {
        for (const auto& [id, count] : StringUtil::SplitStringDict(levelData, ';', ',')) {
            if (auto kind = ConfigManager::Get<BuriedItemCfgLoader>()->GetItemCfgByID(StringUtil::ToInt(id)))
                itemsAndCountDic.emplace_back(std::move(kind), count);
            else
                Logger::LogErrorFormat("level {0} asks for the unknown buried item {1}", GetMapId(), id);
        }
    });
}

// Also called for each refill. The list of random kinds stays in itemsAndCountDic, so a refill
// draws from the same kinds and counts. Either source may be missing.
void LevelMap::GenerateBurieds() {
    if (const Asset<LevelAssetData> placed = LevelReader::LoadLevelData(GetBuriedAssetId()))
        BuriedItemGenerator(placed->buried_ItemCfgs);
    if (!itemsAndCountDic.empty())
        BuriedItemGenerator(RandomGenerator().RandomGenerateBuried(itemsAndCountDic));
}

// Gives the number of items placed, which is 0 for an empty list.
int LevelMap::BuriedItemGenerator(const CfgList<Buried_itemCfg>& items) {
    if (items.empty() || !m_pLevelData)
        return 0;
    // Depth grows downwards, hence the minus below: an offset of 30 shifts the items to -30.
    const int offset = DepthScene()->GetOffsetDepth(LevelSceneManager::SceneDepthOf(*m_pLevelData));
    int count = 0;
    for (const CfgPtr<Buried_itemCfg>& item : items) {
        const Handle<Actor> actor = m_pLevelModule->MakeNewActor(std::to_string(item->bury_id), "");
        if (InitializeBuried(actor, item, {0, -static_cast<float>(offset)})) {
            AddActor(actor);
            ++count;
        } else {
            // This actor never entered m_pActors, so RemoveActor and ClearActors would not reach
            // it; it is given back to the module here.
            m_pLevelModule->DestoryActor(actor);
            Logger::LogErrorFormat("Generate buried failed(level:{0} buriedasset:{1} buried:{2}", GetMapId(),
                                   GetBuriedAssetId(), item->bury_id);
        }
    }
    Logger::LogDebugFormat("本关生成掩埋物{0}个", count);
    return count;
}

// The view is made last, once the components are attached, because it is built from the actor and
// its buried data.
Handle<BuriedItem> LevelMap::InitializeBuried(Handle<Actor> actor, const CfgPtr<Buried_itemCfg>& item, Vec3 offsetPos) {
    actor->SetKind(item->bury_type);

    const auto placement = ActorSceneComponent::Create();
    placement->SetLevelMapId(GetMapId());
    placement->SetOrigPos(item->bury_pos);
    actor->AddComponent(placement);

    const auto buried = ActorBuriedComponent::Create();
    buried->SetData(item);
    actor->AddComponent(buried);

    // The type is read from the component, so SetData has to come first.
    if (buried->GetBuryType() == EBuriedItemType::RANDOM) {
        const auto draw = ActorRandomBuriedComponent::Create();
        draw->Initialize(*item);
        actor->AddComponent(draw);
    }

    Handle<BuriedItem> view = DepthScene()->NewBuriedItem(actor, *buried, offsetPos);
    DepthScene()->AddBuried(view);
    return view;
}

void LevelMap::AddActor(Handle<Actor> actor) {
    m_pActors[actor->Id()] = actor;
    if (const Handle<BuriedItem> view = ViewInScene(*actor))
        DepthScene()->AddBuried(view);
}

// Takes the handle by value: erasing the map entry would otherwise destroy the very handle being
// used. The view leaves the scene while the actor can still name it, and Destory comes last.
void LevelMap::RemoveActor(Handle<Actor> actor) {
    if (const Handle<BuriedItem> view = ViewInScene(*actor))
        DepthScene()->RemoveBuried(view);
    m_pActors.erase(actor->Id());
    actor->Destory();
}

void LevelMap::RemoveActor(uint64_t id) {
    // An id that is already gone is ignored, so removing an item twice by id does no harm.
    if (const auto found = m_pActors.find(id); found != m_pActors.end())
        RemoveActor(found->second);
}

void LevelMap::ClearActors() {
    // RemoveActor erases from m_pActors, which would break a loop over that map. The loop runs
    // over the map's former content instead, and the erase finds nothing. No cleanup event is
    // fired this way.
    for (const auto& [id, actor] : std::exchange(m_pActors, {}))
        RemoveActor(actor);
}

void LevelMap::OnCollectBuryItem(Handle<Actor> actor, Vec3 pos) {
    const uint64_t id = actor->Id();
    if (const auto buried = actor->GetComponent<ActorBuriedComponent>()) {
        // Filled in before anything is fired, so it keeps this map's id and the item's data even
        // if a listener ends the level.
        const CollectBuryItemEvent collected{.MapId = GetMapId(), .itemCfg = buried->Data(), .Num = 1, .pos = pos};
        // Scored before the goals are checked, so that the item which meets a goal completes the
        // level at once.
        Score(*buried);
        CheckLevelTarget();
        Events<CollectBuryItemEvent>::Fire(collected);
    }
    // By id: should a listener have ended this level, the actor may be another level's by now.
    RemoveActor(id);
    CheckBuridCleanup();
}

void LevelMap::Score(const ActorBuriedComponent& buried) {
    int gold = 0;
    std::map<std::string, std::string> rewards;
    m_pLevelModule->DoCollectActorBuried(buried, *this, gold, rewards);
    m_nCollectGold += gold;
    // Items that are not a target earn gold alone. The event carries the new total, not the step:
    // a third item sends 3.
    if (const auto target = GetCollectTargetModel(buried.GetBuryId())) {
        target->AddCount(1);
        Events<LevelTargetChangeEvent>::Fire({.BuryId = buried.GetBuryId(), .Num = target->GetCount()});
    }
}

// Items caught in the blast earn no gold and count towards no target. The cleanup check comes
// once, at the end, after the whole blast has been removed.
void LevelMap::OnExplodeBuriedItem(Handle<Actor> actor, float radius) {
    if (const Handle<BuriedItem> mine = ViewInScene(*actor)) {
        for (const Handle<BuriedItem>& item : DepthScene()->QueryBuriedItems(mine, radius, 0)) {
            if (const Handle<Actor> owner = item->Owner())
                RemoveActor(owner->Id());
        }
    }
    OnBlowUphBuridItem(actor);
}

void LevelMap::OnBlowUphBuridItem(Handle<Actor> actor) {
    RemoveActor(actor);
    CheckBuridCleanup();
}

void LevelMap::CheckLevelTarget() {
    if (m_bIsCompleted || !m_pLevelData || !IsCompletedGold() || !IsCommeletedCollect())
        return;
    // Set before the event, so a listener that leads back here cannot complete the level twice.
    m_bIsCompleted = true;
    GameState& state = GameState::Instance();
    state.SetTotalCompletedLevels(state.TotalCompletedLevels() + 1);
    Events<LevelTargetCompletedEvent>::Fire({GetMapId()});
}

// The event goes out whenever the level is emptied, completed or not; the refill is for a level
// whose goals are still open.
void LevelMap::CheckBuridCleanup() {
    if (!m_pActors.empty() || !m_pLevelData)
        return;
    Events<LevelCleanupEvent>::Fire({GetMapId()});
    // A listener may have ended this level.
    if (m_bIsCompleted || !m_pLevelData)
        return;
    Logger::Log("Had catch all bury item, will refresh it");
    GenerateBurieds();
}

bool LevelMap::ForwardLevel() {
    // The level must be completed and still be the module's current one, so a map the player has
    // left cannot move the game on.
    return m_bIsCompleted && m_pLevelModule && m_pLevelModule->MapLevelId() == GetMapId() &&
           m_pLevelModule->ForwardLevel();
}

bool LevelMap::IsCommeletedCollect() const {
    // True for a level without collect targets, which then depends on its gold goal alone.
    return std::ranges::all_of(m_collectTargets, [](const auto& target) { return target.second->IsCompleted(); });
}

// Unlike the check over all targets, this gives false for an id that is no target. The two getters
// below give 0 for one.
bool LevelMap::IsCommeletedCollect(int id) const {
    const auto target = GetCollectTargetModel(id);
    return target && target->IsCompleted();
}

int LevelMap::GetCollectProgress(int id) const {
    const auto target = GetCollectTargetModel(id);
    return target ? target->GetCount() : 0;
}

int LevelMap::GetCollectTarget(int id) const {
    const auto target = GetCollectTargetModel(id);
    return target ? target->GetTarget() : 0;
}

std::shared_ptr<LevelCollectItemModel> LevelMap::GetCollectTargetModel(int id) const {
    const auto found = m_collectTargets.find(id);
    return found == m_collectTargets.end() ? nullptr : found->second;
}

} // namespace qv
