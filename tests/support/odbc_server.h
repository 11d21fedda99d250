#pragma once

#include "platform/store/odbc.h"

#include <filesystem>

namespace talvs {

/// An empty database on a PostgreSQL server, reached through the driver manager and its PostgreSQL driver
/// under data-source names that a file of its own defines. The server is the tests' own when TALVS_TEST_POSTGRES
/// names one; otherwise a throwaway cluster is started for the test program, as scripts/with-postgres does.
class OdbcDatabase {
public:
    OdbcDatabase();
    OdbcDatabase(const OdbcDatabase&) = delete;

    /// Its definition holds the log-in name.
    static constexpr const char* dataSource = "talvs_test";
    /// The same database, whose definition has no log-in name, so that one must be typed.
    static constexpr const char* anonymous = "talvs_test_anonymous";
    /// A database that the server does not have.
    static constexpr const char* missing = "talvs_test_missing";

    /// The log-in name that the server takes.
    std::string user() const;
    odbc::Connection connect() const;
};

} // namespace talvs
