/*
 * Routes the logger into the captured log and creates the app, which is configured before its
 * instance is made.
 */
#include "support/host/HostTest.h"

#include "core/log/EngineConsoleAppender.h"
#include "core/log/Logger.h"

namespace qv {

HostTest::HostTest() {
    Logger::AddAppender(std::make_shared<EngineConsoleAppender>());
}

void HostTest::CreateHost(GameAppSetup setup) {
    Logger::AddAppender(std::make_shared<EngineConsoleAppender>()); // A `Boot` will have dropped it.
    GameApp::Configure(std::move(setup));
    GameApp::CreateInstance();
}

} // namespace qv
