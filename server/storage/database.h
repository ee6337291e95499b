#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

struct DatabaseError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The rows of one statement. Columns count from 0.
class Rows {
public:
    /// Moves to the next row, at first to the first; false when there is none.
    bool Next();
    int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    Rows(sqlite3* connection, const char* sql);
    void Bind(int place, int64_t value);
    void Bind(int place, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
};

/// One SQLite file, for one thread at a time. Whatever fails throws DatabaseError.
class Database {
public:
    /// A statement's text. Only a constant converts to it, so values can enter a statement only as parameters.
    struct Sql {
        consteval Sql(const char* constant) : text(constant) {}
        const char* text;
    };

    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    [[nodiscard]] Rows Query(Sql sql, const Values&... values) {
        Rows rows(m_connection.get(), sql.text);
        [[maybe_unused]] int place = 0;
        (rows.Bind(++place, values), ...);
        return rows;
    }
    template <class... Values>
    void Run(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
    }
    /// Runs an INSERT and gives the new row's id.
    template <class... Values>
    int64_t Insert(Sql sql, const Values&... values) {
        Run(sql, values...);
        return LastRowId();
    }
    void RunScript(Sql statements);

private:
    friend class Transaction;

    int64_t LastRowId() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

/// Undoes every change made while it lived, unless Commit put them on disk.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& m_database;
};

}  // namespace server
