/*
 * Gives tests a database of their own, on SQLite or on the PostgreSQL server that the environment
 * names. On the server, the empty tables of a schema are built once into a pattern database, and
 * each TestDirectory gets a copy of it under a random name. The pattern's name comes from a
 * fingerprint of the schema, so a changed schema gets a new pattern. The pattern stays on the
 * server; the copies are dropped by ServerDatabase.
 */
#include "support/test_database.h"

#include "platform/core/secrets.h"
#include "platform/store/data_files.h"
#include "platform/store/drivers/driver.h"
#include "platform/store/fingerprint.h"
#include "platform/store/own_tables.h"
#include "platform/store/sql_writer.h"

#include <gtest/gtest.h>

namespace talvs {
namespace {

std::string connectionTo(const std::string& database)
{
    return testPostgres() + " dbname=" + database;
}

std::string copyStatement(const std::string& name, const std::string& pattern)
{
    // The names go in unquoted, so they must be plain lower-case identifiers. PostgreSQL refuses
    // the copy while another session is connected to the pattern.
    return "CREATE DATABASE " + name + " TEMPLATE " + pattern + " ENCODING 'UTF8' STRATEGY FILE_COPY";
}

// Whatever is left out here can change without a new pattern being made, and tests would then copy
// outdated tables.
std::string shapeOf(const Schema& schema, const store::Dialect& dialect)
{
    std::string shape = std::to_string(schema.version);
    for (const TableInfo* table : schema.tables) {
        shape += "\n" + table->name();
        for (const ColumnInfo& column : table->type().columns())
            shape += " " + column.name + dialect.columnType(column) + std::to_string(column.width);
        for (const Index& index : table->indexes()) {
            shape += ";";
            for (const Term& key : index)
                shape += store::SqlWriter(dialect, *table).term(key).text;
        }
    }
    return shape;
}

/// The server's database that has the schema's empty tables. The first test to need it makes it; the rest copy it.
std::string patternFor(const Schema& schema)
{
    const auto server = store::openPostgres(testPostgres());
    const std::string name = "talvs_pattern_" + std::to_string(store::fingerprint(shapeOf(schema, server->dialect())));
    // Taken before looking, so that of several test programs one builds the pattern and the others
    // wait, then find it. The lock belongs to the session and goes when server is closed on
    // return.
    server->execute({"SELECT pg_advisory_lock(hashtext('" + name + "'))"});
    if (server->execute({"SELECT 1 FROM pg_database WHERE datname = '" + name + "'"}) == 0) {
        // Built under a random name and copied when complete, so a failure halfway leaves no
        // half-made pattern under the final name.
        const ServerDatabase draft;
        const TempFolder folder;
        Database::create(folder.path(), schema, draft.connection());
        server->execute({copyStatement(name, draft.name())});
    }
    return name;
}

void appendRows(std::string& text, const Database& db, const TableInfo& table)
{
    AnyQuery(db, {.table = &table}).eachRecord([&](const Record& row) {
        text += table.name() + " " + std::to_string(row.rowId) + ":";
        for (const ColumnInfo& column : table.type().columns()) {
            // Blank columns are left out, so a row with nothing filled in shows just its table and
            // number.
            if (const Value value = column.get(row); value != column.blank())
                text += " " + column.name + "=" + value.display();
        }
        text += '\n';
    });
}

} // namespace

std::string testPostgres()
{
    const char* connection = std::getenv("TALVS_TEST_POSTGRES");
    return connection ? connection : "";
}

ServerDatabase::ServerDatabase(const std::string& pattern) : name_("talvs_test_" + randomHex(8))
{
    store::openPostgres(testPostgres())->execute({copyStatement(name_, pattern)});
}

ServerDatabase::~ServerDatabase()
{
    // An exception must not leave a destructor, so a failed drop is reported as a test failure
    // instead.
    try {
        store::openPostgres(testPostgres())->execute({"DROP DATABASE " + name_ + " WITH (FORCE)"});
    } catch (const StoreError& error) {
        ADD_FAILURE() << error.what();
    }
}

std::string ServerDatabase::connection() const
{
    return connectionTo(name_);
}

TestDirectory::TestDirectory(const Schema& schema)
{
    if (testPostgres().empty())
        Database::create(path(), schema);
    else
        store::writeConnectionFile(path(), server_.emplace(patternFor(schema)).connection());
}

// The directory is the first base: it exists before the database is opened and is removed after
// the database is closed.
TestDatabase::TestDatabase(const Schema& schema) : TestDirectory(schema), Database(open(path(), schema)) {}

std::string dump(const Database& db)
{
    std::string text;
    db.reading([&] {
        for (const TableInfo* table : db.schema().tables)
            appendRows(text, db, *table);
        appendRows(text, db, store::storedSettings);
        appendRows(text, db, store::counters);
    });
    return text;
}

} // namespace talvs
