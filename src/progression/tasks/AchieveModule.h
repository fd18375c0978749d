#pragma once

#include "core/host/IGameModule.h"
#include "progression/tasks/AchieveModel.h"

#include <map>

namespace qv {

struct EnterGameEvent;

/// The achievements of `achieve_config`, in families of which one member is shown at a time. They exist from the
/// start, but count only once the game is entered: before that, the player's state has not been read.
class AchieveModule final : public IGameModule {
public:
    bool Start() override;
    void Stop() override;

    /// False without the table.
    bool LoadAchieves();
    /// False, changing nothing, when there is nothing to claim. The reward is noted in `gainRewads` under its type,
    /// unless that is there already.
    bool ReciveReward(int taskId, std::map<int, BigInteger>* gainRewads = nullptr);

    Handle<AchieveModel> GetAchieve(int achieveId) const;
    /// In the table's order.
    std::vector<Handle<AchieveModel>> GetAchieves() const;
    /// The family's unclaimed member of the lowest id; when all are claimed, that of the highest.
    Handle<AchieveModel> GetShowAbleAchieve(int bigId) const;
    /// That member of each family.
    std::vector<Handle<AchieveModel>> GetShowAbleAchieves() const;
    /// The families that have something to claim.
    int GetRewardAbleCount() const;

private:
    /// A family; never empty.
    struct AchieveBigGroup {
        Handle<AchieveModel> GetShowAble() const;

        std::vector<Handle<AchieveModel>> m_pAchieves;
    };

    void OnEnterGameEvent(const EnterGameEvent&);

    std::vector<std::unique_ptr<AchieveModel>> m_pAchieves;
    std::map<int, AchieveBigGroup> m_pAchievesGroup;
};

} // namespace qv
