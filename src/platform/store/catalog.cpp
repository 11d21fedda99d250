#include "platform/store/catalog.h"

#include "platform/core/text.h"
#include "platform/store/drivers/lock_file.h"
#include "platform/store/drivers/trouble.h"
#include "platform/store/fingerprint.h"
#include "platform/store/own_tables.h"
#include "platform/store/sql_writer.h"

namespace talvs {
namespace store {

std::set<std::string> objectNames(Connection& connection)
{
    std::set<std::string> names;
    StoredColumn row;
    connection.read({connection.dialect().objectNames()}, {&storedColumns.type()[&StoredColumn::name]}, row,
                    [&] { names.insert(row.name); });
    return names;
}

namespace {

/// PostgreSQL cuts names at 63 bytes.
constexpr std::size_t tableNameInIndexName = 36;

ColumnInfo describe(const StoredColumn& column)
{
    return {column.name, static_cast<Kind>(column.kind), static_cast<int>(column.width),
            static_cast<int>(column.places)};
}

/// The column that holds everything that either of two holds; nothing when they are of unrelated kinds.
std::optional<ColumnInfo> widest(const ColumnInfo& a, const ColumnInfo& b)
{
    if (valueType(a.kind) != valueType(b.kind) || (a.kind == Kind::Bytes) != (b.kind == Kind::Bytes))
        return std::nullopt;
    const Kind kind = std::max(a.kind, b.kind);
    const int places = std::max(a.places, b.places);
    const int width = std::max(a.width - a.places, b.width - b.places) + places;
    return ColumnInfo{a.name, kind, kind == Kind::Memo ? 0 : width, places};
}

/// What a database lacks of some tables, and the statements that would supply it.
class Upgrade {
public:
    /// `present`, when given, holds the columns that the engine really has of the one table; a column that the
    /// catalogue knows but the table lacks is then added again.
    Upgrade(const Database& db, const std::vector<const TableInfo*>& tables,
            const std::set<std::string>* present = nullptr)
        : db_(db),
          connection_(*db.handle().connection),
          dialect_(connection_.dialect()),
          objects_(objectNames(connection_)),
          present_(present)
    {
        if (objects_.contains(storedColumns.name()))
            db.from(storedColumns).each([&](const StoredColumn& row) { stored_[{row.table, row.name}] = row; });
        for (const TableInfo* table : tables) {
            if (objects_.contains(table->name()))
                planColumns(*table);
            else
                planTable(*table);
            for (const Index& index : table->indexes())
                planIndex(*table, index);
        }
    }

    bool isNeeded() const { return !statements_.empty() || !widened_.empty(); }
    const TableGaps& gaps() const { return gaps_; }

    void apply()
    {
        for (const Statement& statement : statements_)
            connection_.execute(statement);
        db_.insertAll(storedColumns, added_);
        db_.updateAll(storedColumns, widened_);
    }

private:
    std::string definition(const ColumnInfo& column) const
    {
        return quotedName(column.name) + " " + dialect_.columnType(column);
    }

    void record(const TableInfo& table, const ColumnInfo& column)
    {
        added_.push_back({{}, table.name(), column.name, static_cast<int>(column.kind), column.width, column.places});
    }

    void planTable(const TableInfo& table)
    {
        // A table whose columns are on record was there once: making it afresh would hide the loss of its rows.
        if (const auto known = stored_.lower_bound({table.name(), ""});
            known != stored_.end() && known->second.table == table.name())
            throw storeError(Trouble::Damaged, db_.directory().string(), table.name());

        std::string sql = "CREATE TABLE " + quotedName(table.name()) + " (" + quotedName(idColumn().name) + " " +
                          dialect_.idType() + ", " + definition(versionColumn());
        for (const ColumnInfo& column : table.type().columns()) {
            sql += ", " + definition(column);
            record(table, column);
        }
        statements_.push_back({sql + ")"});
        const Parameter name{Kind::Text, 0, table.name()};
        statements_.push_back(
            {std::string("INSERT INTO ") + tallyTable + " (name) VALUES (" + dialect_.placeholder(1, name) + ")",
             {name}});
    }

    void planColumns(const TableInfo& table)
    {
        for (const ColumnInfo& column : table.type().columns()) {
            const auto stored = stored_.find({table.name(), column.name});
            const bool there = !present_ || present_->contains(column.name);
            if (stored != stored_.end() && there) {
                planWidening(stored->second, column);
            } else {
                statements_.push_back({"ALTER TABLE " + quotedName(table.name()) + " ADD " + definition(column)});
                if (stored == stored_.end())
                    record(table, column);
                gaps_.missingColumn = true;
            }
        }
    }

    void planWidening(StoredColumn stored, const ColumnInfo& wanted)
    {
        const ColumnInfo now = describe(stored);
        const std::optional<ColumnInfo> wide = widest(now, wanted);
        // With more places than this program knows of, it would misread every amount.
        if (!wide || wide->places != wanted.places || (wide->kind == Kind::Number && wide->width > maxDigits))
            throw storeError(Trouble::TooNew, db_.directory().string(), stored.table + "." + stored.name);
        if (wide->kind == now.kind && wide->width == now.width && wide->places == now.places)
            return;
        if (std::string sql = dialect_.widening(stored.table, now, *wide); !sql.empty())
            statements_.push_back({std::move(sql)});
        stored.kind = static_cast<int>(wide->kind);
        stored.width = wide->width;
        stored.places = wide->places;
        widened_.push_back(std::move(stored));
        gaps_.narrowColumn = true;
    }

