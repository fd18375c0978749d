#pragma once

#include "core/pools/IRecyclable.h"

#include <memory>
#include <string>

namespace qv {

/// A pooled object that applies one change to the player's state.
class IBuffer : public IRecyclable, public std::enable_shared_from_this<IBuffer> {
public:
    virtual bool Execute() = 0;
    /// Returns it to its pool.
    virtual void Release() = 0;
};

/// A buffer that is in force from its start to its stop.
class IStageBuffer : public IBuffer {
public:
    virtual bool Start() = 0;
    virtual void Stop() = 0;
};

/// A buffer with a clock. Times are milliseconds.
class ITimeBuffer : public IStageBuffer {
public:
    /// 0 or less is no limit.
    virtual void SetDuration(int duration) = 0;
    virtual int GetDuration() const = 0;
    virtual int GetElapse() const = 0;
    /// True when it has finished.
    virtual bool Step(int milliseconds) = 0;

    virtual void SetTag(std::string tag) = 0;
    virtual const std::string& GetTag() const = 0;

    virtual bool IsPause() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace qv
