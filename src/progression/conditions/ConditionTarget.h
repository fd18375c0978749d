#pragma once

#include "engine/base/Handle.h"
#include "progression/conditions/ConditionHelper.h"

namespace qv {

/// Something that `ConditionSystem` tells about the player's activity.
class IConditionTarget : public Tracked {
public:
    /// The `EConditionType` that it listens to. It must not change while the target is registered.
    virtual int TargetType() const = 0;
    virtual void OnTrigger(int id, int value) = 0;
};

/// Progress towards a goal: a task, an achievement or a withdrawal. It does not remember that it was completed, so one
/// that stays registered completes again at every later trigger.
class ConditionTarget : public IConditionTarget {
public:
    /// The one id whose triggers count; 0 for any.
    virtual int TargetId() const = 0;
    /// The goal.
    virtual int TargetValue() const = 0;
    void OnTrigger(int id, int value) override;

    int CurrentValue() const { return m_nCurrentValue; }
    /// Runs no hook.
    void SetCurrentValue(int value) { m_nCurrentValue = value; }

    EConditionValueType ValueType = EConditionValueType::ACCUM;

protected:
    /// A trigger was taken, even if it left the progress as it was.
    virtual void OnValueChanged() {}
    /// Follows `OnValueChanged` when the progress is at the goal or beyond it.
    virtual void OnTargetCompleted() {}

private:
    int m_nCurrentValue = 0;
};

} // namespace qv
