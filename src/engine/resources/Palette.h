#pragma once

#include "engine/base/Color.h"

namespace qv {

/// The named colours of "palette.txt".
class Palette {
public:
    static std::optional<Color> Find(std::string_view name);
};

} // namespace qv
