#include "platform/store/connection.h"

#include "platform/store/drivers/trouble.h"
#include "platform/store/write_hook.h"

#include <atomic>
#include <random>

namespace talvs::store {
namespace {

std::atomic<int> openTransactions = 0;

/// Each connection counts its row versions from a place of its own, far from any other's.
std::int64_t randomVersion()
{
    std::random_device source;
    return std::uniform_int_distribution<std::int64_t>(1, std::int64_t(1) << 62)(source);
}

/// Runs a function when a scope ends, however it ends.
template <class Function>
class AtExit {
public:
    explicit AtExit(Function function) : function_(std::move(function)) {}
    AtExit(const AtExit&) = delete;
    ~AtExit() { function_(); }

private:
    Function function_;
};

} // namespace

Connection::Connection(std::filesystem::path directory, Schema schema, std::unique_ptr<Driver> driver)
    : directory_(std::move(directory)),
      schema_(std::move(schema)),
      driver_(std::move(driver)),
      locks_(driver_->locks()),
      lastVersion_(randomVersion())
{
    LockRegistry::requireDistinctKeys(schema_);
}

bool Connection::anyTransactionOpen()
{
    return openTransactions > 0;
}

void Connection::within(Access access, const std::function<void()>& work)
{
    requireUsable();
    if (transaction_)
        nested(access, work);
    else
        outermost(access, work);
}

void Connection::writing(const std::function<void()>& work)
{
    const bool isOutermost = !transaction_;
    within(Access::Write, [&] {
        if (isOutermost)
            checkedVersion();
        work();
    });
}

void Connection::outermost(Access access, const std::function<void()>& work)
{
    transaction_.emplace(Transaction{access});
    ++openTransactions;
    const AtExit end([this] {
        --openTransactions;
        transaction_.reset();
        locks_.forgetOthers();
    });
    try {
        driver_->begin(access);
        work();
        commit();
    } catch (...) {
        driver_->rollback();
        throw;
    }
}

void Connection::nested(Access access, const std::function<void()>& work)
{
    if (access == Access::Write && transaction_->access == Access::Read)
        throw Error("Nothing can be written inside reading().");
    const std::int64_t writesBefore = transaction_->writes;
    try {
        work();
    } catch (...) {
        // Half of it is written. Even if the caller carries on, that half must not be committed.
        if (transaction_->writes != writesBefore && !transaction_->failure)
            transaction_->failure = std::current_exception();
        throw;
    }
}

void Connection::commit()
{
    requireUsable();
    for (const auto& [table, tally] : transaction_->tallies) {
        if (!tally.changed)
            continue;
        Statement statement{.parameters = {{Kind::Text, 0, table}, {Kind::Integer, 0, tally.lastId.value_or(0)}}};
        const std::string lastId = dialect().placeholder(2, statement.parameters[1]);
        statement.sql = std::string("UPDATE ") + tallyTable + " SET changes = changes + 1" +
                        (tally.lastId ? ", last_id = " + lastId : "") +
                        " WHERE name = " + dialect().placeholder(1, statement.parameters[0]);
        driver_->execute(statement);
    }
    if (transaction_->writes > 0)
        WriteHook::announce("commit");
    driver_->commit();
}

int Connection::checkedVersion()
{
    const std::vector<std::int64_t> versions = readWholes({std::string("SELECT version FROM ") + versionTable});
    if (versions.size() != 1)
        throw storeError(Trouble::Damaged, directory_.string());
    if (versions.front() > schema_.version)
        throw storeError(Trouble::TooNew, directory_.string());
    return static_cast<int>(versions.front());
}

void Connection::requireUsable() const
{
    if (inDriver_)
        throw Error("The database cannot be used while it streams rows.");
    if (transaction_ && transaction_->failure)
        std::rethrow_exception(transaction_->failure);
}

void Connection::guarded(const std::function<void()>& use)
{
    requireUsable();
    inDriver_ = true;
    const AtExit end([this] { inDriver_ = false; });
    try {
        use();
    } catch (const StoreError&) {
        // The engine may have ended the transaction by itself, and would then commit what follows piece by piece.
        if (transaction_)
            transaction_->failure = std::current_exception();
        throw;
    }
}

void Connection::read(const Statement& statement, const Columns& columns, Record& record,
                      const std::function<void()>& visit)
{
    guarded([&] { driver_->read(statement, columns, record, visit); });
}

std::vector<std::int64_t> Connection::readWholes(const Statement& statement)
{
    std::vector<std::int64_t> numbers;
    Record row;
    read(statement, {&idColumn()}, row, [&] { numbers.push_back(row.rowId); });
    return numbers;
}

std::int64_t Connection::execute(const Statement& statement)
{
    std::int64_t rows = 0;
    guarded([&] { rows = driver_->execute(statement); });
    return rows;
}

std::int64_t Connection::write(const TableInfo& table, const std::function<std::int64_t(Driver&)>& statement)
{
    ++transaction_->writes;
    WriteHook::announce(table.name());
    std::int64_t rows = 0;
    guarded([&] { rows = statement(*driver_); });
    if (rows > 0)
        transaction_->tallies[table.name()].changed = true;
    return rows;
}

bool Connection::copyToFile(const std::filesystem::path& file)
{
    if (transaction_)
        throw Error("A snapshot cannot be taken inside a transaction.");
    return driver_->copyToFile(file);
}

void Connection::upkeep(const std::function<void(Driver&)>& work)
{
    if (transaction_)
        throw Error("Tables cannot be packed or mended inside a transaction.");
    guarded([&] { work(*driver_); });
}

LockRegistry& Connection::locks()
{
    requireUsable();
    return locks_;
}

RowId& Connection::lastId(const TableInfo& table)
{
    std::optional<RowId>& id = transaction_->tallies[table.name()].lastId;
    if (!id)
        id = readTally("last_id", table);
    return *id;
}

std::int64_t Connection::changeCount(const TableInfo& table)
{
    return readTally("changes", table);
}

std::int64_t Connection::readTally(const char* column, const TableInfo& table)
{
    const Parameter name{Kind::Text, 0, table.name()};
    const std::vector<std::int64_t> found = readWholes(
        {std::string("SELECT ") + column + " FROM " + tallyTable + " WHERE name = " + dialect().placeholder(1, name),
         {name}});
    if (found.empty())
        throw storeError(Trouble::Outdated, directory_.string(), table.name());
    return found.front();
}

} // namespace talvs::store
