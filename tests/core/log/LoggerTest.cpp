/*
 * Checks which log calls get through at which level, how appenders are told apart by name, and how
 * EngineLogHandler filters what it passes on. The first test catches the output in a sink of its
 * own, the second reads what the fixture's m_pLog collected, and the third drives a handler
 * directly.
 */
#include "core/log/Logger.h"

#include "core/log/EngineConsoleAppender.h"
#include "core/log/EngineLogHandler.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

using LoggerTest = HostTest;

TEST_F(LoggerTest, EachLevelLetsThroughItselfAndTheMoreSevere) {
    std::string written;
    Log::SetSink([&](ELogKind, std::string_view text) { written += text; });
    // The index is the level: 0 silences all calls, 2 adds the exception's x, and 4 adds nothing,
    // because the assert calls write no text at any level.
    const char* const expected[] = {"", "e1", "e1x", "e1xw3", "e1xw3", "e1xw3l5", "e1xw3l5t6", "e1xw3l5t6d7"};
    for (int level = 0; level <= 7; ++level) {
        Logger::SetLogLevel(level);
        Logger::LogError("e");
        Logger::LogErrorFormat("{0}", 1);
        Logger::LogException(std::runtime_error("x"));
        Logger::LogWarning("w");
        Logger::LogWarningFormat("{0}", 3);
        Logger::LogAssert("a");
        Logger::LogAssertFormat("{0}", 4);
        Logger::LogAssertFormat(false, "{0}", 4);
        Logger::Log("l");
        Logger::LogFormat("{0}", 5);
        Logger::LogTrace("t");
        Logger::LogTraceFormat("{0}", 6);
        Logger::LogDebug("d");
        Logger::LogDebugFormat("{0}", 7);
        EXPECT_EQ(std::exchange(written, ""), expected[level]) << level;
    }
    // The sink refers to the local string, so it must be taken out before the test returns.
    Log::SetSink(nullptr);
}

TEST_F(LoggerTest, ANameHoldsOneAppender) {
    EXPECT_FALSE(Logger::AddAppender(std::make_shared<EngineConsoleAppender>()));
    // Names are matched by case: this removes nothing, while "console" below silences the error.
    Logger::RemoveAppender("Console");
    Logger::LogError("once");
    EXPECT_EQ(m_pLog.TakeProblems(), "once\n");

    Logger::RemoveAppender("console");
    Logger::LogError("unheard");
    EXPECT_EQ(m_pLog.TakeProblems(), "");
}

TEST_F(LoggerTest, TheEngineFilterGoesByItsOwnLevel) {
    struct Collector : ILogHandler {
        void LogFormat(ELogKind, const Tracked*, std::string_view format, FormatArgs) override { text += format; }
        void LogException(const std::exception& error, const Tracked*) override { text += error.what(); }
        std::string text;
    };
    EngineLogHandler filter;
    // Without a handler to pass it to, the message is dropped without a crash.
    filter.LogFormat(ELogKind::Error, nullptr, "dropped", {});

    const auto collector = std::make_shared<Collector>();
    filter.SetHandler(collector);
    filter.SetLogLevel(3);
    // Level 3 is no plain comparison with the kind: 0, 2 and 4 pass, while 1, 3 and 5 are held
    // back.
    for (int kind = 0; kind <= 5; ++kind)
        filter.LogFormat(static_cast<ELogKind>(kind), nullptr, ToText(kind), {});
    filter.LogException(std::runtime_error("x"), nullptr);
    EXPECT_EQ(collector->text, "024x");
}

} // namespace
} // namespace qv
