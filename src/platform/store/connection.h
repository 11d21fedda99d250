#pragma once

#include "platform/store/lock_registry.h"

#include <exception>

namespace talvs {
namespace store {

/// The tables in which the store keeps its own books. They have no hidden columns.
constexpr const char* versionTable = "talvs_schema";
constexpr const char* tallyTable = "talvs_tables";
/// The identity of the data directory's lock file, in one row; a database made before it had one lacks it.
constexpr const char* lockFileTable = "talvs_lock_file";

/// An open data directory: its driver, its locks, and the transaction that is under way.
class Connection {
public:
    Connection(std::filesystem::path directory, Schema schema, std::unique_ptr<Driver> driver);

    const std::filesystem::path& directory() const { return directory_; }
    const Schema& schema() const { return schema_; }
    const Dialect& dialect() const { return driver_->dialect(); }
    std::string engine() const { return driver_->engine(); }
    Owner newOwner() { return ++lastOwner_; }

    /// Runs `work` in a transaction, or as part of the one that is open.
    void within(Access access, const std::function<void()>& work);
    /// The same for writes, which are refused once a newer program has upgraded the database.
    void writing(const std::function<void()>& work);
    static bool anyTransactionOpen();
    /// The schema version that the database was last upgraded to. Throws StoreError if it is beyond this program's.
    int checkedVersion();

    // A failure in any of these fails the open transaction, even if it is caught.
    void read(const Statement& statement, const Columns& columns, Record& record, const std::function<void()>& visit);
    std::vector<std::int64_t> readWholes(const Statement& statement);
    std::int64_t execute(const Statement& statement);
    /// Every write of a table's rows goes through here, inside a transaction, and says how many it wrote.
    std::int64_t write(const TableInfo& table, const std::function<std::int64_t(Driver&)>& statement);
    bool copyToFile(const std::filesystem::path& file);
    /// Runs the driver's upkeep of tables and files, which no transaction may surround.
    void upkeep(const std::function<void(Driver&)>& work);

    /// Throws, as the reads do, when the database cannot be used just now.
    LockRegistry& locks();
    void release(LockKey key) noexcept { locks_.release(key); }
    /// Where the locks are kept: a lock file or a server.
    LockSpace& lockSpace() { return driver_->locks(); }

    /// The largest id that the table has ever had. Whoever gives out more raises it.
    RowId& lastId(const TableInfo& table);
    std::int64_t changeCount(const TableInfo& table);
    /// A row version that no row has had or will have, not even in a transaction that failed.
    std::int64_t newVersion() { return ++lastVersion_; }

private:
    /// What a transaction has done to a table, written to its tally once, at the commit.
    struct Tally {
        std::optional<RowId> lastId;
        bool changed = false;
    };

    struct Transaction {
        Access access;
        std::map<std::string, Tally> tallies;
        std::int64_t writes = 0;
        std::exception_ptr failure;
    };

    void outermost(Access access, const std::function<void()>& work);
    void nested(Access access, const std::function<void()>& work);
    void commit();
    void requireUsable() const;
    void guarded(const std::function<void()>& use);
    std::int64_t readTally(const char* column, const TableInfo& table);

    std::filesystem::path directory_;
    Schema schema_;
    std::unique_ptr<Driver> driver_;
    LockRegistry locks_;
    std::optional<Transaction> transaction_;
    bool inDriver_ = false;
    Owner lastOwner_ = 0;
    std::int64_t lastVersion_;
};

} // namespace store

struct Database::Handle {
    std::shared_ptr<store::Connection> connection;
    store::Owner owner = 0;
};

} // namespace talvs
