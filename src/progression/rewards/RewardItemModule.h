#pragma once

#include "core/host/GameModuleBase.h"
#include "progression/rewards/Reward.h"

#include <string_view>
#include <vector>

namespace qv {

class RewardModule;

/// Builds rewards of every kind, and posts them. The factories need no running module. A reward id is an
/// `EEffectType`; one that has no kind of reward builds and posts nothing.
class RewardItemModule final : public GameModuleBase {
public:
    bool Start() override;
    void Stop() override;

    // Each of these builds a reward and posts it.

    void OnGainGold(int gold, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    void OnHurt(float hp, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    void OnTreament(float hp, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    void OnGainRedpacekt(int cashPoints, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    void OnGainTrainPoints(int points, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    void OnGainRaffleTicket(int tickets, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    void OnGainCash(int cashPoints, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    void OnGainReward(int rewardId, double value, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);

    // Each of these gives a `READY` reward that is not posted yet. Damage is a fraction of the machine's capacity, and
    // a treatment is points of energy.

    static RewardPtr NewGoldReward(int gold, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    static RewardPtr NewDamgaeReward(float hp, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    static RewardPtr NewTreamentReward(float hp, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    static RewardPtr NewRedpacektReward(int cashPoints, EFunctionId fromId, RewardContextPtr context,
                                        ERewardFlags flags);
    static RewardPtr NewTrainPointsReward(int points, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    static RewardPtr NewTrainPointReward(int points, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    static RewardPtr NewReffleTicketReward(int tickets, EFunctionId fromId, RewardContextPtr context,
                                           ERewardFlags flags);
    static RewardPtr NewCashReward(int cashPoints, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    static RewardPtr NewRocketMissleReward(int count, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    static RewardPtr NewMedicineReward(int count, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);
    static RewardPtr NewLockPosReward(int count, EFunctionId fromId, RewardContextPtr context, ERewardFlags flags);

    /// A kind that counts takes the value without its fraction.
    static RewardPtr NewReward(EFunctionId fromId, int rewardId, double data, RewardContextPtr context,
                               ERewardFlags flags);
    /// Gold, damage, treatments and red packets only. A text that is no number is logged and gives none.
    static RewardPtr NewReward(EFunctionId fromId, int rewardId, std::string_view data, RewardContextPtr context,
                               ERewardFlags flags);

    /// A reward for the common reward screen, which posts it when it closes. A prop is granted here and now, and is
    /// then only shown.
    static RewardPtr RewardNoPresent(EFunctionId fromId, int rewardId, double data, RewardContextPtr context = nullptr,
                                     ERewardFlags flags = ERewardFlags::EXECUTE);

    /// Reads a list such as "1:100,3:20" of ids and values. Malformed items are logged and skipped; an id that is no
    /// number ends the list.
    static std::vector<RewardPtr> ParseReward(EFunctionId fromId, std::string_view data, char sep1, char sep2,
                                              const RewardContextPtr& context, ERewardFlags flags);
    /// The same for items "id:minimum" and "id:minimum:maximum", whose values are drawn.
    static std::vector<RewardPtr> ParseRandomReward(EFunctionId fromId, std::string_view data, char sep1, char sep2,
                                                    const RewardContextPtr& context, ERewardFlags flags);

private:
    void Post(RewardPtr reward);

    Handle<RewardModule> m_pRewardModule;
};

} // namespace qv
