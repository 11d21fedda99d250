/*
 * Keeps an SQLite file in a temporary folder and points the ODBC driver manager at it through
 * environment variables. The first call of definitions() makes the folder and the definitions;
 * each CallServiceProduct then deletes the database file and creates its tables again. Statements
 * and queries open a connection of their own and close it before returning. Only hold() keeps one
 * open, in holder(), which all objects share, until release() rolls it back.
 */
#include "support/call_service_product.h"

#include "platform/core/files.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

namespace talvs {
namespace {

// SQLite does not enforce these types. DATE, TIMESTAMP and BOOLEAN get numeric affinity, so the
// text 2026-03-11 stays text, while a TEXT column keeps the leading zero of 0123. The
// AUTOINCREMENT ids start from 1 in each new file.
constexpr const char* tables = R"(
CREATE TABLE callservice (id INTEGER, firstname TEXT, lastname TEXT, ssn TEXT, areacode TEXT, phone TEXT,
    payrate NUMERIC, available BOOLEAN, failreason TEXT, lastcalled TIMESTAMP, failed BOOLEAN, qtime TIMESTAMP,
    availability DATE);
CREATE TABLE callservicepersonel (name TEXT, id INTEGER, ssn TEXT, joborder INTEGER, payrate NUMERIC, areacode TEXT,
    phone TEXT);
CREATE TABLE callserviceclient (clientid INTEGER, clientname TEXT);
CREATE TABLE staffclientpoc (contactid INTEGER PRIMARY KEY AUTOINCREMENT, clientid INTEGER, reporttoname TEXT,
    reporttophone TEXT, reporttofax TEXT, reporttoemail TEXT, reporttoaddress TEXT, reporttosuite TEXT,
    reporttocity TEXT, reporttostate TEXT, reporttozip TEXT);
CREATE TABLE callserviceskills (skill INTEGER, name TEXT);
CREATE TABLE callservicejob (joborderid INTEGER PRIMARY KEY AUTOINCREMENT, clientid INTEGER, creationdate DATE,
    startdate DATE, jobordernumber TEXT, description TEXT, contactid INTEGER, permanent BOOLEAN, billrate NUMERIC,
    positions INTEGER);
CREATE TABLE staffjoborderskills (joborderid INTEGER, skillcode INTEGER);
)";

/// The definitions go in files of the program's own, which the driver manager reads in place of the user's and the
/// system's. The folder lasts as long as the program.
struct Definitions {
    Definitions()
    {
        std::filesystem::create_directories(folder);
        // The section name must match the Driver entry in odbc.ini below, which is how the data
        // source finds its library.
        writeFile(folder / "odbcinst.ini", "[SQLite3 Test]\nDriver=libsqlite3odbc.so\n");
        // A short driver time-out, so that a locked file comes back busy and the program's own waiting is tried.
        writeFile(folder / "odbc.ini", "[Callservice Database]\nDriver=SQLite3 Test\nDatabase=" +
                                           (folder / "callservice.db").string() + "\nTimeout=100\n");
        // ODBCSYSINI names the folder that holds odbcinst.ini, ODBCINI the file itself. The 1
        // overwrites values already in the environment. Both must be set before the driver manager
        // first looks for the data source.
        setenv("ODBCSYSINI", folder.c_str(), 1);
        setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
    }
    // Runs when the program exits normally. A ChildProcess ends by _exit, which skips static
    // destructors, so it leaves its parent's folder in place.
    ~Definitions() { std::filesystem::remove_all(folder); }

    // The process id keeps test programs that run at the same time apart: process 4242 uses
    // talvs-callservice-4242.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("talvs-callservice-" + std::to_string(getpid()));
};

const Definitions& definitions()
{
    static const Definitions made;
    return made;
}

// Owns one connection. Copying is deleted because two owners would close the same handle twice.
class File {
public:
    File()
    {
        if (sqlite3_open(CallServiceProduct::file().c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("the calling product's file cannot be opened");
        // Waits up to five seconds for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db_, 5000);
    }
    ~File() { sqlite3_close(db_); }
    File(const File&) = delete;

    void execute(const std::string& sql) const
    {
        char* message = nullptr;
        // Runs several statements in one call and stops at the first that fails; those before it
        // stay in effect unless the SQL opened a transaction.
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            // Copied before the message is freed, which must be done by sqlite3_free since SQLite
            // allocated it.
            const std::string reason = message ? message : "unknown";
            sqlite3_free(message);
            throw std::runtime_error(reason + ": " + sql);
        }
    }

    sqlite3* db_ = nullptr;
};

/// The connection that holds the lock, while one does.
File*& holder()
{
    static File* held = nullptr;
    return held;
}

} // namespace

CallServiceProduct::CallServiceProduct()
{
    definitions();
    // Does nothing when there is no file yet, as for the first object.
    std::filesystem::remove(file());
    File().execute(tables);
}

std::filesystem::path CallServiceProduct::file()
{
    return definitions().folder / "callservice.db";
}

void CallServiceProduct::execute(const std::string& sql) const
{
    File().execute(sql);
}

std::vector<std::vector<std::optional<std::string>>> CallServiceProduct::rows(const std::string& sql) const
{
    const File file;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(file.db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(file.db_)) + ": " + sql);
    std::vector<std::vector<std::optional<std::string>>> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = sqlite3_column_text(statement, column);
            // The text is copied because SQLite's pointer lasts only until the next step. A null
            // pointer means NULL, so an empty string stays distinct from it.
            row.push_back(text ? std::optional<std::string>(reinterpret_cast<const char*>(text)) : std::nullopt);
        }
    }
    // Must come before `file` is destroyed: sqlite3_close refuses a connection that still has an
    // unfinalized statement.
    sqlite3_finalize(statement);
    return rows;
}

std::vector<std::string> CallServiceProduct::lines(const std::string& sql) const
{
    std::vector<std::string> lines;
    for (const auto& row : rows(sql)) {
        std::string line;
        // A row of 7, NULL and ANN gives 7|NULL|ANN. A stored text "NULL" reads the same as a real
        // NULL here; rows() tells them apart.
        for (std::size_t i = 0; i < row.size(); ++i)
            line += (i ? "|" : "") + row[i].value_or("NULL");
        lines.push_back(line);
    }
    return lines;
}

void CallServiceProduct::hold() const
{
    // Lets go of a lock already held, which the new connection would otherwise wait for in vain.
    release();
    holder() = new File;
    // Takes the lock at once, where a plain BEGIN would put it off until a statement needs it.
    holder()->execute("BEGIN EXCLUSIVE");
}

void CallServiceProduct::release() const
{
    if (holder()) {
        holder()->execute("ROLLBACK");
        delete holder();
        // Cleared through the reference, so that a second release() does nothing.
        holder() = nullptr;
    }
}

} // namespace talvs
