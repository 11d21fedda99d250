#pragma once

#include "data/rights.h"
#include "platform/store/database.h"

namespace talvs {

/// A user of the system, and so a member of the agency's staff.
struct Datadict : Record {
    RECORD(Datadict);
    COLUMN(name, Text<25>);           // unique whatever its case
    COLUMN(password, Text<128>);      // see storedPassword()
    COLUMN(intial, Text<3>);          // the initials that stamp the user's work; unique whatever their case
    COLUMN(commision, Number<9, 4>);  // the staff member's commission figure, beside their sales on the report
    COLUMNS(secur, rightCount, Flag); // see rightColumn()

    // The rights of an earlier scheme. The `sysadmin` form keeps them; nothing tests them.
    COLUMNS(w, 8, Flag);
    COLUMNS(e, 7, Flag);
    COLUMNS(l, 6, Flag);
    COLUMNS(j, 5, Flag);
    COLUMNS(ap, 9, Flag);
    COLUMNS(pr, 9, Flag);
    COLUMNS(ar, 7, Flag);
    COLUMNS(re, 11, Flag);
    COLUMNS(gl, 6, Flag);
    COLUMNS(ma, 7, Flag);
};
extern const Table<Datadict> datadict;

inline constexpr int longestPassword = 15;

ColumnRef rightColumn(Right right);
Rights rightsOf(const Datadict& user);
void setRights(Datadict& user, const Rights& rights);

/// What `password` holds for a typed password: the salted hash of its trimmed, upper-case form.
std::string storedPassword(std::string_view typed);

/// Whom a log-in accepted.
struct Identity {
    std::string name; // trimmed, in upper case
    std::string initials;
    Rights rights;
};

/// Tries the master log-in and then the users; names and passwords match trimmed and whatever their case, and a
/// blank name matches nobody. A password that was still stored as text is replaced by its hash.
std::optional<Identity> authenticate(const Database& db, std::string_view name, std::string_view password);

/// The master log-in is no user: it has every right and no initials. It is disabled until set, and by a blank name.
void setMasterLogIn(const Database& db, std::string_view name, std::string_view password);

} // namespace talvs
