/*
 * Wraps one libpq connection and turns its failures into StoreErrors. Statements with parameters
 * go through send() and finish(), which reads the connection empty so that the next command can
 * start; those without go through PQexec(), which does so itself. checked() then passes a good
 * result on or throws. Commands that must not fail their caller collect in postponed_ and run once
 * the connection is idle or in a healthy transaction, which finish() and rollback() look for.
 */
#include "platform/store/drivers/postgres_session.h"

#include "platform/store/data_files.h"

#include <map>

namespace talvs::store {
namespace {

constexpr int binaryFormat = 1;

/// Names the server and the database for a message, which the connection string as a whole never goes into.
std::string placeOf(const std::string& connection)
{
    // The string is parsed here just for the message and the password check. This runs before the
    // constructor connects, so a file with a password in it is refused without contacting the
    // server. "host=db1 dbname=store" gives "the server db1 (store)".
    const std::unique_ptr<PQconninfoOption, PostgresSession::Closer> options(
        PQconninfoParse(connection.c_str(), nullptr));
    if (!options)
        throw storeError(Trouble::BadConnectionFile, connectionFile);
    std::map<std::string, std::string> given;
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
        if (option->val)
            given[option->keyword] = option->val;
    }
    if (given.contains("password") || given.contains("sslpassword"))
        throw storeError(Trouble::PasswordInFile, connectionFile);
    return (given.contains("host") ? "the server " + given["host"] : "the PostgreSQL server") +
           (given.contains("dbname") ? " (" + given["dbname"] + ")" : "");
}

Trouble troubleOf(std::string_view state)
{
    // Entries match as prefixes of the five-character SQLSTATE: "08" covers 08006 and 57P01 falls
    // under "57P". No entry is a prefix of another, so their order does not matter.
    static constexpr std::pair<std::string_view, Trouble> known[] = {
        {"08", Trouble::Disconnected}, {"57P", Trouble::Disconnected}, {"22003", Trouble::Overflow},
        {"25006", Trouble::ReadOnly},  {"42501", Trouble::ReadOnly},   {"42P01", Trouble::Outdated},
        {"42703", Trouble::Outdated},  {"53100", Trouble::Full},       {"55P03", Trouble::Busy},
        {"40P01", Trouble::Busy},      {"58030", Trouble::Disk},       {"58P01", Trouble::Damaged},
        {"XX001", Trouble::Damaged},   {"XX002", Trouble::Damaged},
    };
    const auto found = std::ranges::find_if(known, [&](const auto& entry) { return state.starts_with(entry.first); });
    return found == std::end(known) ? Trouble::Unexpected : found->second;
}

} // namespace

PostgresSession::PostgresSession(const std::string& connection) : place_(placeOf(connection))
{
    // What comes before "dbname" is a default that the connection string can change; what comes after it is not.
    const char* const keywords[] = {"connect_timeout", "keepalives_idle", "application_name",
                                    "dbname",          "client_encoding", nullptr};
    const char* const values[] = {"10", "30", "talvs", connection.c_str(), "UTF8", nullptr};
    // The final 1 makes libpq expand "dbname" as a whole connection string instead of taking it
    // for a database's name.
    connection_.reset(PQconnectdbParams(keywords, values, 1));
    if (PQstatus(connection_.get()) != CONNECTION_OK) {
        const std::string_view reason = PQerrorMessage(connection_.get());
        // Keeps the first line of libpq's message; without a line break find() gives npos and
        // substr() keeps it all.
        throw error(Trouble::Unreachable, std::string(reason.substr(0, reason.find('\n'))));
    }
    // libpq prints the server's notices on stderr unless it is given a processor, so this one
    // drops them.
    PQsetNoticeProcessor(
        connection_.get(), [](void*, const char*) {}, nullptr);
}

PostgresSession::Result PostgresSession::run(const std::string& sql)
{
    // PQexec() accepts several commands separated by semicolons, stops at the first that fails,
    // and returns the last result.
    return checked(Result(PQexec(connection_.get(), sql.c_str())));
}

bool PostgresSession::runUnlessLocked(const std::string& sql)
{
    Result result(PQexec(connection_.get(), sql.c_str()));
    const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
    // A lock timeout has this state and is an answer here; any other failure still throws through
    // checked().
    if (state && std::string_view(state) == "55P03")
        return false;
    checked(std::move(result));
    return true;
}

PostgresSession::Result PostgresSession::run(const std::string& sql, const std::vector<wire::Packed>& parameters)
{
    send(sql, parameters);
    return checked(finish());
}

