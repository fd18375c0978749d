#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace qv {

/// Null, integer, real or text. A blob is read as text.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

/// A statement failed, or the file did not open.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool badFile) : std::runtime_error(message), m_bBadFile(badFile) {}

    /// The file itself is unreadable, damaged or not the expected database; a lock or a full disk may pass.
    bool IsBadFile() const { return m_bBadFile; }

private:
    bool m_bBadFile;
};

/// One connection to an SQLite file, for one thread at a time. Failures raise `DatabaseError`.
class Database {
public:
    /// Opens or creates the file, with a write-ahead log. The empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs statements that take no values and whose rows are of no interest.
    void Execute(const char* statements);
    /// Runs one statement with a value for each `?`, and gives its rows.
    std::vector<SqlRow> Run(const char* statement, std::initializer_list<SqlValue> values = {});

private:
    friend class Transaction;

    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> m_pConnection;
};

/// All of its statements or none: it rolls back unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& m_pDatabase;
    bool m_bCommitted = false;
};

} // namespace qv
