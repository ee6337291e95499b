/*
 * Wraps SQLite so that statements and connections free themselves and failures become exceptions.
 * Query prepares a statement as Rows and binds its values from place 1; nothing runs until Next
 * steps it, which Run does once. A Transaction spans the statements run on its Database between
 * its construction and Commit.
 */
#include "server/storage/database.h"

#include <sqlite3.h>

namespace server {
namespace {

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError(std::string("database: ") + sqlite3_errmsg(connection));
}

void Check(sqlite3_stmt* statement, int result) { Check(sqlite3_db_handle(statement), result); }

}  // namespace

Rows::Rows(sqlite3* connection, const char* sql) : m_statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    m_statement.reset(statement);
}

void Rows::Bind(int place, int64_t value) {
    Check(m_statement.get(), sqlite3_bind_int64(m_statement.get(), place, value));
}

void Rows::Bind(int place, std::string_view value) {
    // SQLite binds a null pointer as NULL, which a NOT NULL column refuses, and an empty view may
    // have one.
    const char* bytes = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the value may be gone by the time the
    // statement is stepped.
    Check(m_statement.get(),
          sqlite3_bind_text64(m_statement.get(), place, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Rows::Next() {
    const int result = sqlite3_step(m_statement.get());
    Check(m_statement.get(), result);
    return result == SQLITE_ROW;
}

int64_t Rows::Integer(int column) const { return sqlite3_column_int64(m_statement.get(), column); }

std::string Rows::Text(int column) const {
    // The text is fetched before its length, since fetching may convert the value. NULL gives a
    // null pointer and length 0, hence an empty string.
    const unsigned char* bytes = sqlite3_column_text(m_statement.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(m_statement.get(), column)};
}

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Even a failed open usually yields a connection, which holds the error message and must be
    // closed, so it gets its owner before the check.
    m_connection.reset(connection);
    Check(connection, result);
    RunScript(
        "PRAGMA busy_timeout = 5000; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(Sql statements) {
    Check(m_connection.get(), sqlite3_exec(m_connection.get(), statements.text, nullptr, nullptr, nullptr));
}

int64_t Database::LastRowId() const { return sqlite3_last_insert_rowid(m_connection.get()); }

Transaction::Transaction(Database& database) : m_database(database) { m_database.Run("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    sqlite3* connection = m_database.m_connection.get();
    // Autocommit is off only while a transaction is open, so nothing happens here after a commit
    // or after SQLite has rolled back by itself. The result is ignored because a destructor must
    // not throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() { m_database.Run("COMMIT"); }

}  // namespace server
