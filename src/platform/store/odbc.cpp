/*
 * Runs SQL through an ODBC driver and sets up the data sources it connects by. A Connection owns
 * an environment and a connection handle, and each query or execute makes a short-lived Statement
 * that prepares, binds, runs and reads the outcome. check turns a failed call's diagnostics into
 * an OdbcError, and whenNotBusy catches that and repeats the whole step while isBusy holds and
 * time is left. open looks up a named source and may ask for a log-in, while connect takes a full
 * connection string, whose values connectionString can quote.
 */
#include "platform/store/odbc.h"

#include <odbcinst.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

namespace talvs::odbc {
namespace {

/// Overwrites a secret before its memory is given back.
void wipe(std::string& secret)
{
    // Writes through a volatile pointer have to be carried out; plain ones just before clear()
    // could be dropped as unused.
    volatile char* bytes = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i)
        bytes[i] = 0;
    secret.clear();
}

/// The driver's own words on what went wrong with the handle, with the number and state of its first diagnostic.
OdbcError diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    std::string text;
    std::int64_t number = 0;
    std::string firstState;
    // Diagnostic records count from 1, and the first that cannot be read ends the loop. They
    // belong to the handle's latest call, so another call on the handle before this point would
    // replace them.
    for (SQLSMALLINT record = 1;; ++record) {
        std::array<SQLCHAR, 6> state{};
        std::array<SQLCHAR, 1024> message{};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, record, state.data(), &native, message.data(),
                                         static_cast<SQLSMALLINT>(message.size()), &length)))
            break;
        if (record == 1) {
            number = native;
            firstState = reinterpret_cast<const char*>(state.data());
        }
        if (!text.empty())
            text += "\n";
        text += reinterpret_cast<const char*>(message.data());
    }
    return {text.empty() ? "The database server gave no reason." : text, number, firstState};
}

void check(SQLRETURN result, SQLSMALLINT type, SQLHANDLE handle)
{
    // SQL_NO_DATA passes because it is an outcome, not an error: an update that matches no row can
    // return it, and rows() ends on it.
    if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA)
        throw diagnostics(type, handle);
}

/// Whether the server refused only because another user holds what the statement needs, so that trying again later
/// may succeed: a time-out or a serialisation failure by the standard's states, or a driver's "locked" or "busy",
/// which the file-based drivers report under the general state.
bool isBusy(const OdbcError& failure)
{
    static const std::array<std::string_view, 5> waitStates{"HYT00", "HYT01", "S1T00", "40001", "40P01"};
    if (std::ranges::find(waitStates, failure.state()) != waitStates.end())
        return true;
    std::string message = failure.what();
    std::ranges::transform(message, message.begin(), [](unsigned char c) { return std::tolower(c); });
    return message.find("locked") != std::string::npos || message.find("busy") != std::string::npos;
}

/// Runs `attempt` until it succeeds, fails for another reason than a busy server, or `longest` has passed.
template <class Attempt>
auto whenNotBusy(std::chrono::milliseconds longest, const Attempt& attempt)
{
    constexpr std::chrono::milliseconds pause{100};
    const auto deadline = std::chrono::steady_clock::now() + longest;
    for (;;) {
        try {
            return attempt();
        } catch (const OdbcError& failure) {
            // Gives up when the next pause would end past the deadline. With 250 ms and quick
            // failures, attempts start at about 0, 100 and 200 ms; with 0 there is only one. The
            // attempt must be able to start over from nothing.
            if (!isBusy(failure) || std::chrono::steady_clock::now() + pause > deadline)
                throw;
        }
        std::this_thread::sleep_for(pause);
    }
}

/// ODBC forbids these in a data-source name.
bool isPlainName(const std::string& name)
{
    // Control characters are refused as well, among them NUL, which would end the name early where
    // it is passed as a C string.
    return !name.empty() && name.size() <= SQL_MAX_DSN_LENGTH && std::ranges::none_of(name, [](char c) {
        return std::string_view("[]{}(),;?*=!@\\").find(c) != std::string_view::npos ||
               static_cast<unsigned char>(c) < ' ';
    });
}

std::string profileValue(const std::string& dataSource, const char* key)
{
    // A missing value and an empty one both come back as empty text, and the callers treat both as
    // not set.
    std::array<char, 256> value{};
    const int length = SQLGetPrivateProfileString(dataSource.c_str(), key, "", value.data(),
                                                  static_cast<int>(value.size()), "odbc.ini");
    return length > 0 ? std::string(value.data()) : std::string();
}

