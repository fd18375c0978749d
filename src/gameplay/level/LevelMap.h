#pragma once

#include "core/pools/IRecyclable.h"
#include "data/tables/LevelCfgLoader.h"
#include "gameplay/level/RandomGenerator.h"

#include <map>

namespace qv {

class Actor;
class ActorBuriedComponent;
class BuriedItem;
class LevelModule;
class RewardItemModule;

/// Counts the items of one kind that a level asks for.
class LevelCollectItemModel final : public IRecyclable, public std::enable_shared_from_this<LevelCollectItemModel> {
public:
    static std::shared_ptr<LevelCollectItemModel> Get();
    void Release();
    void OnRecycle() override { m_nTarget = m_nCount = 0; }

    int GetTarget() const { return m_nTarget; }
    void SetTarget(int target) { m_nTarget = target; }
    int GetCount() const { return m_nCount; }
    /// Nothing is added once the target is reached.
    void AddCount(int count) { m_nCount += IsCompleted() ? 0 : count; }
    bool IsCompleted() const { return m_nCount >= m_nTarget; }

private:
    int m_nTarget = 0;
    int m_nCount = 0;
};

/// One level while it is played: its buried items, the gold collected and its targets. Until they are met, it is
/// refilled whenever its last item goes.
class LevelMap {
public:
    /// By `bury_id`.
    using CollectTargets = std::map<int, std::shared_ptr<LevelCollectItemModel>>;

    /// Places the level's items. Always true.
    bool Initialize(CfgPtr<LevelCfg> level);
    /// Removes its items and forgets its level; it may be initialised again.
    void Finalise();
    void OnEnterScreen();
    void OnExitScreen();

    /// Scores an item that was pulled in at that point of the world, and removes it.
    void OnCollectBuryItem(Handle<Actor> actor, Vec3 pos);
    /// Removes a mine and every item within `radius` of it, for no reward.
    void OnExplodeBuriedItem(Handle<Actor> actor, float radius);
    /// Removes what a missile has hit, for no reward.
    void OnBlowUphBuridItem(Handle<Actor> actor);
    void CheckLevelTarget();
    void CheckBuridCleanup();
    /// Goes on to the next level, if this one is completed and still the current one.
    bool ForwardLevel();

    /// Null when it has no level; the numbers are 0 then.
    const CfgPtr<LevelCfg>& GetData() const { return m_pLevelData; }
    int GetMapId() const { return m_pLevelData ? m_pLevelData->level_id : 0; }
    int GetRefMapId() const { return m_pLevelData ? m_pLevelData->level_ref_id : 0; }
    bool IsRefLevel() const { return GetRefMapId() > 0; }
    /// The level whose placements it uses.
    int GetBuriedAssetId() const { return IsRefLevel() ? GetRefMapId() : GetMapId(); }
    ELevelType LevelType() const;

    bool IsCompleted() const { return m_bIsCompleted; }
    void SetIsCompleted(bool completed) { m_bIsCompleted = completed; }
    int GoldTarget() const { return m_pLevelData ? m_pLevelData->level_target : 0; }
    int GetCollectGold() const { return m_nCollectGold; }
    bool IsCompletedGold() const { return m_nCollectGold >= GoldTarget(); }

    // The extra targets. A kind that the level does not ask for reads 0, false or null.
    bool IsCommeletedCollect() const;
    bool IsCommeletedCollect(int id) const;
    int GetCollectProgress(int id) const;
    int GetCollectTarget(int id) const;
    std::shared_ptr<LevelCollectItemModel> GetCollectTargetModel(int id) const;
    const CollectTargets& GetCollectTargets() const { return m_collectTargets; }

    void AddActor(Handle<Actor> actor);
    void RemoveActor(Handle<Actor> actor);
    void RemoveActor(uint64_t id);
    void ClearActors();
    int GetActorNums() const { return static_cast<int>(m_pActors.size()); }

    /// Places the hand-placed items and a fresh draw of the random ones.
    void GenerateBurieds();
    /// Gives how many of them could be placed.
    int BuriedItemGenerator(const CfgList<Buried_itemCfg>& items);
    /// Gives the actor its components and its view; empty when no view can be built.
    Handle<BuriedItem> InitializeBuried(Handle<Actor> actor, const CfgPtr<Buried_itemCfg>& item, Vec3 offsetPos);
    /// Reads the random kinds from "bury_id,count;...".
    void GetRandomItemList(std::string_view levelData);

private:
    void Score(const ActorBuriedComponent& buried);

    std::map<uint64_t, Handle<Actor>> m_pActors;
    CfgPtr<LevelCfg> m_pLevelData;
    Handle<LevelModule> m_pLevelModule;
    Handle<RewardItemModule> m_pRewardItemModule; ///< Kept from one level to the next.
    CollectTargets m_collectTargets;
    int m_nCollectGold = 0;
    RandomGenerator::Counts itemsAndCountDic;
    bool m_bIsCompleted = false;
};

} // namespace qv
