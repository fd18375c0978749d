/*
 * Builds an achievement for each configured row and groups them by family. Start listens for the
 * game being entered and loads the rows; entering the game resumes the models, which then count
 * through ConditionSystem. Claims go by achievement id, while the lists for display take one
 * member from each family. The module owns the models, and the families hold only handles to them.
 */
#include "progression/tasks/AchieveModule.h"

#include "core/events/CoreEvents.h"
#include "core/events/Events.h"
#include "data/tables/ConfigManager.h"
#include "progression/conditions/ConditionSystem.h"

namespace qv {

bool AchieveModule::Start() {
    Events<EnterGameEvent>::Register({this, &AchieveModule::OnEnterGameEvent});
    return LoadAchieves();
}

void AchieveModule::Stop() {
    Events<EnterGameEvent>::Unregister({this, &AchieveModule::OnEnterGameEvent});
    // ConditionSystem was given references to these models, so they are withdrawn before they are
    // destroyed.
    for (const auto& achieve : m_pAchieves)
        ConditionSystem::Instance().Unregister(*achieve);
    m_pAchievesGroup.clear();
    m_pAchieves.clear();
}

bool AchieveModule::LoadAchieves() {
    const auto* table = ConfigManager::Get<AchieveCfgLoader>();
    if (!table)
        return false;
    for (const CfgPtr<AchieveCfg>& row : table->GetList()) {
        // Each model has its own allocation, so the handles kept in the families still point to it
        // when the vector grows.
        AchieveModel& achieve = *m_pAchieves.emplace_back(std::make_unique<AchieveModel>());
        achieve.Initialize(row);
        // A family is created on first use and filled at once, so none is ever empty; GetShowAble
        // relies on that.
        m_pAchievesGroup[achieve.AchBigId()].m_pAchieves.emplace_back(&achieve);
    }
    return true;
}

bool AchieveModule::ReciveReward(int taskId, std::map<int, BigInteger>* gainRewads) {
    const Handle<AchieveModel> achieve = GetAchieve(taskId);
    if (!achieve || !achieve->SetRecived())
        return false;
    if (gainRewads)
        gainRewads->emplace(achieve->RewardType(), achieve->RewardNum());
    return true;
}

Handle<AchieveModel> AchieveModule::GetAchieve(int achieveId) const {
    const auto achieve = std::ranges::find(m_pAchieves, achieveId, &AchieveModel::AchId);
    return achieve == m_pAchieves.end() ? nullptr : achieve->get();
}

std::vector<Handle<AchieveModel>> AchieveModule::GetAchieves() const {
    std::vector<Handle<AchieveModel>> achieves;
    for (const auto& achieve : m_pAchieves)
        achieves.emplace_back(achieve.get());
    return achieves;
}

Handle<AchieveModel> AchieveModule::GetShowAbleAchieve(int bigId) const {
    const auto family = m_pAchievesGroup.find(bigId);
    return family == m_pAchievesGroup.end() ? nullptr : family->second.GetShowAble();
}

std::vector<Handle<AchieveModel>> AchieveModule::GetShowAbleAchieves() const {
    std::vector<Handle<AchieveModel>> achieves;
    for (const auto& [bigId, family] : m_pAchievesGroup)
        achieves.push_back(family.GetShowAble());
    return achieves;
}

int AchieveModule::GetRewardAbleCount() const {
    int count = 0;
    // any_of adds 0 or 1, so a family with three claimable members counts once.
    for (const auto& [bigId, family] : m_pAchievesGroup)
        count += std::ranges::any_of(family.m_pAchieves, [](const auto& achieve) { return achieve->IsRewardAble(); });
    return count;
}

void AchieveModule::OnEnterGameEvent(const EnterGameEvent&) {
    for (const auto& achieve : m_pAchieves)
        achieve->Resume();
}

Handle<AchieveModel> AchieveModule::AchieveBigGroup::GetShowAble() const {
    // Unclaimed sorts before claimed, and the negated id reverses the order among the claimed.
    // With ids 11, 12 and 13 and only 11 claimed, the keys are (true, -11), (false, 12) and
    // (false, 13), giving 12; with all claimed, -13 is least, giving 13.
    return std::ranges::min(m_pAchieves, {}, [](const Handle<AchieveModel>& achieve) {
        const int64_t id = achieve->AchId();
        return std::pair(achieve->IsRecived(), achieve->IsRecived() ? -id : id);
    });
}

} // namespace qv
