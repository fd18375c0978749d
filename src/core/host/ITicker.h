#pragma once

#include "engine/base/Handle.h"

namespace qv {

/// Wants a call every frame without being a module; see `GameApp::AddTicker`.
class ITicker : public Tracked {
public:
    /// `delta` is the frame's scaled seconds.
    virtual void OnTick(float delta) = 0;
};

} // namespace qv
