#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Statics.h"

namespace qv {

/// One `T` for the whole run, made on first use. `T` needs a public constructor, and need not derive from this.
template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() { return Static<T>(); }
};

/// One stored value per type, empty at first: a handle for a `Tracked` type, shared ownership for any other.
template <class T>
class Global {
public:
    using Holder = std::conditional_t<std::is_base_of_v<Tracked, T>, Handle<T>, std::shared_ptr<T>>;

    static Holder Value() { return Static<Slot>().value; }
    static void SetValue(Holder value) { Static<Slot>().value = std::move(value); }

private:
    struct Slot {
        Holder value;
    };
};

} // namespace qv
