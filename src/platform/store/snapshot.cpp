#include "platform/core/files.h"
#include "platform/store/catalog.h"
#include "platform/store/data_files.h"
#include "platform/store/drivers/lock_file.h"
#include "platform/store/drivers/trouble.h"
#include "platform/store/own_tables.h"
#include "platform/store/query.h"

#include <list>

namespace talvs {
namespace {

using namespace store;
namespace fs = std::filesystem;

constexpr std::size_t rowsPerBatch = 1'000;

/// The tables as a database has them, which may be more or less than the program's schema. They have no indexes.
class StoredSchema {
public:
    explicit StoredSchema(const Database& db) : schema_{db.handle().connection->checkedVersion()}
    {
        for (auto& [name, columns] : storedTables(db)) {
            if (name == storedColumns.name() || name == storedSettings.name() || name == counters.name())
                continue;
            const auto& type = types_.emplace_back(RecordType::make(std::move(columns)));
            schema_.tables.push_back(&tables_.emplace_back(name, *type, std::vector<Index>()));
        }
    }

    const Schema& schema() const { return schema_; }

private:
    std::vector<std::shared_ptr<const RecordType>> types_;
    std::list<TableInfo> tables_;
    Schema schema_;
};

/// Keeps the rows' ids, and the largest id that the table ever gave out.
void copyRows(const Database& source, const Database& target, const TableInfo& table)
{
    Connection& connection = *target.handle().connection;
    const Columns columns = withIdAndVersion(columnsOf(table.type()));
    std::vector<AnyRecord> batch;
    const auto flush = [&] {
        std::vector<Record*> rows;
        for (AnyRecord& row : batch)
            rows.push_back(&row.record());
        connection.write(table, [&](Driver& driver) {
            driver.insert(table.name(), columns, rows);
            return 1; // even for no rows, so that the last id is kept
        });
        batch.clear();
    };
    connection.lastId(table) = source.handle().connection->lastId(table);
    AnyQuery(source, {.table = &table}).eachRecord([&](const Record& row) {
        batch.emplace_back(table.type(), row);
        if (batch.size() == rowsPerBatch)
            flush();
    });
    flush();
}

/// For an engine that cannot write an SQLite file by itself. Gives the identity of the lock file that the copy records.
std::optional<std::int64_t> copyTables(const Database& source, const fs::path& directory)
{
    bool isCurrent = false;
    std::optional<std::int64_t> identity;
    source.reading([&] {
        isCurrent = !source.needsUpgrade();
        const StoredSchema stored(source);
        const Database target = Database::create(directory, stored.schema());
        target.transaction([&] {
            for (const TableInfo* table : stored.schema().tables)
                copyRows(source, target, *table);
            copyRows(source, target, storedSettings);
            copyRows(source, target, counters);
            identity = recordedLockFile(*target.handle().connection);
        });
    });
    if (isCurrent) // all that it lacks is the indexes
        Database::open(directory, source.schema()).upgrade();
    return identity;
}

/// The identity of the lock file that the source records.
std::optional<std::int64_t> recordedBy(const Database& source)
{
    Connection& connection = *source.handle().connection;
    std::optional<std::int64_t> identity;
    if (connection.lockSpace().file())
        source.reading([&] { identity = recordedLockFile(connection); });
    return identity;
}

/// The layouts, documents and whatever else lies in the directory. `target` may be inside it, and is left out.
void copyOtherFiles(const fs::path& source, const fs::path& target)
{
    for (auto entry = fs::recursive_directory_iterator(source); entry != end(entry); ++entry) {
        const std::string name = entry->path().filename().string();
        const bool isTheStores = entry.depth() == 0 && Database::isStoreFile(name);
        const fs::path copy = target / entry->path().lexically_relative(source);
        if (isTheStores || (entry->is_directory() && fs::equivalent(*entry, target)))
            entry.disable_recursion_pending();
        else if (entry->is_directory())
            fs::create_directories(copy);
        else if (entry->is_regular_file())
            fs::copy_file(*entry, copy, fs::copy_options::overwrite_existing);
    }
}

} // namespace

bool Database::isStoreFile(const std::string& fileName)
{
    return fileName.starts_with(sqliteFile) || fileName == lockFile || fileName == connectionFile;
}

void Database::snapshotTo(const fs::path& directory, SnapshotOptions options) const
{
    std::error_code unreadable;
    if (options.replace ? fs::exists(directory / connectionFile, unreadable) : existsIn(directory))
        throw storeError(Trouble::AlreadyThere, directory.string());
    // The database is made aside and moved in last, so that half a snapshot is never taken for a data directory.
    const fs::path aside = directory / (std::string(sqliteFile) + ".unfinished");
    std::error_code ignored;
    // The lock file is put in place before the tables are moved in. Should they not be, the one that was there goes
    // back, so that the tables that stay find the lock file that they record.
    std::optional<std::string> replacedLockFile;
    const auto putBackLockFile = [&] {
        try {
            if (replacedLockFile)
                writeFile(directory / lockFile, *replacedLockFile);
        } catch (const FileError&) {
            // The failure that is being reported says more.
        }
    };
    try {
        fs::remove_all(aside);
        makeFolder(aside);
        // The copy needs a lock file that holds the identity it records, which is the source's when it is a copy of
        // the source's file.
        const std::optional<std::int64_t> identity = handle_->connection->copyToFile(fs::absolute(aside / sqliteFile))
                                                         ? recordedBy(*this)
                                                         : copyTables(*this, aside);
        if (const std::error_code failed = FileStepHook::failure("copy", directory / sqliteFile))
            throw fs::filesystem_error("copy", aside / sqliteFile, failed);
        if (options.otherFiles)
            copyOtherFiles(this->directory(), directory);
        if (identity) {
            if (fs::is_regular_file(directory / lockFile, unreadable))
                replacedLockFile = readFile(directory / lockFile);
            writeLockFile(directory / lockFile, *identity);
        } else
            touch(directory / lockFile);
        if (const std::error_code failed = FileStepHook::failure("rename", directory / sqliteFile))
            throw fs::filesystem_error("rename", directory / sqliteFile, failed);
        fs::rename(aside / sqliteFile, directory / sqliteFile);
    } catch (const fs::filesystem_error& error) {
        putBackLockFile();
        fs::remove_all(aside, ignored);
        throw FileError("copy", error.path1(), error.code());
    } catch (...) {
        putBackLockFile();
        fs::remove_all(aside, ignored);
        throw;
    }
    fs::remove_all(aside, ignored);
}

} // namespace talvs
