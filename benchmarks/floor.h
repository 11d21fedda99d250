#pragma once

#include "best_time.h"
#include "platform/store/data_files.h"
#include "platform/store/database.h"
#include "platform/store/drivers/sqlite_functions.h"
#include "support/temp_folder.h"

#include <sqlite3.h>

#include <utility>

namespace talvs {

/// The tables from which both purges remove a person's rows, each with the column that holds the person's number: what
/// a floor that deletes the same people deletes from.
inline constexpr std::pair<const char*, const char*> purgedPersonTables[] = {
    {"premploy", "emp_number"}, {"premplo2", "emp_number"}, {"prdeduct", "ded_empnum"},  {"prassign", "emp_number"},
    {"prcontac", "emp_number"}, {"benefit", "emp_number"},  {"empltrns", "employee"},    {"postempt", "employee"},
    {"equery", "emp_number"},   {"pradmin", "emp_number"},  {"pallskill", "emp_number"}, {"pradskl", "emp_number"},
    {"prcity", "emp_number"},   {"prsoftsk", "emp_number"}, {"resumes", "emp_number"},
};

/// A bare connection to a store's SQLite file that knows the functions the store's indexes call, so that a floor's
/// writes keep every index up to date as the store's do rather than failing on the first table with such an index.
inline sqlite3* openBare(const std::filesystem::path& file, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX)
{
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, flags, nullptr) != SQLITE_OK ||
        store::defineStoreFunctions(connection) != SQLITE_OK) {
        const Error error(sqlite3_errmsg(connection));
        sqlite3_close(connection);
        throw error;
    }
    return connection;
}

/// The least that a posting could cost: the rows that it added, changed and deleted, written to a copy of the data as
/// it was before, by bare prepared statements in one transaction. SQLite only.
///
///     Floor floor(db);
///     posting.run([&] { post(db); });
///     floor.replay(bare);
class Floor {
public:
    explicit Floor(const Database& db) : db_(db) { db.snapshotTo(folder_ / "before"); }
    Floor(const Floor&) = delete;
    ~Floor() { sqlite3_close(copy_); }

    void replay(BestTime& time)
    {
        copy_ = openBare(folder_ / "before" / store::sqliteFile);
        const std::vector<Loop> loops = differences();
        execute("PRAGMA synchronous = FULL; PRAGMA cache_size = -65536; PRAGMA secure_delete = FAST");
        time.run([&] {
            execute("BEGIN IMMEDIATE");
            for (const Loop& loop : loops)
                run(loop);
            execute("COMMIT");
        });
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
    using Cell = std::unique_ptr<sqlite3_value, decltype(&sqlite3_value_free)>;

    /// One statement, and the values of each of its runs.
    struct Loop {
        std::string sql;
        std::vector<std::vector<Cell>> rows;
    };

    std::vector<Loop> differences()
    {
        const std::string file = (db_.directory() / store::sqliteFile).string();
        const Statement attach = prepare("ATTACH ? AS posted");
        sqlite3_bind_text(attach.get(), 1, file.c_str(), -1, SQLITE_STATIC);
        sqlite3_step(attach.get());

        std::vector<Loop> loops;
        for (const TableInfo* table : db_.schema().tables) {
            const std::string before = "main.\"" + table->name() + '"';
            const std::string after = "posted.\"" + table->name() + '"';
            std::string marks = "?1, ?2";
            std::string assignments = "_version = ?2";
            std::string columns = "_id, _version";
            for (int number = 2; const ColumnInfo& column : table->type().columns()) {
                const std::string mark = "?" + std::to_string(++number);
                marks += ", " + mark;
                assignments += ", \"" + column.name + "\" = " + mark;
                columns += ", \"" + column.name + '"';
            }
            const std::string stored = "SELECT " + columns + " FROM " + after + " AS a WHERE ";
            loops.push_back({"DELETE FROM " + before + " WHERE _id = ?1",
                             read("SELECT _id FROM " + before + " WHERE _id NOT IN (SELECT _id FROM " + after + ")")});
            loops.push_back({"UPDATE " + before + " SET " + assignments + " WHERE _id = ?1",
                             read(stored + "_version <> (SELECT _version FROM " + before + " WHERE _id = a._id)")});
            loops.push_back({"INSERT INTO " + before + " (" + columns + ") VALUES (" + marks + ")",
                             read(stored + "_id NOT IN (SELECT _id FROM " + before + ")")});
        }
        execute("DETACH posted");
        std::erase_if(loops, [](const Loop& loop) { return loop.rows.empty(); });
        return loops;
    }

    std::vector<std::vector<Cell>> read(const std::string& sql)
    {
        const Statement query = prepare(sql);
        std::vector<std::vector<Cell>> rows;
        while (sqlite3_step(query.get()) == SQLITE_ROW) {
            std::vector<Cell>& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(query.get()); ++column)
                row.emplace_back(sqlite3_value_dup(sqlite3_column_value(query.get(), column)), sqlite3_value_free);
        }
        return rows;
    }

    void run(const Loop& loop)
    {
        const Statement statement = prepare(loop.sql);
        for (const std::vector<Cell>& row : loop.rows) {
            for (int number = 0; const Cell& cell : row)
                sqlite3_bind_value(statement.get(), ++number, cell.get());
            if (sqlite3_step(statement.get()) != SQLITE_DONE)
                throw Error(sqlite3_errmsg(copy_));
            sqlite3_reset(statement.get());
        }
    }

    Statement prepare(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(copy_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw Error(sqlite3_errmsg(copy_));
        return {statement, sqlite3_finalize};
    }

    void execute(const char* sql)
    {
        if (sqlite3_exec(copy_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw Error(sqlite3_errmsg(copy_));
    }

    Database db_;
    TempFolder folder_;
    sqlite3* copy_ = nullptr;
};

} // namespace talvs
