#pragma once

namespace qv {

/// Work that takes several frames, which a routine can wait for.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    virtual bool IsDone() const = 0;
    /// From 0 to 1.
    virtual float Progress() const { return IsDone() ? 1 : 0; }
};

} // namespace qv
