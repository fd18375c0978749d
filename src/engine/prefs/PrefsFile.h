#pragma once

#include "engine/sqlite/Database.h"

#include <chrono>
#include <future>
#include <map>
#include <set>

namespace qv {

/// The preferences on disk. A write only appends to the write-ahead log; the slow work of moving the log into the
/// file, a checkpoint, is done on another thread.
class PrefsFile {
public:
    using Values = std::map<std::string, SqlValue, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Opens or creates the file and checks that it is sound. Raises `DatabaseError`.
    explicit PrefsFile(std::filesystem::path path);

    /// Renames the file and its log to a name that is still free, and gives that name.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    Values Read();
    /// In one transaction, writes each of `changed` that `values` holds and deletes the others.
    void Write(const Values& values, const Keys& changed);
    /// Starts a checkpoint, after which the writes so far would also outlast a power cut.
    void Checkpoint();
    /// Whether a write had better wait for the checkpoint that runs, for a little while. Once a checkpoint has moved
    /// the whole log into the file, the next write starts the log over; a write in the middle of every checkpoint
    /// would let the log grow for as long as the game runs.
    bool ShouldHoldWrites() const;

private:
    using Clock = std::chrono::steady_clock;

    std::filesystem::path m_pPath;
    Database m_pDatabase;
    int m_nLoggedWrites = 0;
    Clock::time_point m_pCheckpointStart;
    std::future<void> m_pCheckpoint; // Last, so that it ends before the database closes.
};

} // namespace qv
