/*
 * Words the error so that it names the type that was lost.
 */
#include "engine/base/Handle.h"

#include <string>

namespace qv {

MissingReference::MissingReference(std::string_view typeName)
    : std::logic_error("the " + std::string(typeName) + " is missing or has been destroyed") {}

} // namespace qv
