#include "progression/conditions/ConditionSystem.h"

#include <algorithm>

namespace qv {

void ConditionSystem::Register(IConditionTarget& target) {
    m_pConditionTagets[target.TargetType()].Add(target);
}

void ConditionSystem::Unregister(IConditionTarget& target) {
    if (const auto group = m_pConditionTagets.find(target.TargetType()); group != m_pConditionTagets.end())
        group->second.Remove(target);
}

void ConditionSystem::Trigger(int type, int id, int value) {
    if (const auto group = m_pConditionTagets.find(type); group != m_pConditionTagets.end())
        group->second.Trigger(id, value);
}

void ConditionSystem::ConditionTargetGroup::Add(IConditionTarget& target) {
    const Handle<IConditionTarget> handle = &target;
    if (std::ranges::find(m_pTargets, handle) == m_pTargets.end())
        m_pTargets.push_back(handle);
}

void ConditionSystem::ConditionTargetGroup::Remove(IConditionTarget& target) {
    std::erase(m_pTargets, Handle<IConditionTarget>(&target));
}

void ConditionSystem::ConditionTargetGroup::Trigger(int id, int value) const {
    for (const Handle<IConditionTarget>& target : std::vector(m_pTargets)) {
        if (target)
            target->OnTrigger(id, value);
    }
}

} // namespace qv
