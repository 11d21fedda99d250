#pragma once

#include "platform/core/date.h"
#include "platform/core/error.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A small client of a database server that is reached through an ODBC driver manager. It runs plain SQL with every
// value bound, and knows nothing of the tables that it reads.
namespace talvs::odbc {

/// The server refused the connection or a statement. The message is the driver's, and never holds a password.
class OdbcError : public Error {
public:
    using Error::Error;
    /// With the driver's own number for the error and the five-character state of the ODBC standard.
    OdbcError(const std::string& message, std::int64_t number, std::string state)
        : Error(message), number_(number), state_(std::move(state))
    {
    }

    /// The driver's number of its first diagnostic; 0 when it gave none.
    std::int64_t number() const { return number_; }
    /// "HY000" and the like; empty when the driver gave none.
    const std::string& state() const { return state_; }

private:
    std::int64_t number_ = 0;
    std::string state_;
};

/// A log-in name and password that the user typed for one connection.
struct Credentials {
    std::string user;
    std::string password;
};
/// Asks for them when the data source's definition has none; nothing when the user declines.
using AskCredentials = std::function<std::optional<Credentials>(const std::string& dataSource)>;

/// A bound value. A date goes as a date, so that the server's own format does not matter.
using Parameter = std::variant<std::nullptr_t, std::int64_t, std::string, Date>;
/// A fetched value as text, dates as yyyy-mm-dd; nothing for a value that the server holds as absent.
using Cell = std::optional<std::string>;
using Row = std::vector<Cell>;

/// One connection, closed when the object goes.
class Connection {
public:
    /// Connects to the data source that the driver manager defines under the name. The log-in name and password come
    /// from that definition; when it has no log-in name they are asked, used for this connection and forgotten.
    /// Throws OdbcError, and Refusal for a name that is not a plain data-source name.
    static Connection open(const std::string& dataSource, const AskCredentials& ask);
    /// Connects with a whole connection string ("DSN=...;UID=...;"), which comes from the program's settings, never
    /// from what a user typed into a screen; the driver asks nothing. Throws OdbcError.
    static Connection connect(const std::string& connectionString);

    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    ~Connection();

    /// The rows of a statement whose values stand as question marks.
    std::vector<Row> query(const std::string& sql, const std::vector<Parameter>& parameters = {}) const;
    /// Runs a statement; the number of rows that it changed.
    std::int64_t execute(const std::string& sql, const std::vector<Parameter>& parameters = {}) const;
    /// Commits what `writes` does, or rolls it all back when it throws.
    void transaction(const std::function<void()>& writes) const;

    /// A statement or commit that finds the server busy (a table or the file locked by another user, a time-out) is
    /// tried again until this much time has passed since its first try, and then fails. 30 seconds at first.
    void awaitBusy(std::chrono::milliseconds longest);
    static constexpr std::chrono::milliseconds busyWait{30'000};

private:
    struct Handles;
    explicit Connection(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles_;
};

/// Whether the driver manager defines a log-in name for the data source.
bool definesUser(const std::string& dataSource);

/// A keyword and its value in a data source's definition or a connection string.
using Attribute = std::pair<std::string, std::string>;

/// Defines, or defines again, a data source of the user's for the driver with these attributes: through the driver's
/// own set-up routine when it has one, otherwise by writing the definition into the user's data sources as that
/// routine would. False when neither could. Throws Refusal for a name that is not a plain data-source name, or an
/// attribute that holds "=" in its keyword or a NUL.
[[nodiscard]] bool registerUserDataSource(const std::string& dataSource, const std::string& driver,
                                          const std::vector<Attribute>& attributes);

/// "keyword={value};" for each pair, so that no value can end its pair early. Throws Refusal for a value that holds a
/// brace or a NUL, which could not stand inside the braces.
std::string connectionString(const std::vector<Attribute>& attributes);

} // namespace talvs::odbc
