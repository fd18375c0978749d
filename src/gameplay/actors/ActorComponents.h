#pragma once

#include "core/pools/Pool.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "gameplay/actors/Actor.h"

namespace qv {

/// The base of an actor's data components, which live in `Pool<T>`.
template <class T>
class TActorComponentBase : public IActorComponent, public std::enable_shared_from_this<T> {
public:
    static std::shared_ptr<T> Create() { return Pool<T>::Fetch(); }
    static void Destory(std::shared_ptr<T> component) { Pool<T>::Put(std::move(component)); }

    void OnAttach(Handle<Actor> owner) override { m_pActor = std::move(owner); }
    void OnDetach() override { m_pActor = nullptr; }
    Handle<Actor> Owner() const override { return m_pActor; }
    void OnRecycle() override {}
    void Recycle() override { Destory(this->shared_from_this()); }

private:
    Handle<Actor> m_pActor;
};

/// A buried item's row, with its placement.
class ActorBuriedComponent final : public TActorComponentBase<ActorBuriedComponent> {
public:
    const CfgPtr<Buried_itemCfg>& Data() const { return m_pData; }
    void SetData(CfgPtr<Buried_itemCfg> data);

    // Each of these raises without a row.
    int GetBuryId() const { return Row().bury_id; }
    EBuriedItemType GetBuryType() const { return static_cast<EBuriedItemType>(Row().bury_type); }
    const std::string& GetBuryName() const { return Row().bury_name; }
    int GetBuryGold() const { return Row().bury_gold; }
    int GetBuryWeight() const { return Row().bury_weight; }
    float GetBuryDamange() const { return Row().bury_damage; }
    float GetBuryTreatment() const { return Row().bury_treatment; }
    const std::string& GetExtraData() const { return Row().bury_data; }
    Vec2 GetBuryPos() const { return Row().bury_pos; }
    Vec3 GetBuryRotation() const { return Row().bury_rotation; }
    /// The points that it walks between, in the level's coordinates.
    std::vector<Vec2> GetPaths() const;

    /// How it hangs from the hook. It is read with the row, since a pull asks for it in every frame.
    Vec2 GetBuryOffset() const { return m_vOffset; }

    /// The points of a row's path, from the item's own position.
    static std::vector<Vec2> PathOf(const Buried_itemCfg& row);

private:
    const Buried_itemCfg& Row() const;

    CfgPtr<Buried_itemCfg> m_pData;
    Vec2 m_vOffset;
};

/// The weight and the reward that a random item drew when it was placed.
class ActorRandomBuriedComponent final : public TActorComponentBase<ActorRandomBuriedComponent> {
public:
    /// Draws from `bury_data`: "minWeight,maxWeight;rewardId,chance,min,max;...", where each maximum may be left out.
    /// False when it has no reward part. A malformed one is logged, and what was drawn until then stays.
    bool Initialize(const Buried_itemCfg& config);
    void Finalise();
    void OnRecycle() override;

    float Weight() const { return m_fWeight; }
    /// An `EEffectType`.
    int RewardId() const { return m_nRewardId; }
    void SetRewardId(int id) { m_nRewardId = id; }
    double RewardValue() const { return m_dRewardValue; }
    void SetRewardValue(double value) { m_dRewardValue = value; }

    struct RandomBuriedData {
        int RewardId = 0;
        float Weight = 0; ///< The sum of the chances up to and including this one's.
        double MinValue = 0;
        double MaxValue = 0;
    };

    /// The reward parts of a row. One with too few numbers is logged and skipped; a bad number raises.
    static std::vector<RandomBuriedData> RewardsOf(const Buried_itemCfg& config);

private:
    void DrawWeight(std::string_view range, int usualWeight);
    void DrawReward(const Buried_itemCfg& config);

    float m_fWeight = 0;
    int m_nRewardId = 0;
    double m_dRewardValue = 0;
};

/// Which level placed an actor, and where.
class ActorSceneComponent final : public TActorComponentBase<ActorSceneComponent> {
public:
    int LevelMapId() const { return m_nLevelMapId; }
    void SetLevelMapId(int id) { m_nLevelMapId = id; }
    Vec3 OrigPos() const { return m_vOrigPos; }
    void SetOrigPos(Vec3 position) { m_vOrigPos = position; }

private:
    int m_nLevelMapId = 0;
    Vec3 m_vOrigPos;
};

} // namespace qv
