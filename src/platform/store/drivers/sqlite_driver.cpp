/*
 * Runs the store's statements against one SQLite file. start() gets the compiled statement for a
 * text from prepared(), binds its parameters and hands it out as a Running; step() moves it along,
 * and the end of the Running resets it for its next use. writeEach() does the same for many
 * records with one statement. A bad status seen by check() or step() goes to fail(), which throws
 * SQLite's last error as a StoreError. Equal texts share one statement, so it must be finished
 * before the same text is started again.
 */
#include "platform/core/text.h"
#include "platform/store/drivers/lock_file.h"
#include "platform/store/drivers/sqlite_dialect.h"
#include "platform/store/drivers/sqlite_functions.h"
#include "platform/store/drivers/trouble.h"
#include "platform/store/term_node.h"

#include <sqlite3.h>

#include <unordered_map>

namespace talvs::store {
namespace {

constexpr std::size_t cachedStatements = 500;
/// The page size of every file that the store makes or compacts.
constexpr int storePageSize = 4096;

struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

/// Resetting a statement ends its read, and with it the hold on the file that keeps writers out.
struct Resetter {
    void operator()(sqlite3_stmt* statement) const
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};
using Running = std::unique_ptr<sqlite3_stmt, Resetter>;

// The view lasts until the statement moves on or is reset, so what must outlive that is copied.
// The blob is asked for before the size, because that call may convert the value and change its
// size. A null gives an empty view.
std::string_view bytesOf(sqlite3_value* value)
{
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

// Makes an SQL function from a function on text. SQLite has to copy the result, since the string
// ends with this call.
template <std::string (*Function)(std::string_view)>
void textFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const std::string result = Function(bytesOf(arguments[0]));
    sqlite3_result_text64(context, result.data(), result.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void valFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_result_int64(context, leadingNumber(bytesOf(arguments[0])));
}

void appendJson(std::string& json, std::int64_t number)
{
    json += std::to_string(number);
}

void appendJson(std::string& json, const std::string& text)
{
    constexpr const char* hexDigits = "0123456789abcdef";
    json += '"';
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte == '"' || byte == '\\')
            json.append("\\u00").append({hexDigits[byte / 16], hexDigits[byte % 16]});
        else
            json += static_cast<char>(byte);
    }
    json += '"';
}

// SQLITE_STATIC copies nothing, so the text has to stay where it is until the Running is reset.
// texts() may pass a temporary statement because it binds nothing.
int bindString(sqlite3_stmt* statement, int number, Kind kind, const std::string& text)
{
    if (kind == Kind::Bytes)
        return sqlite3_bind_blob64(statement, number, text.data(), text.size(), SQLITE_STATIC);
    return sqlite3_bind_text64(statement, number, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int bindParameter(sqlite3_stmt* statement, int number, const Parameter& parameter)
{
    const auto bind = [&]<class T>(const T& value) {
        if constexpr (std::same_as<T, std::int64_t>) {
            return sqlite3_bind_int64(statement, number, value);
        } else if constexpr (std::same_as<T, std::string>) {
            return bindString(statement, number, parameter.kind, value);
        } else {
            // The list 7, 42 becomes [7,42] and an empty one [], which json_each() in
            // SqliteDialect::among() unfolds into rows. The JSON is a local string, so SQLite has
            // to copy it.
            std::string json = "[";
            for (const auto& item : value)
                appendJson(json.append(json.size() > 1 ? "," : ""), item);
            json += ']';
            return sqlite3_bind_text64(statement, number, json.data(), json.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
    };
    return std::visit(bind, parameter.value);
}

Trouble troubleOf(int extendedCode, std::string_view message)
{
    // This has to come first: the code is 1032, and 1032 & 0xFF is 8, plain SQLITE_READONLY, which
    // would be reported as a lack of permission.
    if (extendedCode == SQLITE_READONLY_DBMOVED)
        return Trouble::Missing;
    switch (extendedCode & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Trouble::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return Trouble::ReadOnly;
    case SQLITE_FULL:
        return Trouble::Full;
    case SQLITE_IOERR:
        return Trouble::Disk;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Trouble::Damaged;
    default:
        // These failures share SQLite's general error code, so the message has to tell them apart.
        if (message.starts_with("no such table") || message.starts_with("no such column") ||
            contains(message, "has no column named"))
            return Trouble::Outdated;
        return message == "integer overflow" ? Trouble::Overflow : Trouble::Unexpected;
    }
}

class SqliteDriver : public Driver {
public:
    SqliteDriver(const std::filesystem::path& file, const std::filesystem::path& lockFile)
        : file_(file), place_(file.parent_path().string()), locks_(lockFile, file)
    {
        sqlite3* opened = nullptr;
        // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database.
        // SQLITE_OPEN_NOMUTEX means that one thread at a time may use the connection.
        const int status = sqlite3_open_v2(reinterpret_cast<const char*>(file.u8string().c_str()), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // SQLite usually hands out a connection even when opening fails. It is owned before the
        // check so that it gets closed, and fail() reads the error from it.
        connection_.reset(opened);
        check(status);
        sqlite3_busy_timeout(opened, static_cast<int>(busyPatience.count()));
        // Otherwise the quoted name of a missing column would be taken for a text.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        check(defineStoreFunctions(opened));
        // A write-ahead log needs shared memory, which a file server does not give. The cache is in kilobytes.
        check(sqlite3_exec(opened,
                           "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA cache_size = -65536;"
                           "PRAGMA temp_store = MEMORY; PRAGMA secure_delete = FAST",
                           nullptr, nullptr, nullptr));
    }

    std::string engine() const override { return std::string("SQLite ") + sqlite3_libversion(); }
    const Dialect& dialect() const override { return dialect_; }
    LockSpace& locks() override { return locks_; }

    // A write shuts out other writers at once, so that a conflict shows up here and not midway
    // through the transaction. A plain BEGIN locks nothing until the first read.
    void begin(Access access) override { execute({access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN"}); }
    void commit() override { execute({"COMMIT"}); }
    // The status is ignored: after some errors SQLite has already rolled back by itself, and then
    // there is nothing left to undo.
    void rollback() noexcept override { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    // One step runs a statement without rows to its end. The count is that of the latest INSERT,
    // UPDATE or DELETE, so after another statement, such as BEGIN, it means nothing.
    std::int64_t execute(const Statement& statement) override
    {
        const Running running = start(statement);
        step(running.get());
        return sqlite3_changes64(connection_.get());
    }

    // The columns must be in the order of the SELECT. Each row overwrites the same record, so
    // visit() has to take what it needs before it returns.
    void read(const Statement& statement, const Columns& columns, Record& record,
              const std::function<void()>& visit) override
    {
        const Running running = start(statement);
        const int count = static_cast<int>(columns.size());
        const ColumnInfo* const* column = columns.data();
        while (step(running.get())) {
            for (int i = 0; i < count; ++i)
                fetch(sqlite3_column_value(running.get(), i), *column[i], record);
            visit();
        }
    }

    void insert(const std::string& table, const Columns& columns, std::span<Record* const> rows) override
    {
        std::string sql = "INSERT INTO " + quotedName(table) + " (" + quotedNames(columns) + ") VALUES (?";
        for (std::size_t i = 1; i < columns.size(); ++i)
            sql += ", ?";
        writeEach(sql + ")", columns, rows);
    }

    // The id must be the first column, as it is bound to ?1 and is not set. With two more columns
    // the SQL sets the second to ?2 and the third to ?3 where the id is ?1.
    void update(const std::string& table, const Columns& columns, std::span<Record* const> rows) override
    {
        std::string sql = "UPDATE " + quotedName(table);
        for (std::size_t i = 1; i < columns.size(); ++i)
            sql += (i == 1 ? " SET " : ", ") + quotedName(columns[i]->name) + " = ?" + std::to_string(i + 1);
        writeEach(sql + " WHERE " + quotedName(idColumn().name) + " = ?1", columns, rows);
    }

    /// The file as it stands under a read lock, which keeps every writer out until it is copied: as fast as a copy
    /// and as consistent as a transaction.
    bool copyToFile(const std::filesystem::path& file) override
    {
        // BEGIN alone takes no lock; reading the schema is what makes SQLite take its read lock.
        check(sqlite3_exec(connection_.get(), "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr));
        std::error_code failure;
        // A failure is kept in a code so that the transaction is ended before anything is thrown.
        // A target that already exists counts as a failure.
        std::filesystem::copy_file(file_, file, failure);
        rollback();
        if (failure)
            throw std::filesystem::filesystem_error("copy", file_, file, failure);
        return true;
    }

    bool packTable(const std::string& table) override
    {
        rebuildIndexes(table);
        execute({"ANALYZE " + quotedName(table)});
        return true;
    }

    void compact() override
    {
        // The order matters: a new page size takes hold in the VACUUM after it, and cannot do so
        // while the file is in write-ahead mode. VACUUM also refuses to run inside a transaction.
        execute({"PRAGMA journal_mode = DELETE"});
        execute({"PRAGMA page_size = " + std::to_string(storePageSize)});
        execute({"VACUUM"});
    }

    std::vector<std::string> tableProblems(const std::string& table) override
    {
        std::vector<std::string> problems = texts("PRAGMA integrity_check(" + quotedName(table) + ")");
        // A table without problems gives the single row "ok", so an empty list means that nothing
        // was found.
        std::erase(problems, "ok");
        return problems;
    }

    void rebuildIndexes(const std::string& table) override { execute({"REINDEX " + quotedName(table)}); }

    FileProblems fileProblems() override
    {
        FileProblems found;
        for (const std::string& problem : texts("PRAGMA integrity_check")) {
            if (contains(upper(problem), "FREELIST") || contains(problem, "never used"))
                found.freeList = true;
        }
        const std::vector<std::string> pageSize = texts("PRAGMA page_size");
        const std::vector<std::string> journal = texts("PRAGMA journal_mode");
        // Whole lists are compared, so an answer with no row or with several counts as a
        // difference too.
        found.settings = pageSize != std::vector<std::string>{std::to_string(storePageSize)} ||
                         journal != std::vector<std::string>{"delete"};
        return found;
    }

private:
    /// The first column of each row, as text.
    std::vector<std::string> texts(const std::string& sql)
    {
        std::vector<std::string> found;
        const Running running = start({sql});
        while (step(running.get()))
            found.emplace_back(bytesOf(sqlite3_column_value(running.get(), 0)));
        return found;
    }

    [[noreturn]] void fail() const
    {
        // Both calls describe the latest failure on the connection, so no other SQLite call may
        // come between that failure and this point.
        const int code = sqlite3_extended_errcode(connection_.get());
        throw storeError(troubleOf(code, sqlite3_errmsg(connection_.get())), place_,
                         "SQLite error " + std::to_string(code));
    }

    void check(int status) const
    {
        if (status != SQLITE_OK)
            fail();
    }

    // The map owns the compiled statement and the Running merely borrows it. A text that fails to
    // compile is not stored.
    Running prepared(const std::string& sql)
    {
        auto found = statements_.find(sql);
        if (found == statements_.end()) {
            // Clearing finalizes the cached statements, so none of them may be running when a new
            // text meets a full cache.
            if (statements_.size() >= cachedStatements)
                statements_.clear();
            sqlite3_stmt* statement = nullptr;
            check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
            found = statements_.emplace(sql, statement).first;
        }
        return Running(found->second.get());
    }

    Running start(const Statement& statement)
    {
        Running running = prepared(statement.sql);
        // A parameter goes unused when the condition it was bound for turned out to be constant.
        const int used = sqlite3_bind_parameter_count(running.get());
        // SQLite counts by the highest number used: SQL with ?1 and ?3 gives 3, and ?2 is bound as
        // well. The parameters must reach that far.
        for (int i = 0; i < used; ++i)
            check(bindParameter(running.get(), i + 1, statement.parameters[i]));
        return running;
    }

    /// Whether there is a row.
    bool step(sqlite3_stmt* statement) const
    {
        const int status = sqlite3_step(statement);
        if (status != SQLITE_ROW && status != SQLITE_DONE)
            fail();
        return status == SQLITE_ROW;
    }

    void fetch(sqlite3_value* value, const ColumnInfo& column, Record& record) const
    {
        if (isString(column.kind))
            member<std::string>(column, record) = bytesOf(value);
        else if (sqlite3_value_type(value) == SQLITE_FLOAT) // what SQLite's arithmetic turns to instead of overflowing
            throw storeError(Trouble::Overflow, place_);
        else
            decode(column, record, sqlite3_value_int64(value));
    }

    // The placeholders are filled in the order of the columns. No transaction is begun here, so
    // outside one each row is committed by itself.
    void writeEach(const std::string& sql, const Columns& columns, std::span<Record* const> rows)
    {
        const Running running = prepared(sql);
        sqlite3_stmt* const statement = running.get();
        for (const Record* row : rows) {
            int number = 0;
            for (const ColumnInfo* column : columns) {
                check(isString(column->kind)
                          ? bindString(statement, ++number, column->kind, member<std::string>(*column, *row))
                          : sqlite3_bind_int64(statement, ++number, encoded(*column, *row)));
            }
            step(statement);
            // SQLite refuses new values for a statement that has been stepped and not reset.
            sqlite3_reset(statement);
        }
    }

    std::filesystem::path file_;
    std::string place_;
    SqliteDialect dialect_;
    // Members end in reverse order: the statements are finalized, then the connection is closed,
    // and the lock file goes after both.
    LockFile locks_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

} // namespace

std::unique_ptr<Driver> openSqlite(const std::filesystem::path& file, const std::filesystem::path& lockFile)
{
    return std::make_unique<SqliteDriver>(file, lockFile);
}

int defineStoreFunctions(sqlite3* connection)
{
    using Function = void (*)(sqlite3_context*, int, sqlite3_value**);
    const std::pair<const char*, Function> functions[] = {{"talvs_upper", textFunction<upper>},
                                                          {"talvs_trimmed", textFunction<trimmed>},
                                                          {"talvs_val", valFunction},
                                                          {"talvs_digits", textFunction<digitsOf>}};
    // SQLite accepts a function in an index only when it is marked deterministic. Since such an
    // index stores the results, a change in what a function returns calls for rebuildIndexes().
    for (const auto& [name, function] : functions)
        if (const int status =
                sqlite3_create_function(connection, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                        nullptr, function, nullptr, nullptr);
            status != SQLITE_OK)
            return status;
    return SQLITE_OK;
}

} // namespace talvs::store