void PostgresSession::stream(const std::string& sql, const std::vector<wire::Packed>& parameters,
                             const std::function<void(const PGresult*)>& visit)
{
    send(sql, parameters);
    // Single-row mode has to be set right after sending and before the first PQgetResult(). Each
    // row then comes as a result of its own, and the loop ends at a result without rows that tells
    // success or failure. `visit` may thus have seen rows of a query that fails later.
    PQsetSingleRowMode(connection_.get());
    Result result(PQgetResult(connection_.get()));
    try {
        for (; PQresultStatus(result.get()) == PGRES_SINGLE_TUPLE; result.reset(PQgetResult(connection_.get())))
            visit(result.get());
    } catch (...) {
        // Reads the remaining rows away; otherwise the connection would stay busy and refuse the
        // next statement.
        finish();
        throw;
    }
    // Comes before checked(), which may throw and would leave the connection unread.
    finish();
    checked(std::move(result));
}

void PostgresSession::copyIn(const std::string& sql,
                             const std::function<void(const std::function<void(const std::string&)>&)>& produce)
{
    run(sql);
    try {
        // A failure to send shows in the result.
        produce([&](const std::string& data) {
            PQputCopyData(connection_.get(), data.data(), static_cast<int>(data.size()));
        });
    } catch (...) {
        // A message here makes the server fail the COPY, so none of its rows are kept. finish()
        // takes that expected error away and the caller gets the exception from `produce`.
        PQputCopyEnd(connection_.get(), "given up");
        finish();
        throw;
    }
    PQputCopyEnd(connection_.get(), nullptr);
    checked(finish());
}

void PostgresSession::runWhenPossible(const std::string& sql) noexcept
{
    // The semicolon lets several commands wait in one string. Their results are discarded, so a
    // failure goes unnoticed.
    postponed_ += sql + ";";
    runPostponed();
}

void PostgresSession::rollback() noexcept
{
    // Outside a transaction ROLLBACK merely draws a warning. After a failed one it makes the
    // connection idle again, so what was postponed can run.
    PQclear(PQexec(connection_.get(), "ROLLBACK"));
    runPostponed();
}

std::string PostgresSession::reported(const char* name) const
{
    const char* value = PQparameterStatus(connection_.get(), name);
    return value ? value : "";
}

StoreError PostgresSession::error(Trouble trouble, const std::string& detail) const
{
    return storeError(trouble, place_, detail);
}

void PostgresSession::send(const std::string& sql, const std::vector<wire::Packed>& parameters)
{
    // These arrays point into `parameters`, which has to outlive the call below. Binary values
    // need their sizes, as they may contain zero bytes.
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> sizes;
    for (const auto& [type, bytes] : parameters) {
        types.push_back(type);
        values.push_back(bytes.data());
        sizes.push_back(static_cast<int>(bytes.size()));
    }
    const std::vector<int> formats(parameters.size(), binaryFormat);
    // Unlike PQexec(), this accepts a single command. If nothing could be sent there is no result,
    // and checked(nullptr) throws, since libpq reports a null result as a fatal error.
    if (!PQsendQueryParams(connection_.get(), sql.c_str(), static_cast<int>(parameters.size()), types.data(),
                           values.data(), sizes.data(), formats.data(), binaryFormat))
        checked(nullptr);
}

PostgresSession::Result PostgresSession::finish() noexcept
{
    Result first(PQgetResult(connection_.get()));
    // libpq marks the end of a command with a null result, which has to be read before another can
    // be sent. The loop also stops when the connection is lost.
    while (PQstatus(connection_.get()) == CONNECTION_OK && Result(PQgetResult(connection_.get()))) {
    }
    runPostponed();
    return first;
}

PostgresSession::Result PostgresSession::checked(Result result) const
{
    const ExecStatusType status = PQresultStatus(result.get());
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_COPY_IN)
        return result;
    const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
    // Without an SQLSTATE the failure arose in libpq rather than on the server, so the
    // connection's status decides what to report.
    if (!state)
        throw error(PQstatus(connection_.get()) == CONNECTION_OK ? Trouble::Unexpected : Trouble::Disconnected);
    throw error(troubleOf(state), std::string("PostgreSQL error ") + state);
}

void PostgresSession::runPostponed() noexcept
{
    const PGTransactionStatusType status = PQtransactionStatus(connection_.get());
    // During a stream or COPY the status is active, and in a failed transaction the server would
    // refuse the commands, so they stay queued. exchange() empties the queue first, so they are
    // sent just once even if they fail.
    if (!postponed_.empty() && (status == PQTRANS_IDLE || status == PQTRANS_INTRANS))
        PQclear(PQexec(connection_.get(), std::exchange(postponed_, {}).c_str()));
}

} // namespace talvs::store
