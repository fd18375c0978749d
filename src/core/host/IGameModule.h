#pragma once

#include "engine/base/Delegate.h"

namespace qv {

/// A feature of the game, created and run by `GameApp`. The results of `Initialize` and `Start` are not looked at.
class IGameModule : public Tracked {
public:
    /// Before the tables and the configuration are loaded: only subscribe to events here.
    virtual bool Initialize() { return true; }
    /// At shutdown, after every module's `Stop`.
    virtual void Finalise() {}
    /// Once the tables, the constants and the managers are ready.
    virtual bool Start() { return true; }
    /// At shutdown, after `StopGameEvent`.
    virtual void Stop() {}
    /// Every frame after `Start`, with the frame's scaled seconds.
    virtual void Tick(float /*delta*/) {}
};

} // namespace qv
