#pragma once

#include "core/text/StringUtil.h"

#include <cstdlib>

namespace qv {

/// How much a reliability test does: the number in that environment variable, or else the short form's, which the
/// test suite runs. scripts/soak sets the long ones.
inline int SoakSize(const char* variable, int shortForm) {
    const char* text = std::getenv(variable);
    uint32_t size = 0;
    return text && StringUtil::TryToUInt(text, size) && size > 0 ? static_cast<int>(size) : shortForm;
}

} // namespace qv
