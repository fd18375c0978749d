#pragma once

namespace qv {

/// An object that a pool can hold for reuse.
class IRecyclable {
public:
    virtual ~IRecyclable() = default;

    /// Resets it to its fresh state.
    virtual void OnRecycle() = 0;
};

} // namespace qv
