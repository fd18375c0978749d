#pragma once

#include "core/host/Singleton.h"
#include "progression/conditions/ConditionTarget.h"

#include <map>
#include <vector>

namespace qv {

/// Hands each trigger to the targets that are registered for its code, in the order of their registering. It does not
/// own them; one that has been destroyed is passed over.
class ConditionSystem : public Singleton<ConditionSystem> {
public:
    /// A target that is registered already keeps its place.
    void Register(IConditionTarget& target);
    void Unregister(IConditionTarget& target);

    /// Reaches the targets that are registered now, whoever registers or unregisters meanwhile.
    void Trigger(int type, int id, int value);
    void Trigger(EConditionType type, int id, int value) { Trigger(static_cast<int>(type), id, value); }

private:
    /// The targets of one code.
    class ConditionTargetGroup {
    public:
        void Add(IConditionTarget& target);
        void Remove(IConditionTarget& target);
        void Trigger(int id, int value) const;

    private:
        std::vector<Handle<IConditionTarget>> m_pTargets;
    };

    std::map<int, ConditionTargetGroup> m_pConditionTagets;
};

} // namespace qv
