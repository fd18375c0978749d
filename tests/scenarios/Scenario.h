#pragma once

#include "playtest/Playthrough.h"
#include "services/LocalServices.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv {

/// What must exist before the game does, and outlast it.
struct ScenarioSurroundings {
    LogCapture m_pLog;
    TempFolder m_pFolder;
};

/// The whole game on an empty data folder, not yet launched. A scenario fails when it ends with an error or warning in
/// the log that it has not taken.
class Scenario : public testing::Test, protected ScenarioSurroundings, protected Playthrough {
protected:
    Scenario() : Playthrough(m_pFolder.Path()) {}

    ~Scenario() override {
        Quit();
        EXPECT_EQ(m_pLog.TakeProblems(), "");
    }

    static bool Shows(std::string_view path) { return !Playtest::FindAll(path).empty(); }
};

} // namespace qv
