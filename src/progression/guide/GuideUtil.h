#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace qv {

class BuriedItem;

/// Finds what the guide's tables point at.
class GuideUtil {
public:
    /// In the world: the buried item of that id for a whole number, else the object of that name or path. The origin
    /// when there is none.
    static Vec3 GetGuidePos(std::string_view arg);
    /// The first item of that kind in the level scene, if there is either.
    static Handle<BuriedItem> FindBuried(int buryId);
};

} // namespace qv