/// A statement handle, freed when it goes.
class Statement {
public:
    explicit Statement(SQLHDBC connection)
    {
        // On failure there is no statement handle yet, so the connection is asked for the reason.
        odbc::check(SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle_), SQL_HANDLE_DBC, connection);
    }
    Statement(const Statement&) = delete;
    ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, handle_); }

    // Parameters are matched to the markers in the SQL by position, counted from 1.
    void run(const std::string& sql, const std::vector<Parameter>& parameters)
    {
        check(SQLPrepare(handle_, sqlText(sql), static_cast<SQLINTEGER>(sql.size())));
        // The bound buffers must stay where they are until the statement has run.
        values_.assign(parameters.size(), {});
        lengths_.assign(parameters.size(), 0);
        for (std::size_t i = 0; i < parameters.size(); ++i)
            bind(static_cast<SQLUSMALLINT>(i + 1), parameters[i], values_[i], lengths_[i]);
        check(SQLExecute(handle_));
    }

    std::vector<Row> rows()
    {
        SQLSMALLINT columns = 0;
        check(SQLNumResultCols(handle_, &columns));
        std::vector<Row> rows;
        // A statement without a result set has 0 columns and must not be fetched from, so it gives
        // no rows.
        while (columns > 0) {
            const SQLRETURN fetched = SQLFetch(handle_);
            if (fetched == SQL_NO_DATA)
                break;
            check(fetched);
            Row row;
            for (SQLUSMALLINT column = 1; column <= columns; ++column)
                row.push_back(cell(column));
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // For use after run(). ODBC lets a driver report -1 when it does not know the count.
    std::int64_t changed()
    {
        SQLLEN count = 0;
        check(SQLRowCount(handle_, &count));
        return count;
    }

private:
    struct Buffer {
        std::string text;
        std::int64_t number = 0;
        SQL_DATE_STRUCT date{};
    };

    static SQLCHAR* sqlText(const std::string& text)
    {
        // ODBC declares its input text without const but only reads it.
        return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str()));
    }

    void check(SQLRETURN result) const { odbc::check(result, SQL_HANDLE_STMT, handle_); }

    // Hands the driver the addresses of the buffer and the length, which it reads only at
    // SQLExecute. A null goes out as a text of size 1 with SQL_NULL_DATA, and an empty Date as a
    // null of the date type.
    void bind(SQLUSMALLINT position, const Parameter& parameter, Buffer& buffer, SQLLEN& length)
    {
        SQLSMALLINT cType = SQL_C_CHAR;
        SQLSMALLINT sqlType = SQL_VARCHAR;
        SQLULEN size = 1;
        SQLPOINTER value = nullptr;
        if (std::holds_alternative<std::nullptr_t>(parameter)) {
            length = SQL_NULL_DATA;
        } else if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
            buffer.number = *number;
            cType = SQL_C_SBIGINT;
            sqlType = SQL_BIGINT;
            // The largest signed 64-bit number has 19 digits.
            size = 19;
            value = &buffer.number;
            length = 0;
        } else if (const auto* text = std::get_if<std::string>(&parameter)) {
            buffer.text = *text;
            // An empty text still declares a size of 1, as some drivers refuse 0. Its length of 0,
            // unlike SQL_NULL_DATA, keeps it apart from a null.
            size = std::max<SQLULEN>(1, buffer.text.size());
            value = buffer.text.data();
            length = static_cast<SQLLEN>(buffer.text.size());
        } else {
            const Date date = std::get<Date>(parameter);
            if (date.empty()) {
                length = SQL_NULL_DATA;
            } else {
                buffer.date = {static_cast<SQLSMALLINT>(date.year()), static_cast<SQLUSMALLINT>(date.month()),
                               static_cast<SQLUSMALLINT>(date.day())};
                value = &buffer.date;
                length = sizeof buffer.date;
            }
            cType = SQL_C_TYPE_DATE;
            sqlType = SQL_TYPE_DATE;
            size = 10;
        }
        check(SQLBindParameter(handle_, position, SQL_PARAM_INPUT, cType, sqlType, size, 0, value, 0, &length));
    }

    Cell cell(SQLUSMALLINT column) const
    {
        std::string text;
        std::array<char, 512> chunk{};
        for (;;) {
            SQLLEN length = 0;
            // Each call continues where the last one stopped. For 1000 bytes, the first reports
            // 1000 and gives 511 and a NUL; the second reports the 489 left and ends the loop.
            const SQLRETURN result = SQLGetData(handle_, column, SQL_C_CHAR, chunk.data(), chunk.size(), &length);
            if (result == SQL_NO_DATA)
                break;
            check(result);
            if (length == SQL_NULL_DATA)
                return std::nullopt;
            // A value longer than the chunk comes in pieces, each but the last filling it to its terminator.
            const bool more = length == SQL_NO_TOTAL || length >= static_cast<SQLLEN>(chunk.size());
            text += more ? std::string(chunk.data(), chunk.size() - 1) : std::string(chunk.data(), length);
            if (!more)
                break;
        }
        return text;
    }

    SQLHSTMT handle_ = SQL_NULL_HSTMT;
    std::vector<Buffer> values_;
    std::vector<SQLLEN> lengths_;
};

} // namespace

