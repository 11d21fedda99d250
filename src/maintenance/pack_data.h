#pragma once

#include "platform/core/date.h"
#include "platform/store/database.h"

// The work of Pack Data: its dated purges and the mend of the skill check list.
namespace talvs::maintenance {

/// A row of Pack Data's work list, which each window keeps in memory.
struct Packdata : Record {
    RECORD(Packdata);
    COLUMN(whfile, Text<63>); // the table's name, in upper case
    COLUMN(useit, Flag);      // "Pack": to be processed, and to be purged
    COLUMN(isopen, Flag);     // "Ok": the window holds the table's lock
};

/// One of the purge buttons: which rows of a table are doubtful, and which go, before a cut-off date.
struct DatedPurge {
    const char* button;
    const TableInfo* table;
    ColumnRef date;
    Term doubtful;             // shown to the user before the purge
    Term (*goes)(Date cutoff); // deleted by it
    const char* doubtfulMessage;
    const char* caption; // of the grid editor that shows the doubtful rows
    const char* notFound;
    const char* notLocked;
};

/// "Timecards", "Assignments", "Emp Contacts" and "Client Contacts".
const std::vector<DatedPurge>& datedPurges();

/// The cut-off that a purge proposes: 1 January of the previous year.
Date proposedCutoff(Date today);

/// The rows without a date, whose number decides whether the doubtful rows are shown.
std::int64_t undated(const Database& db, const DatedPurge& purge);

/// Deletes for good, in one transaction, the rows that the purge takes; says how many.
std::int64_t purge(const Database& db, const DatedPurge& purge, Date cutoff);

/// Deletes every `pallskill` row but the first (lowest hidden id) of each employee number, in one transaction; says
/// how many went.
std::int64_t uniquePallskill(const Database& db);

} // namespace talvs::maintenance
