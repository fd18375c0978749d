#pragma once

#include "engine/base/TypeName.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace qv {

/// Builds the one of `Kind, Others...` whose class has the name `type`, handing it `args` if it reads any. Raises when
/// none has.
template <class Node, class Kind, class... Others>
std::shared_ptr<Node> CreateGuideKind(std::string_view type, std::string_view args) {
    if (type != TypeName<Kind>()) {
        if constexpr (sizeof...(Others) > 0)
            return CreateGuideKind<Node, Others...>(type, args);
        throw std::invalid_argument(std::string(type) + " is no kind of " + std::string(TypeName<Node>()));
    }
    if constexpr (std::is_constructible_v<Kind, std::string_view>)
        return std::make_shared<Kind>(args);
    else
        return std::make_shared<Kind>();
}

} // namespace qv
