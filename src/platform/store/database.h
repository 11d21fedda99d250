#pragma once

#include "platform/core/error.h"
#include "platform/store/table.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace talvs {

/// The database is missing, read-only, full, damaged, unreachable, too new or busy for too long.
/// The message says what to do about it.
class StoreError : public Error {
    using Error::Error;
};

/// Another window or workstation holds a lock that the action needs.
class InUse : public Refusal {
    using Refusal::Refusal;
};

/// A row to be written is gone, or has changed since it was read.
class Stale : public Refusal {
    using Refusal::Refusal;
};

/// A held lock. It is released when destroyed, or when the process dies.
class [[nodiscard]] Lock {
public:
    Lock() = default;
    explicit Lock(std::shared_ptr<void> hold) : hold_(std::move(hold)) {}

    explicit operator bool() const { return hold_ != nullptr; }
    void release() { hold_.reset(); }

private:
    std::shared_ptr<void> hold_;
};

/// The name of a lock that guards a posting. Each is declared once, at namespace scope, so that every name that the
/// program can take is known: `inline const LockName payCycleLock{"pay cycle"};`
class LockName {
public:
    explicit LockName(std::string name);
    LockName(const LockName&) = delete;
    LockName& operator=(const LockName&) = delete;

    const std::string& text() const { return name_; }
    /// The names of every LockName that this program declares.
    static std::set<std::string> all();

private:
    std::string name_;
};

template <class R>
class Query;

/// What checkTable() and fixTable() find: 0 when the table is sound, one failure below 0, or the sum of the problems.
namespace table_check {
constexpr int sound = 0;
constexpr int cannotOpen = -1;        // the database cannot be opened
constexpr int unreadableRows = -2;    // reading the table's rows fails
constexpr int lockRefused = -3;       // someone else holds the table or a row of it
constexpr int unreadableColumns = -4; // the table's stored columns cannot be read
constexpr int mendRefused = -5;       // the database is read-only or full
constexpr int noSuchTable = -6;       // the data directory has no such table
constexpr int missingColumn = 1;      // a declared column is missing
constexpr int narrowColumn = 2;       // a column is narrower than declared, or has other places
constexpr int idCounterLow = 4;       // the id counter is below the largest id
constexpr int hiddenColumns = 8;      // the hidden id or version is missing
constexpr int indexFault = 16;        // a declared index is missing or disagrees with its rows
constexpr int freeListFault = 32;     // the file's list of free pages is wrong
constexpr int fileSettings = 64;      // the file's journal or page size is not the store's
} // namespace table_check

/// A handle on an open data directory. Copies share the connection and own the same locks; asNewOwner() gives a
/// handle whose locks exclude this one's. A write outside a transaction is a transaction of its own.
/// Include query.h to read.
class Database {
public:
    /// Makes the tables in a directory that holds none. With `postgres` (a libpq connection string without a
    /// password) they are made on that server, and the directory gets a database.toml that points at it.
    static Database create(const std::filesystem::path& directory, const Schema& schema,
                           const std::string& postgres = {});
    static Database open(const std::filesystem::path& directory, const Schema& schema);
    static bool existsIn(const std::filesystem::path& directory);

    const std::filesystem::path& directory() const;
    const Schema& schema() const;
    /// Engine and version, for the error log; never a connection string.
    std::string engine() const;
    Database asNewOwner() const;

    /// Whether any table, column or index of the schema is missing, or a column has been widened.
    bool needsUpgrade() const;
    void upgrade() const;
    /// What snapshotTo() copies besides the tables, and where.
    struct SnapshotOptions {
        bool otherFiles = true; // the directory's other files and folders
        bool replace = false;   // an SQLite database already in the target is replaced
    };
    /// Copies one consistent state of the directory into a new SQLite data directory.
    void snapshotTo(const std::filesystem::path& directory, SnapshotOptions options) const;
    void snapshotTo(const std::filesystem::path& directory) const { snapshotTo(directory, {}); }
    /// Whether a file that lies directly in a data directory is the store's own: the database and its journal, the
    /// lock file or the file that points at a server.
    static bool isStoreFile(const std::string& fileName);

    // Reading

    template <class R>
    Query<R> from(const Table<R>& table) const;
    /// The first row with that key.
    template <class R, class T, class Owner>
    std::optional<R> find(const Table<R>& table, T Owner::*key, const std::type_identity_t<T>& value) const;
    template <class R>
    std::optional<R> reread(const Table<R>& table, RowId id) const;
    /// Runs several reads on one state of the data. Ask nothing inside it.
    void reading(const std::function<void()>& reads) const;
    /// Grows with every committed write to the table, from any workstation.
    std::int64_t changeCount(const TableInfo& table) const;

    // Writing. Rows are fitted in place and get their id and version. A locked row or table throws InUse, a row that
    // is gone throws Stale. No version is given out twice, so a row that a failed transaction wrote is stale too.

    /// All of `writes` or, when it throws, none; one writer at a time. An inner one is part of the outer one,
    /// which fails too when the inner one throws after writing. Ask nothing inside it.
    void transaction(const std::function<void()>& writes) const;
    /// Whether any database of this process is inside transaction() or reading().
    static bool anyTransactionOpen();

