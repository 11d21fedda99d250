#pragma once

#include "platform/store/database.h"

namespace talvs {

struct LogIn {
    std::string name;
    std::string password;
};

/// What a new data directory cannot do without.
struct NewAgency {
    std::string companyName;
    LogIn administrator;
    std::string initials; // the administrator's
    std::optional<LogIn> master;
    std::string postgres; // a libpq connection string; blank for SQLite
};

/// Throws Refusal, saying why, for a blank or over-long name or password, or one that holds a control character, an
/// invisible character, a line separator or bytes that are not UTF-8.
void checkLogIn(const LogIn& logIn);
/// Throws Refusal when the directory is a data directory already.
void requireNoData(const std::filesystem::path& directory);

/// Makes a data directory with the starter rows, the company's name and its first user.
/// Throws Refusal, having made nothing, when the directory already holds data or an answer is unusable.
Database createAgency(const std::filesystem::path& directory, const NewAgency& agency);

/// Adds the rows of the files in src/data/starter, each to the table that it is named after: enough to pay and bill on
/// the first day. A file's first line names its columns; one headed "column,value" holds a single row, written
/// downwards.
void addStarterRows(const Database& db);

} // namespace talvs
