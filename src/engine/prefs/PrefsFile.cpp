/*
 * Keeps a key-value table in an SQLite file whose write-ahead log is moved into the file by a
 * background thread. `Write` commits the changed keys and counts its commits; at the limit it
 * calls `Checkpoint`, which works through a second connection. The count and the future belong to
 * the calling thread, and the background task gets only a copy of the path, so no lock is needed.
 */
#include "engine/prefs/PrefsFile.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kWritesPerCheckpoint = 200;
/// How long the writes may wait for a checkpoint; one that takes longer lets them by.
constexpr std::chrono::milliseconds kMaxHold(500);

} // namespace

PrefsFile::PrefsFile(std::filesystem::path path) : m_pPath(std::move(path)), m_pDatabase(m_pPath) {
    // With 0, SQLite no longer checkpoints inside a commit, which leaves that work to
    // `Checkpoint`.
    m_pDatabase.Execute("PRAGMA wal_autocheckpoint = 0; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    // A damaged index would let every read pass and every write fail.
    if (m_pDatabase.Run("PRAGMA integrity_check(1)") != std::vector<SqlRow>{SqlRow{"ok"}})
        throw DatabaseError("the file is damaged", true);
}

std::filesystem::path PrefsFile::MoveAside(const std::filesystem::path& path) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", path.string(), number);
    // The file itself goes last: if this stops halfway, no old log is left beside a newly made
    // file.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(path.string() + suffix))
            std::filesystem::rename(path.string() + suffix, aside + suffix);
    }
    return aside;
}

PrefsFile::Values PrefsFile::Read() {
    Values values;
    // SQLite lets a text primary key be NULL, and `std::get` would throw on such a row.
    for (SqlRow& row : m_pDatabase.Run("SELECT key, value FROM prefs WHERE key IS NOT NULL"))
        values.emplace(std::get<std::string>(std::move(row[0])), std::move(row[1]));
    return values;
}

void PrefsFile::Write(const Values& values, const Keys& changed) {
    Transaction transaction(m_pDatabase);
    for (const std::string& key : changed) {
        if (const auto found = values.find(key); found != values.end())
            m_pDatabase.Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, found->second});
        else
            m_pDatabase.Run("DELETE FROM prefs WHERE key = ?", {key});
    }
    transaction.Commit();
    // While a checkpoint is still running the count stays at the limit or above, so each later
    // write asks again.
    if (++m_nLoggedWrites >= kWritesPerCheckpoint)
        Checkpoint();
}

void PrefsFile::Checkpoint() {
    // Replacing the future of a running `std::async` task would block until the task ended, hence
    // the poll.
    const bool running =
        m_pCheckpoint.valid() && m_pCheckpoint.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (running || m_nLoggedWrites == 0)
        return;
    m_nLoggedWrites = 0;
    m_pCheckpointStart = Clock::now();
    // A passive checkpoint on a connection of its own never makes a write wait.
    m_pCheckpoint = std::async(std::launch::async, [path = m_pPath] {
        Guarded([&] { Database(path).Execute("PRAGMA wal_checkpoint(PASSIVE)"); });
    });
}

bool PrefsFile::ShouldHoldWrites() const {
    return m_pCheckpoint.valid() && m_pCheckpoint.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
           Clock::now() < m_pCheckpointStart + kMaxHold;
}

} // namespace qv