struct Connection::Handles {
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    bool connected = false;
    std::chrono::milliseconds busyWait = Connection::busyWait;

    /// The environment and an unconnected handle.
    static std::unique_ptr<Handles> allocate()
    {
        auto handles = std::make_unique<Handles>();
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handles->environment)))
            throw OdbcError("The ODBC driver manager cannot be started.");
        // ODBC wants the version declared before a connection handle is allocated from the
        // environment.
        check(SQLSetEnvAttr(handles->environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
              SQL_HANDLE_ENV, handles->environment);
        check(SQLAllocHandle(SQL_HANDLE_DBC, handles->environment, &handles->connection), SQL_HANDLE_ENV,
              handles->environment);
        return handles;
    }

    // ODBC frees a connection handle only once it is disconnected, and an environment only once
    // its connections are freed, so the order matters. The tests also let go of a half-built
    // object when allocate() throws.
    ~Handles()
    {
        if (connected)
            SQLDisconnect(connection);
        if (connection != SQL_NULL_HDBC)
            SQLFreeHandle(SQL_HANDLE_DBC, connection);
        if (environment != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, environment);
    }
};

bool definesUser(const std::string& dataSource)
{
    // Drivers differ in what they call this key, and one that is set is enough. open() then passes
    // no log-in and leaves it to the definition.
    return std::ranges::any_of(std::array{"UID", "Username", "User", "UserName"},
                               [&](const char* key) { return !profileValue(dataSource, key).empty(); });
}

Connection Connection::open(const std::string& dataSource, const AskCredentials& ask)
{
    if (!isPlainName(dataSource))
        throw Refusal("\"" + dataSource + "\" is not the name of a data source.");
    // Checked before the log-in is asked for, so nobody types a password for a source that is not
    // defined.
    if (profileValue(dataSource, "Driver").empty())
        throw OdbcError("The ODBC driver manager defines no data source " + dataSource + ".");
    auto handles = Handles::allocate();

    // The log-in goes as its own arguments, never into a connection string where it could change the meaning.
    const auto text = [](const std::string& value) {
        return reinterpret_cast<SQLCHAR*>(const_cast<char*>(value.c_str()));
    };
    SQLRETURN result = SQL_ERROR;
    if (definesUser(dataSource)) {
        result = SQLConnect(handles->connection, text(dataSource), SQL_NTS, nullptr, 0, nullptr, 0);
    } else {
        std::optional<Credentials> typed = ask ? ask(dataSource) : std::nullopt;
        if (!typed)
            throw OdbcError("No log-in name was given for " + dataSource + ".");
        result = SQLConnect(handles->connection, text(dataSource), SQL_NTS, text(typed->user), SQL_NTS,
                            text(typed->password), SQL_NTS);
        // Wiped before check() can throw, so the password is cleared whether or not the log-in
        // worked.
        wipe(typed->password);
    }
    check(result, SQL_HANDLE_DBC, handles->connection);
    // Set only after success, because ~Handles disconnects when it is true.
    handles->connected = true;
    return Connection(std::move(handles));
}

Connection Connection::connect(const std::string& connectionString)
{
    if (connectionString.find('\0') != std::string::npos)
        throw Refusal("The connection string holds a NUL.");
    auto handles = Handles::allocate();
    std::array<SQLCHAR, 1024> completed{};
    SQLSMALLINT length = 0;
    // With no window and SQL_DRIVER_NOPROMPT, a string that lacks something makes the driver fail
    // instead of opening a dialog.
    check(SQLDriverConnect(handles->connection, nullptr,
                           reinterpret_cast<SQLCHAR*>(const_cast<char*>(connectionString.c_str())),
                           static_cast<SQLSMALLINT>(connectionString.size()), completed.data(),
                           static_cast<SQLSMALLINT>(completed.size()), &length, SQL_DRIVER_NOPROMPT),
          SQL_HANDLE_DBC, handles->connection);
    handles->connected = true;
    return Connection(std::move(handles));
}

void Connection::awaitBusy(std::chrono::milliseconds longest)
{
    // Holds for later calls of query, execute and transaction; 0 gives each step a single attempt.
    handles_->busyWait = longest;
}

Connection::Connection(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}
// Defaulted here, where Handles is complete, as its unique_ptr needs in order to destroy it. A
// moved-from Connection has no handles and can only be assigned to or destroyed.
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

