#pragma once

#include "platform/store/member.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <span>
#include <variant>

// All that differs between the engines. Everything here throws StoreError, worded for a clerk.
namespace talvs::store {

/// How long another workstation's write is waited for.
constexpr std::chrono::milliseconds busyPatience = std::chrono::seconds(30);

/// A value bound to a statement, or a list of them: strings as they are, anything else as encoded() gives it.
struct Parameter {
    Kind kind;
    int places = 0;
    std::variant<std::int64_t, std::string, std::vector<std::int64_t>, std::vector<std::string>> value;
};

struct Statement {
    std::string sql;
    std::vector<Parameter> parameters;
};

std::string quotedName(std::string_view identifier);
/// The quoted names with commas between.
std::string quotedNames(const Columns& columns);

/// The SQL in which the engines differ. Both also know talvs_upper(), talvs_trimmed(), talvs_val()
/// and talvs_digits().
class Dialect {
public:
    virtual ~Dialect() = default;

    /// Stands for the parameter of that number, counted from 1.
    virtual std::string placeholder(std::size_t number, const Parameter& parameter) const = 0;
    /// The condition that `term` is in the list bound at `list`.
    virtual std::string among(const std::string& term, const std::string& list) const = 0;
    virtual std::string contains(const std::string& text, const std::string& sought) const = 0;
    /// The condition that `text` matches the LIKE pattern bound at `pattern`, whose escape character is the backslash,
    /// with the English letters alike in either case and every other character only itself; empty when the engine's
    /// LIKE folds other letters too.
    virtual std::string likeIgnoringEnglishCase(const std::string& text, const std::string& pattern) const = 0;
    /// A number of `from` places as one of `to` places, rounded half away from zero.
    virtual std::string rescaled(const std::string& number, int from, int to) const = 0;
    /// The aggregate function that finds the largest or smallest of that kind.
    virtual std::string extreme(Kind kind, bool largest) const = 0;

    virtual std::string idType() const = 0;
    virtual std::string columnType(const ColumnInfo& column) const = 0;
    /// What an index lists after its keys so that it also orders ties.
    virtual std::string indexTail() const = 0;
    /// The statement that makes a stored column fit its new description; empty when it already does.
    virtual std::string widening(const std::string& table, const ColumnInfo& from, const ColumnInfo& to) const = 0;
    /// The query for the names of all tables and indexes.
    virtual std::string objectNames() const = 0;
    /// The query for the names of the columns that a table really has; the table's name is its one parameter.
    virtual std::string columnNames() const = 0;
    /// What a new database needs before its tables.
    virtual std::vector<std::string> preparations() const = 0;
};

using LockKey = std::int64_t;

/// Exclusive locks on positive numbers, among all connections to one database. They die with their connection.
class LockSpace {
public:
    virtual ~LockSpace() = default;

    /// False when another connection holds it. Never called for a key that this one holds.
    virtual bool tryLock(LockKey key) = 0;
    virtual void unlock(LockKey key) noexcept = 0;
    /// Which of the keys from `first` to `last` other connections hold.
    virtual std::vector<LockKey> heldElsewhere(LockKey first, LockKey last) = 0;

    /// The lock file of the data directory that keeps the locks, whose identity the database records; nothing when a
    /// server keeps them.
    virtual const std::filesystem::path* file() const { return nullptr; }
    /// Opens the lock file, refusing one that is missing or does not hold the identity that the database records.
    virtual void open(std::int64_t /*identity*/) {}
};

enum class Access { Read, Write };

/// One connection to one database.
class Driver {
public:
    virtual ~Driver() = default;

    virtual std::string engine() const = 0;
    virtual const Dialect& dialect() const = 0;
    virtual LockSpace& locks() = 0;

    /// Reading sees one state throughout. Writing first waits its turn.
    virtual void begin(Access access) = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;

    /// Says how many rows were written.
    virtual std::int64_t execute(const Statement& statement) = 0;
    /// Puts each row of the result into those columns of `record` and calls `visit`.
    virtual void read(const Statement& statement, const Columns& columns, Record& record,
                      const std::function<void()>& visit) = 0;
    /// In both, `columns` starts with the id and the version.
    virtual void insert(const std::string& table, const Columns& columns, std::span<Record* const> rows) = 0;
    virtual void update(const std::string& table, const Columns& columns, std::span<Record* const> rows) = 0;

    /// Writes one state of the database as an SQLite file, if the engine can do that by itself.
    virtual bool copyToFile(const std::filesystem::path& /*file*/) { return false; }

    // Upkeep, each outside any transaction.

    /// Rebuilds a table's indexes and statistics, and on a server also gives back the room of its deleted rows.
    /// False when the engine could not have the table to itself at once.
    virtual bool packTable(const std::string& table) = 0;
    /// Gives back the room of every deleted row and writes the file with the store's own settings. Nothing on a server.
    virtual void compact() {}
    /// What the engine finds wrong with a table and its indexes; nothing when they agree.
    virtual std::vector<std::string> tableProblems(const std::string& table) = 0;
    virtual void rebuildIndexes(const std::string& table) = 0;

    struct FileProblems {
        bool freeList = false; // pages lost or listed free wrongly
        bool settings = false; // a journal or page size that is not the store's
    };
    virtual FileProblems fileProblems() { return {}; }
};

/// The file must exist, though it may be empty.
std::unique_ptr<Driver> openSqlite(const std::filesystem::path& file, const std::filesystem::path& lockFile);
/// Refuses a connection string that holds a password.
std::unique_ptr<Driver> openPostgres(const std::string& connection);

} // namespace talvs::store
