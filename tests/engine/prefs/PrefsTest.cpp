/*
 * Checks that preferences survive restarts, failed writes, damaged files and a killed process.
 * Prefs keeps values in memory and writes them at the end of a frame that asked for a save, at a
 * pause, or when the engine ends. Boot serves as the restart, since the new engine reads the file
 * the old one left. OnDisk looks at that file through a connection of its own, and so tells what
 * is written from what is merely set.
 */
#include "engine/prefs/Prefs.h"

#include "engine/base/Files.h"
#include "engine/sqlite/Database.h"
#include "support/EngineTest.h"

#include <csignal>
#include <latch>
#include <thread>

namespace qv {
namespace {

class PrefsTest : public EngineTest {
protected:
    std::filesystem::path File() const { return DefaultOptions().dataFolder / "prefs.sqlite"; }

    /// What a process that started now would find; -1 for nothing.
    int64_t OnDisk(const std::string& key) const {
        // A separate connection sees committed rows alone, not what a running Prefs still holds.
        const std::vector<SqlRow> rows = Database(File()).Run("SELECT value FROM prefs WHERE key = ?", {key});
        return rows.empty() ? -1 : std::get<int64_t>(rows[0][0]);
    }

    /// Gives every key the number of the frame, frame after frame, and is killed that long after its first save.
    void SaveUntilKilled(int keys, std::chrono::microseconds delay) {
        Boot();
        std::jthread killer;
        // Goes on from the number found on disk, so the frames keep rising from one killed process
        // to the next. The loop has no end of its own.
        for (int frame = Prefs::GetInt("0") + 1;; ++frame) {
            for (int key = 0; key < keys; ++key) {
                Prefs::SetInt(std::to_string(key), frame);
                Prefs::SetString("text" + std::to_string(key), std::string(500, 'x') + std::to_string(frame));
                // Asks for a save after each key, yet the frame must still be written as a whole.
                Prefs::Save();
            }
            Step();
            // Starts the countdown after the first frame is through, so each round leaves at least
            // one new frame on disk.
            if (!killer.joinable()) {
                killer = std::jthread([delay] {
                    std::this_thread::sleep_for(delay);
                    std::raise(SIGKILL);
                });
            }
        }
    }
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestart) {
    // The explicit length carries the zero byte, which would otherwise end the string.
    const std::string text("金\0'; --", 8);
    Prefs::SetInt("int", INT_MIN);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetFloat("whole", 2);
    Prefs::SetString("text", text);
    Prefs::SetString("digits", "007");
    Prefs::SetString("", "");
    // Nothing asked for a save, so the end of the old engine has to write the values.
    Boot();

    EXPECT_EQ(Prefs::GetInt("int"), INT_MIN);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    EXPECT_EQ(Prefs::GetString("text"), text);
    EXPECT_EQ(Prefs::GetString("digits"), "007");
    EXPECT_EQ(Prefs::GetString("", "default"), "");
    // A value of another type counts as absent: the text "007" is not turned into 7, and the
    // default comes back.
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs::GetString("int", "default"), "default");
}

TEST_F(PrefsTest, DeletionsAreSavedToo) {
    for (const char* key : {"a", "b", "c"})
        Prefs::SetInt(key, 1);
    Boot();
    Prefs::DeleteKey("a");
    Boot();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));

    Prefs::DeleteAll();
    Prefs::SetInt("c", 1);
    Boot();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetInt("c"), 1);
}

TEST_F(PrefsTest, WritesAtTheEndOfAFrameThatSavedAndAtPause) {
    Prefs::SetInt("gold", 1);
    Step();
    Prefs::Save();
    Prefs::SetInt("gold", 2);
    // The first value passed a frame without a save request, and the request since then still
    // waits for the end of its frame. That write then takes the latest value, 2.
    EXPECT_EQ(OnDisk("gold"), -1);
    Step();
    EXPECT_EQ(OnDisk("gold"), 2);

    Prefs::SetInt("gold", 3);
    // A pause writes at once, with neither a request nor a frame.
    m_pEngine->SetPaused(true);
    EXPECT_EQ(OnDisk("gold"), 3);
}

