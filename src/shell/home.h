#pragma once

#include "data/settings.h"
#include "platform/store/database.h"

// What a workstation keeps for itself, whichever data directory it works in.
namespace talvs {

/// The settings of one user name on this workstation.
struct Mrdirc : Record {
    RECORD(Mrdirc);
    static constexpr int firstKey = 2; // F2 to F11 can type a text
    static constexpr int keyCount = 10;

    COLUMN(username, Text<25>); // trimmed, in upper case
    COLUMN(path, Text<400>);    // the data directory
    COLUMN(reso, Text<400>);    // the documents folder
    COLUMN(work, Text<3>);      // the double-click interval in seconds
    COLUMN(keyon, Flag);        // the texts of the keys are in force
    COLUMN(f2, Text<100>);      // the text that F2 types; f3 to f11 likewise
    COLUMN(f3, Text<100>);
    COLUMN(f4, Text<100>);
    COLUMN(f5, Text<100>);
    COLUMN(f6, Text<100>);
    COLUMN(f7, Text<100>);
    COLUMN(f8, Text<100>);
    COLUMN(f9, Text<100>);
    COLUMN(f10, Text<100>);
    COLUMN(f11, Text<100>);
    COLUMN(lastused, Flag); // set once the user has logged in on this workstation
};
extern const Table<Mrdirc> mrdirc;

/// One unexpected error.
struct Errorlog : Record {
    RECORD(Errorlog);
    COLUMN(errstamp, DateTime); // when it happened
    COLUMN(listing, Memo);      // the error, the machine, the calls that led to it and the session, secrets left out
    COLUMN(usernotes, Memo);    // what the user wrote of it
};
extern const Table<Errorlog> errorlog;

/// A title that the reverse client search looks for.
struct Arsrch : Record {
    RECORD(Arsrch);
    COLUMN(sname, Text<40>); // a title, as typed
};
extern const Table<Arsrch> arsrch;

/// Makes the database when the folder has none, and brings an older one up to date.
Database openHome(const std::filesystem::path& folder);

/// The user's row, which is added when the name is new on this workstation.
Mrdirc settingsOf(const Database& home, std::string_view user);

/// Makes the log-in start on this user and data directory, so that only the password is left to type.
void offerLogIn(const Database& home, std::string_view user, const std::filesystem::path& directory);

} // namespace talvs
