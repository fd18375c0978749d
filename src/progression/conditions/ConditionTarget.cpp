#include "progression/conditions/ConditionTarget.h"

#include "engine/base/Math.h"

namespace qv {

void ConditionTarget::OnTrigger(int id, int value) {
    if (TargetId() != 0 && TargetId() != id)
        return;

    using enum EConditionValueType;
    if (ValueType == ACCUM)
        m_nCurrentValue = SaturateCast(static_cast<double>(m_nCurrentValue) + value);
    else if (ValueType == SET || (ValueType == MAX_SET && value > m_nCurrentValue))
        m_nCurrentValue = value;
    else
        return;

    OnValueChanged();
    if (m_nCurrentValue >= TargetValue())
        OnTargetCompleted();
}

} // namespace qv