    /// An index is named after its keys, so one with other keys is simply another index.
    void planIndex(const TableInfo& table, const Index& index)
    {
        SqlWriter writer(dialect_, table);
        std::vector<std::string> keys;
        for (const Term& key : index)
            keys.push_back(writer.term(key).text);
        const std::string list = joined(keys, ", ");
        const std::string name =
            table.name().substr(0, tableNameInIndexName) + "_by_" + std::to_string(fingerprint(table.name() + list));
        if (objects_.insert(name).second) {
            gaps_.missingIndex = true;
            statements_.push_back({"CREATE INDEX " + quotedName(name) + " ON " + quotedName(table.name()) + " (" +
                                   list + dialect_.indexTail() + ")"});
        }
    }

    const Database& db_;
    Connection& connection_;
    const Dialect& dialect_;
    std::set<std::string> objects_;
    std::map<std::pair<std::string, std::string>, StoredColumn> stored_;
    const std::set<std::string>* present_;
    TableGaps gaps_;

    std::vector<Statement> statements_;
    std::vector<StoredColumn> added_;
    std::vector<StoredColumn> widened_;
};

} // namespace

bool hasCatalog(Connection& connection)
{
    return objectNames(connection).contains(versionTable);
}

void createCatalog(const Database& db)
{
    Connection& connection = *db.handle().connection;
    const Dialect& dialect = connection.dialect();
    const std::string whole = dialect.columnType({.kind = Kind::Integer});
    for (const std::string& sql : dialect.preparations())
        connection.execute({sql});
    connection.execute({std::string("CREATE TABLE ") + versionTable + " (version " + whole + ")"});
    connection.execute({std::string("INSERT INTO ") + versionTable + " VALUES (0)"});
    connection.execute({std::string("CREATE TABLE ") + tallyTable + " (name " + dialect.columnType({}) +
                        " PRIMARY KEY, last_id " + whole + ", changes " + whole + ")"});
    Upgrade(db, {&storedColumns, &storedSettings, &counters}).apply();
}

std::optional<std::int64_t> recordedLockFile(Connection& connection)
{
    if (!objectNames(connection).contains(lockFileTable))
        return std::nullopt;
    const std::vector<std::int64_t> found =
        connection.readWholes({std::string("SELECT identity FROM ") + lockFileTable});
    if (found.size() > 1)
        throw storeError(Trouble::Damaged, connection.directory().string());
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void recordLockFile(Connection& connection, std::int64_t identity)
{
    if (!objectNames(connection).contains(lockFileTable))
        connection.execute({std::string("CREATE TABLE ") + lockFileTable + " (identity " +
                            connection.dialect().columnType({.kind = Kind::Integer}) + ")"});
    connection.execute({std::string("DELETE FROM ") + lockFileTable});
    connection.execute({std::string("INSERT INTO ") + lockFileTable + " VALUES (" + std::to_string(identity) + ")"});
}

bool lockFileUnrecorded(Connection& connection)
{
    return connection.lockSpace().file() && !recordedLockFile(connection);
}

TableGaps tableGaps(const Database& db, const TableInfo& table, const std::set<std::string>& columns, bool fill)
{
    Upgrade upgrade(db, {&table}, &columns);
    if (fill)
        upgrade.apply();
    return upgrade.gaps();
}

std::map<std::string, std::vector<ColumnInfo>> storedTables(const Database& db)
{
    std::map<std::string, std::vector<ColumnInfo>> tables;
    db.from(storedColumns).each([&](const StoredColumn& row) { tables[row.table].push_back(describe(row)); });
    return tables;
}

} // namespace store

bool Database::needsUpgrade() const
{
    bool needed = false;
    reading([&] {
        needed = handle_->connection->checkedVersion() < schema().version ||
                 store::Upgrade(*this, schema().tables).isNeeded() || store::lockFileUnrecorded(*handle_->connection);
    });
    return needed;
}

bool Database::createTable(const TableInfo& table) const
{
    bool made = false;
    transaction([&] {
        if (store::objectNames(*handle_->connection).contains(table.name()))
            return;
        store::Upgrade(*this, {&table}).apply();
        made = true;
    });
    return made;
}

void Database::upgrade() const
{
    transaction([&] {
        // First, since every write asks the lock file who holds what.
        store::Connection& connection = *handle_->connection;
        if (store::lockFileUnrecorded(connection))
            store::recordLockFile(connection, store::claimLockFile(*connection.lockSpace().file()));
        store::Upgrade(*this, schema().tables).apply();
        handle_->connection->execute(
            {std::string("UPDATE ") + store::versionTable + " SET version = " + std::to_string(schema().version)});
    });
}

} // namespace talvs