std::vector<Row> Connection::query(const std::string& sql, const std::vector<Parameter>& parameters) const
{
    // Each attempt prepares a new statement and collects its rows anew, so none are kept from a
    // fetch that failed halfway.
    return whenNotBusy(handles_->busyWait, [&] {
        Statement statement(handles_->connection);
        statement.run(sql, parameters);
        return statement.rows();
    });
}

std::int64_t Connection::execute(const std::string& sql, const std::vector<Parameter>& parameters) const
{
    return whenNotBusy(handles_->busyWait, [&] {
        Statement statement(handles_->connection);
        statement.run(sql, parameters);
        return statement.changed();
    });
}

// Turns autocommit off while the writes run, and they must go through this same connection. The
// callback is called once; only single statements and the commit are tried again. Calls must not
// be nested, since the inner one would commit the outer one's work and switch autocommit back on.
void Connection::transaction(const std::function<void()>& writes) const
{
    const SQLHDBC connection = handles_->connection;
    const auto autocommit = [connection](SQLULEN on) {
        check(SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(on), 0), SQL_HANDLE_DBC,
              connection);
    };
    autocommit(SQL_AUTOCOMMIT_OFF);
    try {
        writes();
        whenNotBusy(handles_->busyWait,
                    [&] { check(SQLEndTran(SQL_HANDLE_DBC, connection, SQL_COMMIT), SQL_HANDLE_DBC, connection); });
    } catch (...) {
        // The rollback comes first, because ODBC commits an open transaction when autocommit is
        // switched on. Its result is ignored so that it does not hide the first error.
        SQLEndTran(SQL_HANDLE_DBC, connection, SQL_ROLLBACK);
        autocommit(SQL_AUTOCOMMIT_ON);
        throw;
    }
    autocommit(SQL_AUTOCOMMIT_ON);
}

} // namespace talvs::odbc

namespace talvs::odbc {

bool registerUserDataSource(const std::string& dataSource, const std::string& driver,
                            const std::vector<Attribute>& attributes)
{
    if (!isPlainName(dataSource))
        throw Refusal("\"" + dataSource + "\" is not the name of a data source.");
    const auto unsafe = [](std::string_view text) { return text.find('\0') != std::string_view::npos; };
    if (unsafe(driver))
        throw Refusal("The ODBC driver's name holds a NUL.");
    // The set-up routine takes "keyword=value" strings, each ended by a NUL and the list by a second one.
    std::string list = "DSN=" + dataSource;
    list.push_back('\0');
    for (const auto& [keyword, value] : attributes) {
        // An equals sign in a keyword would move the point where its value starts.
        if (keyword.empty() || keyword.find('=') != std::string::npos || unsafe(keyword) || unsafe(value))
            throw Refusal("The data source's setting " + keyword + " cannot be written.");
        list += keyword + "=" + value;
        list.push_back('\0');
    }
    list.push_back('\0');
    if (SQLConfigDataSource(nullptr, ODBC_ADD_DSN, driver.c_str(), list.c_str()))
        return true;
    // A driver without a set-up routine of its own: the definition is written as that routine would write it, once
    // the driver is known to be installed.
    std::array<char, 8192> drivers{};
    WORD used = 0;
    // One byte fewer is offered than the array has, so the list still ends in a zero when it fills
    // the buffer. The loop below stops at the first empty name.
    if (!SQLGetInstalledDrivers(drivers.data(), static_cast<WORD>(drivers.size() - 1), &used))
        return false;
    bool installed = false;
    for (const char* name = drivers.data(); *name; name += std::strlen(name) + 1)
        installed = installed || driver == name;
    if (!installed || !SQLSetConfigMode(ODBC_USER_DSN))
        return false;
    bool written = SQLWriteDSNToIni(dataSource.c_str(), driver.c_str());
    for (const auto& [keyword, value] : attributes)
        written =
            written && SQLWritePrivateProfileString(dataSource.c_str(), keyword.c_str(), value.c_str(), "odbc.ini");
    // The mode applies to the whole process, so it is put back for later look-ups to see both user
    // and system sources.
    SQLSetConfigMode(ODBC_BOTH_DSN);
    return written;
}

std::string connectionString(const std::vector<Attribute>& attributes)
{
    std::string text;
    for (const auto& [keyword, value] : attributes) {
        // The explicit length of 3 makes the NUL count as one of the characters looked for.
        if (value.find_first_of(std::string_view("{}\0", 3)) != std::string::npos)
            throw Refusal("The value of " + keyword +
                              " holds a brace or a NUL, which a connection cannot take: " + value,
                          "Error");
        // The braces make separators literal: the value a;b for the keyword PWD gives PWD={a;b};
        // and the inner semicolon ends nothing.
        text += keyword + "={" + value + "};";
    }
    return text;
}

} // namespace talvs::odbc
