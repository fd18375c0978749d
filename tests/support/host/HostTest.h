#pragma once

#include "core/host/GameApp.h"
#include "support/EngineTest.h"

namespace qv {

/// An engine whose `Logger` reaches the captured log, and in which a test can run a `GameApp` with the modules that
/// it needs. After a `Boot`, start the host again.
class HostTest : public EngineTest {
protected:
    HostTest();

    /// Creates the host. Its modules are initialised and started in the next frame.
    void CreateHost(GameAppSetup setup);

    /// Creates it with these modules and steps one frame, so that it is running.
    template <class... Module>
    void StartHost() {
        CreateHost({.modules = {&GameApp::CreateModule<Module>...}});
        Step();
    }
};

} // namespace qv