    /// Returns the row as stored.
    template <class R>
    R insert(const Table<R>& table, std::type_identity_t<R> row) const
    {
        insertRecords(table, {&row});
        return row;
    }
    template <class R>
    void insertAll(const Table<R>& table, std::vector<R>& rows) const
    {
        insertRecords(table, pointersTo(rows));
    }
    /// Writes the given columns, or all. Throws Stale when the row has changed since it was read.
    template <class R>
    void update(const Table<R>& table, std::type_identity_t<R>& row, const ColumnRefs& columns = {}) const
    {
        updateRecords(table, {&row}, columns, Recheck::Yes);
    }
    template <class R>
    void updateAll(const Table<R>& table, std::vector<R>& rows, const ColumnRefs& columns = {}) const
    {
        updateRecords(table, pointersTo(rows), columns, Recheck::Yes);
    }
    /// Writes the given columns whatever has happened to the others meanwhile. A stale row stays stale.
    template <class R>
    void overwrite(const Table<R>& table, std::type_identity_t<R>& row, const ColumnRefs& columns) const
    {
        updateRecords(table, {&row}, columns, Recheck::No);
    }
    /// Throws Stale when the row has changed since it was read.
    template <class R>
    void remove(const Table<R>& table, const std::type_identity_t<R>& row) const
    {
        removeRecords(table, {&row}, Recheck::Yes);
    }
    template <class R>
    void removeAll(const Table<R>& table, const std::vector<R>& rows) const
    {
        removeRecords(table, pointersTo(rows), Recheck::Yes);
    }
    /// Throws Stale unless every row is still as it was read.
    template <class R>
    void recheck(const Table<R>& table, const std::vector<R>& rows) const
    {
        recheckRecords(table, pointersTo(rows));
    }

    // The same for records of the table's type, whatever that is.
    enum class Recheck { No, Yes };
    void insertRecords(const TableInfo& table, const std::vector<Record*>& rows) const;
    void updateRecords(const TableInfo& table, const std::vector<Record*>& rows, const ColumnRefs& columns,
                       Recheck recheck) const;
    void removeRecords(const TableInfo& table, const std::vector<const Record*>& rows, Recheck recheck) const;
    void recheckRecords(const TableInfo& table, const std::vector<const Record*>& rows) const;

    // Settings, which commit with the transaction that sets them

    template <class T>
    T get(const Setting<T>& setting) const
    {
        const std::optional<Value> value = readSetting(setting.name);
        return value ? value->as<T>() : setting.fallback;
    }
    template <class T>
    void set(const Setting<T>& setting, const std::type_identity_t<T>& value) const
    {
        writeSetting(setting.name, value);
    }
    std::optional<Value> readSetting(const std::string& name) const;
    void writeSetting(const std::string& name, const Value& value) const;
    void removeSetting(const std::string& name) const;
    /// The next number of a counter that never repeats, at least `atLeast`; the first of `count` when more are needed.
    std::int64_t draw(const std::string& counter, std::int64_t atLeast = 1, std::int64_t count = 1) const;

    // Locks never wait: each throws InUse when another owner is in the way. An owner may take a lock twice.

    Lock lockRow(const TableInfo& table, RowId id) const;
    Lock lockTable(const TableInfo& table) const;
    /// Guards a posting: lock(payCycleLock). A name made on the spot is refused, for it would be known to no one.
    Lock lock(const LockName& name) const;
    Lock lock(const LockName&& name) const = delete;
    /// The whole-table locks of a routine that rewrites every table given, taken in their order: all of them, or at
    /// the first refusal none, for those taken go again at once and `refusal` is thrown. Workstations that press
    /// together then leave the tables to one of them, rather than each keeping some that another needs.
    std::vector<Lock> lockTables(std::span<const TableInfo* const> tables, const InUse& refusal) const;
    /// The same with the named lock that keeps two runs of the routine apart, which is taken first.
    std::vector<Lock> lockTables(const LockName& guard, std::span<const TableInfo* const> tables,
                                 const InUse& refusal) const;
    /// The rows that other owners hold.
    std::set<RowId> rowsLockedElsewhere(const TableInfo& table) const;

    /// Makes a table that the schema does not name, such as a copy named at run time, with its columns and indexes.
    /// False, with nothing made, when the database already has a table or an index of that name. Inside a
    /// transaction it commits with it.
    bool createTable(const TableInfo& table) const;

    // Upkeep. None of these may be called inside a transaction; take the table's lock first.

    /// The schema's tables that the database has, in name order.
    std::vector<const TableInfo*> tablesPresent() const;
    /// Rebuilds the table's indexes and statistics; on a server it also gives back the room of deleted rows.
    /// False, with nothing done, when the engine could not have the table to itself within a moment.
    bool pack(const TableInfo& table) const;
    /// Gives back the room of every deleted row to the disk: one SQLite file is rewritten. Nothing on a server.
    void compact() const;
    /// The table's faults, as table_check says, by the table's name whatever its case.
    int checkTable(std::string_view name) const;
    /// Mends what can be mended in place and checks again: 0 only when that finds nothing.
    int fixTable(std::string_view name) const;

    struct Handle;
    Handle& handle() const { return *handle_; }

private:
    explicit Database(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}

    template <class Rows>
    static auto pointersTo(Rows& rows)
    {
        std::vector<std::conditional_t<std::is_const_v<Rows>, const Record*, Record*>> pointers;
        pointers.reserve(rows.size());
        for (auto& row : rows)
            pointers.push_back(&row);
        return pointers;
    }

    std::shared_ptr<Handle> handle_;
};

} // namespace talvs
