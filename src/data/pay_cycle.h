#pragma once

#include "data/settings.h"
#include "platform/store/database.h"

namespace talvs {

/// The lock that keeps apart the postings of the pay cycle: the pay calculator, DELETE CHECK and the Append.
inline const LockName payCycleLock{"pay cycle"};

struct PayDates {
    Date weekEnding;
    Date checkDate;
};
PayDates savedPayDates(const Database& db);
void savePayDates(const Database& db, const PayDates& dates);

/// The first step of opening the pay cycle: gives every open check the quarter of its date.
void loadstart(const Database& db);
/// How many employees have posted lines that are not yet paid.
std::size_t getetot(const Database& db);

/// A problem that the pay calculator met and went past.
struct Payerr : Record {
    RECORD(Payerr);
    COLUMN(empname, Text<40>);  // the employee's name
    COLUMN(empnumber, Text<9>); // the employee
    COLUMN(error, Memo);        // what is wrong, whole: a failed formula's or calculator's words quote what it read
};

/// The pay calculator's errors since the pay-cycle screen was last opened, in the order found.
extern const Table<Payerr> payerr;

} // namespace talvs
