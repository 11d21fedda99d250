#pragma once

#include "platform/store/query.h"
#include "support/temp_folder.h"

namespace talvs {

/// The PostgreSQL connection string in TALVS_TEST_POSTGRES; empty when the tests run on SQLite.
std::string testPostgres();

/// An empty database on the test server, or a copy of another, dropped afterwards.
class ServerDatabase {
public:
    explicit ServerDatabase(const std::string& pattern = "template0");
    ServerDatabase(const ServerDatabase&) = delete;
    ~ServerDatabase();

    const std::string& name() const { return name_; }
    std::string connection() const;

private:
    std::string name_;
};

/// A data directory with the empty tables of a schema, removed afterwards. It is on PostgreSQL when testPostgres()
/// says so.
class TestDirectory {
public:
    explicit TestDirectory(const Schema& schema);

    std::filesystem::path path() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::optional<ServerDatabase> server_;
};

/// A Database in a TestDirectory of its own:  TestDatabase db{agencySchema()};  db.insert(...);
class TestDatabase : private TestDirectory, public Database {
public:
    explicit TestDatabase(const Schema& schema);

    /// Another connection to the same data, as a second workstation has.
    Database connect() const { return open(directory(), schema()); }
};

/// Every row of every table, settings and counters included, a line each: what to compare before and after a failure.
std::string dump(const Database& db);

} // namespace talvs
