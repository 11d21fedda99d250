#pragma once

#include "platform/core/error.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>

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

} // namespace talvs