TEST_F(PrefsTest, AFrameWaitsOutAnotherConnectionsLock) {
    std::latch locked(1);
    std::jthread other([&] {
        Database database(File());
        // Takes the write lock right away. The latch holds the test back until then, so the frame
        // is sure to meet the lock.
        database.Execute("BEGIN IMMEDIATE");
        locked.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        database.Execute("COMMIT");
    });
    locked.wait();
    Prefs::SetInt("gold", 4);
    Prefs::Save();
    Step();
    EXPECT_EQ(OnDisk("gold"), 4);
}

TEST_F(PrefsTest, TheLogStartsOverThoughEveryFrameSaves) {
    constexpr int kFrames = 3000;
    // At a page each, 3000 writes come to about 12 MB, against a limit of about 2 MB below.
    for (int frame = 1; frame <= kFrames; ++frame) {
        Prefs::SetInt("frame", frame);
        Prefs::Save();
        Step();
    }
    // Each write adds a page of 4 KiB. The log holds those since the last checkpoint, not all of them.
    EXPECT_LT(std::filesystem::file_size(File().string() + "-wal"), 500 * 4096);
    m_pEngine->SetPaused(true);
    EXPECT_EQ(OnDisk("frame"), kFrames);
}

TEST_F(PrefsTest, AFailedWriteLeavesNothingHalfDoneAndIsTriedAgain) {
    Database other(File());
    // Refuses "b" and lets "a" through, so a write that is not undone as a whole would leave "a"
    // behind.
    other.Execute("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'b' "
                  "BEGIN SELECT RAISE(ABORT, 'no room'); END");
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::Save();
    // Three frames try and fail, but the log must tell of it once.
    Step(3);
    EXPECT_EQ(m_pLog.TakeProblems(), "cannot save the preferences: no room\n");
    EXPECT_EQ(OnDisk("a"), -1);

    other.Execute("DROP TRIGGER refuse");
    // No new save is asked for; the refused one is still due.
    Step();
    EXPECT_EQ(OnDisk("a"), 1);
    EXPECT_EQ(OnDisk("b"), 2);
}

TEST_F(PrefsTest, AnUnreadableSaveIsMovedAsideAndNeverOverwritesAnEarlierOne) {
    // The engine has to let go of the file before it is read here, and before it is overwritten
    // below.
    m_pEngine.reset();
    const std::string sound = *ReadFile(File());
    // The first is damaged from its first byte. The second keeps the first 4096 bytes, so the
    // damage comes after a sound beginning.
    const std::string damaged[] = {std::string(5000, 'x'), sound.substr(0, 4096) + std::string(8192, 'x')};
    for (const std::string& bytes : damaged) {
        m_pEngine.reset();
        WriteFile(File(), bytes);
        Boot();
        EXPECT_TRUE(m_pLog.TakeProblem("cannot read the save"));
        Prefs::SetInt("gold", 7);
        Boot();
        EXPECT_EQ(Prefs::GetInt("gold"), 7);
    }
    // Compared inside EXPECT_TRUE, so a failure does not print thousands of bytes.
    EXPECT_TRUE(ReadFile(File().string() + ".unreadable-1") == damaged[0]);
    EXPECT_TRUE(ReadFile(File().string() + ".unreadable-2") == damaged[1]);
}

TEST_F(PrefsTest, AKilledProcessLeavesTheValuesOfOneFrame) {
    constexpr int kKeys = 40;
    int lastFrame = 0;
    for (int round = 0; round < 12; ++round) {
        // The death test forks, and an SQLite connection must not be carried across a fork.
        m_pEngine.reset();
        // The delays grow with the square of the round, from 0 to 170 * 121 = 20570 microseconds,
        // so the kills fall at different points of the writing.
        EXPECT_EXIT(SaveUntilKilled(kKeys, std::chrono::microseconds(170 * round * round)),
                    testing::KilledBySignal(SIGKILL), "");
        Boot();
        const int frame = Prefs::GetInt("0");
        ASSERT_GT(frame, lastFrame);
        lastFrame = frame;
        for (int key = 0; key < kKeys; ++key) {
            // Key "0" tells the frame, and the others must agree. A mixture would mean that a
            // frame was half written.
            ASSERT_EQ(Prefs::GetInt(std::to_string(key)), frame);
            // Skips the 500 filler characters, which make a frame's texts over 20,000 bytes, to
            // reach the number.
            ASSERT_EQ(Prefs::GetString("text" + std::to_string(key)).substr(500), std::to_string(frame));
        }
    }
}

} // namespace
} // namespace qv
