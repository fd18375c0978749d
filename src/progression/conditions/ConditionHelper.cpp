#include "progression/conditions/ConditionHelper.h"

namespace qv {

EConditionValueType ConditionHelper::GetValueType(EConditionType type) {
    using enum EConditionType;
    const bool isSet = type == NONE || (type >= COMPLETE_SUPERMINER_POINTS && type <= MOVE_DOWN_DEPTH) ||
                       (type >= DAILY_COMPLETE_DAILY_TASKS && type <= DAILY_MOVE_DOWN_DEPTH);
    return isSet ? EConditionValueType::SET : EConditionValueType::ACCUM;
}

} // namespace qv
