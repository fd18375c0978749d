#include "support/game/GameTest.h"

#include "app/RegisterGame.h"
#include "core/log/EngineConsoleAppender.h"

namespace qv {

void GameTest::BootGame() {
    EngineOptions options = DefaultOptions();
    options.contentFolder = BuiltContentFolder();
    BootAndLoad(options);
}

void GameTest::BootWithTables(const TableRows& tables) {
    for (const auto& [name, rows] : tables)
        WriteContent("text/xml/" + name, "<Table>" + rows + "</Table>");
    BootAndLoad(DefaultOptions());
}

void GameTest::BootAndLoad(const EngineOptions& options) {
    Boot(options);
    Logger::AddAppender(std::make_shared<EngineConsoleAppender>());
    RegisterGame();
    // No time passes, so that a test's clock starts where the test has set it.
    ConfigManager::CreateInstance();
    while (!ConfigManager::isDone())
        m_pEngine->Step(0);
    GameConfiguration::Load();
}

} // namespace qv
