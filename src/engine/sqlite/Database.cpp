/*
 * Runs SQL on one SQLite connection and turns failures into exceptions. Result codes pass through
 * `Check`, which takes the message from the connection. `Transaction` brackets a group of
 * statements and rolls them back when it is destroyed before a successful commit.
 */
#include "engine/sqlite/Database.h"

#include <sqlite3.h>

namespace qv {
namespace {

/// How long a statement waits for a lock that another connection holds.
constexpr int kBusyMilliseconds = 2000;

// Parameters count from 1. `SQLITE_STATIC` makes SQLite keep the pointer without copying, so the
// text must outlive the steps of the statement; in `Run` the caller's list does.
int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

SqlValue Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    default:
        // Text and blobs both end here. An empty blob gives a null pointer, hence the check.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
    }
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(const std::filesystem::path& file) {
    // An absolute path is never taken for a URI.
    const std::string name = file.empty() ? ":memory:" : std::filesystem::absolute(file).string();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(name.c_str(), &connection);
    // Owned before the check, because a failed open usually leaves a handle that must be closed
    // and that holds the message.
    m_pConnection.reset(connection);
    Check(result);
    // Another connection to the file, such as a checkpoint's, holds its locks for moments: wait those out rather than
    // fail.
    Check(sqlite3_busy_timeout(connection, kBusyMilliseconds));
    // After the timeout, since changing the journal mode may have to wait for a lock.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void Database::Execute(const char* statements) {
    Check(sqlite3_exec(m_pConnection.get(), statements, nullptr, nullptr, nullptr));
}

std::vector<SqlRow> Database::Run(const char* statement, std::initializer_list<SqlValue> values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(m_pConnection.get(), statement, -1, &prepared, nullptr));
    // Finalizes the statement also when a check below raises.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

    int index = 0;
    for (const SqlValue& value : values)
        Check(Bind(prepared, ++index, value));

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.push_back(Column(prepared, column));
    }
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    // Busy or full results stay out of this list. `SQLITE_ERROR` is in it, as a missing table
    // gives that code.
    const bool badFile =
        result == SQLITE_CANTOPEN || result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(m_pConnection.get()), badFile);
}

Transaction::Transaction(Database& database) : m_pDatabase(database) {
    // Takes the write lock at once, so that waiting for another writer happens here and not
    // halfway through.
    database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // This fails, harmlessly, after an error that has rolled back by itself.
    if (!m_bCommitted)
        sqlite3_exec(m_pDatabase.m_pConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    m_pDatabase.Execute("COMMIT");
    // Only after success: if the commit raises, the destructor still rolls back.
    m_bCommitted = true;
}

} // namespace qv
