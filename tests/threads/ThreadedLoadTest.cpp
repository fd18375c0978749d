/*
 * Loads the real tables with one processor and with eight, and compares the sizes read and the
 * problems reported. Each test works on its own copy of the tables in a temporary folder, so it
 * may overwrite one with broken text. A load starts the bare engine anew and then steps frames
 * until the manager is done.
 */
#include "core/log/EngineConsoleAppender.h"
#include "data/tables/RegisterTables.h"
#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneGraph.h"
#include "engine/system/Application.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/game/TableSizes.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// The real tables on a bare scene graph. It does without the rest of the engine, to be quick to build.
class ThreadedLoadTest : public testing::Test {
protected:
    ThreadedLoadTest() {
        for (const auto& file : std::filesystem::directory_iterator(QUORVANE_TABLE_FOLDER))
            WriteTable(file.path().stem(), ReadFile(file).value());
    }
    // Loading has to end before the folder and the log, which are members, are destroyed.
    ~ThreadedLoadTest() override { Stop(); }

    void WriteTable(const std::string& name, std::string_view text) const {
        WriteFile(m_pFolder.Path() / "text/xml" / name, text);
    }

    void Start(int processors) const {
        Stop();
        Application::Start({.processorCount = processors}, {});
        Resources::SetFolder(m_pFolder.Path());
        Logger::AddAppender(std::make_shared<EngineConsoleAppender>());
        RegisterTables();
        ConfigManager::CreateInstance();
    }

    static void Step() {
        Time::BeginFrame(0);
        SceneGraph::Get().RunFrameSteps();
        SceneGraph::Get().EndFrame();
    }

    // Also called before the first start and twice in a row, so it must bear having nothing to
    // stop.
    static void Stop() {
        SceneGraph::Get().Shutdown();
        ResetStatics();
    }

    std::map<std::string, size_t> Load(int processors) const {
        Start(processors);
        while (!ConfigManager::isDone())
            Step();
        return TableSizes();
    }

    LogCapture m_pLog;
    TempFolder m_pFolder;
};

TEST_F(ThreadedLoadTest, WorkersReadWhatTheMainThreadWould) {
    const auto expected = Load(1);
    // Ten rounds give a race between the workers more chances to show.
    for (int round = 0; round < 10; ++round)
        EXPECT_EQ(Load(8), expected);
    EXPECT_EQ(m_pLog.TakeProblems(), "");
}

TEST_F(ThreadedLoadTest, WorkersAndTheMainThreadMayReportAtOnce) {
    WriteTable("achieve_config", R"(<Table><Row ach_reward_num=""/></Table>)");
    WriteTable("bury_config", R"(<Table><Row bury_pos="1,2" bury_angle=""/></Table>)");
    WriteTable("dailytask_config", "<Table");
    Load(8);
    // Lines are counted, not compared, as the threads may report in any order; a lost report would
    // change the count.
    EXPECT_EQ(std::ranges::count(m_pLog.TakeProblems(), '\n'), 4);
}

TEST_F(ThreadedLoadTest, TheGameMayEndInTheMiddleOfLoading) {
    Start(8);
    Step();
    // Otherwise the load would be over already and stopping would prove nothing.
    EXPECT_FALSE(ConfigManager::isDone());
    Stop();
    EXPECT_EQ(m_pLog.TakeProblems(), "");
}

} // namespace
} // namespace qv
