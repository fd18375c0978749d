#pragma once

#include "core/pools/IRecyclable.h"
#include "engine/base/Statics.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qv {

/// The one pool of an `IRecyclable` type. It never runs out: its size only limits how many returned objects it
/// keeps. Ownership is shared, so a reference kept after `Put` can be stale but never dangles.
template <class T>
class Pool {
public:
    /// The size is 10 until this is called. Objects already kept stay.
    static void Initialize(int size) { Static<State>().poolSize = size; }

    /// The object put back last, or a new one.
    static std::shared_ptr<T> Fetch() {
        auto& kept = Static<State>().pool;
        if (kept.empty())
            return std::make_shared<T>();
        std::shared_ptr<T> object = std::move(kept.back());
        kept.pop_back();
        return object;
    }

    /// Recycles the object and keeps it if there is room. One that is kept already is left alone.
    static void Put(std::shared_ptr<T> object) {
        State& state = Static<State>();
        if (!object || std::find(state.pool.begin(), state.pool.end(), object) != state.pool.end())
            return;
        static_cast<IRecyclable&>(*object).OnRecycle();
        if (std::ssize(state.pool) < state.poolSize)
            state.pool.push_back(std::move(object));
    }

    static void Clear() { Static<State>().pool.clear(); }

private:
    struct State {
        int poolSize = 10;
        std::vector<std::shared_ptr<T>> pool;
    };
};

} // namespace qv
