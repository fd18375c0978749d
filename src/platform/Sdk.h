#pragma once

#include "engine/base/Statics.h"

#include <memory>

namespace qv {

/// Where the host puts its implementation of an outside SDK's interface `T`. Until it does, the game talks to a plain
/// `T`, whose operations do nothing, and so runs without that SDK.
template <class T>
class Sdk {
public:
    static T& Get() {
        Slot& slot = Static<Slot>();
        return slot.installed ? *slot.installed : slot.absent;
    }

    /// Null switches the SDK off.
    static void Install(std::shared_ptr<T> sdk) { Static<Slot>().installed = std::move(sdk); }

private:
    struct Slot {
        T absent;
        std::shared_ptr<T> installed;
    };
};

} // namespace qv
