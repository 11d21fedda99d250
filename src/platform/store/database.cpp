/*
 * Creates and opens data directories, replaces a lock file, and forwards the work of a Database
 * handle to the Connection that its copies share. A directory that holds the connection file is
 * served by PostgreSQL, any other by SQLite. Both create() and open() open the lock file last, for
 * the identity that it must hold is read from the database. Locks are taken in the name of the
 * handle's owner and come back as objects that release them.
 */
#include "platform/store/database.h"

#include "platform/store/catalog.h"
#include "platform/store/data_files.h"
#include "platform/store/drivers/lock_file.h"
#include "platform/store/drivers/trouble.h"

namespace talvs {
namespace {

using namespace store;
namespace fs = std::filesystem;

// An error while looking counts as no connection file, so the directory is then treated as SQLite.
bool pointsAtServer(const fs::path& directory)
{
    std::error_code unreadable;
    return fs::exists(directory / connectionFile, unreadable);
}

fs::path databaseFileIn(const fs::path& directory)
{
    return fs::absolute(directory / sqliteFile);
}

std::unique_ptr<Driver> openFileIn(const fs::path& directory)
{
    return openSqlite(databaseFileIn(directory), fs::absolute(directory / lockFile));
}

std::shared_ptr<Database::Handle> handleOn(const fs::path& directory, const Schema& schema,
                                           std::unique_ptr<Driver> driver)
{
    return std::make_shared<Database::Handle>(std::make_shared<Connection>(directory, schema, std::move(driver)));
}

/// The lock keeps its connection open, for it would end with it.
Lock holding(const std::shared_ptr<Connection>& connection, LockKey key)
{
    // The pointer only has to be non-null, so that the Lock tests true. The release is in the
    // deleter, which runs once, when the last copy goes.
    return Lock(std::shared_ptr<void>(connection.get(), [connection, key](void*) { connection->release(key); }));
}

/// Opens the lock file that the database records, refusing one that is missing or another's. One that records none
/// was made before lock files had an identity, and gets its own at the upgrade.
void openOwnLockFile(Connection& connection)
{
    if (!connection.lockSpace().file())
        return;
    std::optional<std::int64_t> identity;
    connection.within(Access::Read, [&] { identity = recordedLockFile(connection); });
    if (identity)
        connection.lockSpace().open(*identity);
}

} // namespace

Database Database::create(const fs::path& directory, const Schema& schema, const std::string& postgres)
{
    if (existsIn(directory))
        throw storeError(Trouble::AlreadyThere, directory.string());
    // openSqlite() needs a file that exists. An empty one does not count in existsIn(), so a
    // failed attempt can be repeated.
    touch(directory / (postgres.empty() ? sqliteFile : lockFile));
    // Made first, since every write asks the lock file who holds what.
    const std::optional<std::int64_t> identity =
        postgres.empty() ? std::optional(makeLockFile(fs::absolute(directory / lockFile))) : std::nullopt;
    const Database db(handleOn(directory, schema, postgres.empty() ? openFileIn(directory) : openPostgres(postgres)));
    Connection& connection = *db.handle_->connection;
    // One write transaction holds the check and all that is made, so no other creator comes in
    // between, and a throw leaves no half-made tables.
    connection.within(Access::Write, [&] {
        if (hasCatalog(connection))
            throw storeError(Trouble::AlreadyThere, postgres.empty() ? directory.string() : "that server");
        createCatalog(db);
        if (identity)
            recordLockFile(connection, *identity);
        db.upgrade();
    });
    // Written only after the commit, so a failure on the server leaves no directory that points at
    // it.
    if (!postgres.empty())
        writeConnectionFile(directory, postgres);
    openOwnLockFile(connection);
    return db;
}

Database Database::open(const fs::path& directory, const Schema& schema)
{
    if (!existsIn(directory))
        throw storeError(Trouble::Missing, directory.string());
    const Database db(
        handleOn(directory, schema,
                 pointsAtServer(directory) ? openPostgres(readConnectionFile(directory)) : openFileIn(directory)));
    // A file with content, or a server that answers, may still hold no store.
    if (!hasCatalog(*db.handle_->connection))
        throw storeError(Trouble::Missing, directory.string());
    db.handle_->connection->checkedVersion();
    openOwnLockFile(*db.handle_->connection);
    return db;
}

namespace store {

void replaceLockFile(const fs::path& directory, const Schema& schema)
{
    if (pointsAtServer(directory))
        throw Refusal("The data directory " + directory.string() +
                      " keeps its locks on its database server, and has no lock file.");
    if (!Database::existsIn(directory))
        throw storeError(Trouble::Missing, directory.string());
    // A bare Connection, since open() would refuse the very directory whose lock file is missing
    // or replaced.
    Connection connection(directory, schema, openFileIn(directory));
    if (!hasCatalog(connection))
        throw storeError(Trouble::Missing, directory.string());
    std::optional<std::int64_t> identity;
    connection.within(Access::Read, [&] { identity = recordedLockFile(connection); });
    // Never null here, for directories on a server were turned away above.
    const fs::path& file = *connection.lockSpace().file();
    // Throws when a workstation still holds locks. It must live until the end of the function: its
    // lock on the old file's first byte keeps out those that start meanwhile.
    const UnusedLockFile unused(file, databaseFileIn(directory), identity);
    // The file is made before its identity is recorded, so if that fails the old record stays.
    connection.writing([&] { recordLockFile(connection, makeLockFile(file)); });
}

} // namespace store

bool Database::existsIn(const fs::path& directory)
{
    // An empty file is all that a failed create() leaves behind.
    std::error_code missing;
    // For a missing file file_size() gives the largest number, which is above 0, so the error must
    // be tested too, and after the call.
    return pointsAtServer(directory) || (fs::file_size(directory / sqliteFile, missing) > 0 && !missing);
}

const fs::path& Database::directory() const
{
    return handle_->connection->directory();
}

const Schema& Database::schema() const
{
    return handle_->connection->schema();
}

std::string Database::engine() const
{
    return handle_->connection->engine();
}

Database Database::asNewOwner() const
{
    // Shares the connection, and so its transactions; only the owner differs.
    return Database(std::make_shared<Handle>(handle_->connection, handle_->connection->newOwner()));
}

void Database::reading(const std::function<void()>& reads) const
{
    handle_->connection->within(Access::Read, reads);
}

void Database::transaction(const std::function<void()>& writes) const
{
    handle_->connection->writing(writes);
}

bool Database::anyTransactionOpen()
{
    return Connection::anyTransactionOpen();
}

std::int64_t Database::changeCount(const TableInfo& table) const
{
    return handle_->connection->changeCount(table);
}

Lock Database::lockRow(const TableInfo& table, RowId id) const
{
    return holding(handle_->connection, handle_->connection->locks().lockRow(handle_->owner, table, id));
}

Lock Database::lockTable(const TableInfo& table) const
{
    return holding(handle_->connection, handle_->connection->locks().lockTable(handle_->owner, table));
}

Lock Database::lock(const LockName& name) const
{
    return holding(handle_->connection, handle_->connection->locks().lockName(handle_->owner, name.text()));
}

std::vector<Lock> Database::lockTables(std::span<const TableInfo* const> tables, const InUse& refusal) const
{
    std::vector<Lock> locks;
    try {
        // If the third of three tables is refused, the first two are released as the exception
        // leaves. A StoreError passes unchanged, with the same release.
        for (const TableInfo* table : tables)
            locks.push_back(lockTable(*table));
    } catch (const InUse&) {
        throw refusal; // and what was taken goes with `locks`
    }
    return locks;
}

std::vector<Lock> Database::lockTables(const LockName& guard, std::span<const TableInfo* const> tables,
                                       const InUse& refusal) const
{
    Lock first;
    try {
        first = lock(guard);
    } catch (const InUse&) {
        throw refusal;
    }
    // Outside the try, since this already throws `refusal`; the guard is then released with
    // `first`.
    std::vector<Lock> locks = lockTables(tables, refusal);
    locks.push_back(std::move(first));
    return locks;
}

namespace {

// Built at first use, because LockNames at namespace scope in different sources are constructed in
// no fixed order.
std::set<std::string>& lockNames()
{
    static std::set<std::string> names;
    return names;
}

} // namespace

LockName::LockName(std::string name) : name_(std::move(name))
{
    // Takes the member, for the parameter has been moved from. A text declared twice appears once.
    lockNames().insert(name_);
}

std::set<std::string> LockName::all()
{
    return lockNames();
}

std::set<RowId> Database::rowsLockedElsewhere(const TableInfo& table) const
{
    return handle_->connection->locks().rowsHeldByOthers(handle_->owner, table);
}

} // namespace talvs
