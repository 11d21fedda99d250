#pragma once

#include "platform/core/error.h"
#include "platform/store/data_files.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace talvs {

/// The least that a report could cost: every column of every row that the statement gives, read from the SQLite file
/// by a bare prepared statement. The number of rows.
inline std::int64_t bareRead(const std::filesystem::path& file, const char* sql)
{
    sqlite3* connection = nullptr;
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
        const Error error(sqlite3_errmsg(connection));
        sqlite3_close(connection);
        throw error;
    }
    std::int64_t rows = 0;
    std::int64_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            bytes += sqlite3_column_bytes(statement, column);
    }
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return rows;
}

/// A read-only connection of its own to a data directory's SQLite file, warmed as the program's is, whose statements
/// fetch every column of every row they give: the least that a window's reading could cost.
class BareConnection {
public:
    explicit BareConnection(const std::filesystem::path& directory)
    {
        sqlite3_open_v2((directory / store::sqliteFile).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    }
    BareConnection(const BareConnection&) = delete;
    BareConnection& operator=(const BareConnection&) = delete;
    ~BareConnection()
    {
        for (sqlite3_stmt* statement : statements_)
            sqlite3_finalize(statement);
        sqlite3_close(db_);
    }

    /// Kept until the connection closes.
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw Error(sqlite3_errmsg(db_));
        statements_.push_back(statement);
        return statement;
    }

    /// Steps through the rows, fetching each column, and resets the statement for the next round.
    static void read(sqlite3_stmt* statement)
    {
        std::int64_t cells = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                switch (sqlite3_column_type(statement, column)) {
                case SQLITE_INTEGER:
                    cells += sqlite3_column_int64(statement, column);
                    break;
                case SQLITE_FLOAT:
                    cells += static_cast<std::int64_t>(sqlite3_column_double(statement, column));
                    break;
                default:
                    cells += sqlite3_column_bytes(statement, column);
                }
            }
        }
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(cells);
    }

private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

} // namespace talvs
