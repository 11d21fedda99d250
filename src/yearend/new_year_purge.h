#pragma once

#include "data/checks.h"
#include "data/settings.h"
#include "maintenance/applicant_purge.h"
#include "platform/core/date.h"
#include "platform/store/database.h"
#include "shell/screens/maintenance.h"

#include <memory>

// The new-year purge: the carry of the closing year into the new one, and the removal of the people who are done.
namespace talvs::yearend {

/// Keeps two new-year purges apart, from the lock test to the end of the removal.
inline const LockName newYearPurgeLock{"new-year purge"};

/// The criteria that the new-year purge proposes: those of the applicant purge, with every own status sparing.
screens::PurgeCriteria newYearCriteria();

/// The checks of the open pay cycle, which are appended or deleted before a purge.
std::int64_t openCycleChecks(const Database& db);
/// "The open pay cycle holds N checks. Append or delete them before the purge."
std::string openCycleMessage(std::int64_t checks);

/// What the carry did.
struct Carry {
    std::int64_t paid = 0;    // people with a check in the history, whose `cqual` is now set
    std::int64_t carried = 0; // uncleared checks added to `prevpay`
    std::int64_t dropped = 0; // cleared rows taken out of `prevpay`
};
/// In one transaction: the 18 period totals of every skill to zero; `cqual` of every person set when the history
/// holds a check of theirs; the history's uncleared checks into `prevpay2` and, unless `prevpay` has the same check
/// already, into `prevpay`; and the rows of `prevpay` that have cleared taken out. An employee or a `prevpay` row that
/// another workstation holds is left as it is.
Carry carryYear(const Database& db);

/// The named lock and a lock of each whole table that the purge works on. Throws the purge's refusal, holding none,
/// when one is refused.
std::vector<Lock> lockForPurge(const Database& db);

/// The people whom the criteria let go, in employee-number order: the applicant purge's selection, with the paid flags
/// that carryYear() set sparing when `waswork` is set, and the assignment status compared as stored.
std::vector<maintenance::PurgedPerson> newYearCandidates(const Database& db, const screens::PurgeCriteria& criteria,
                                                         Date today);

/// A year copy of the check history: a table of the check record under a name given at run time.
std::unique_ptr<Table<Check>> yearCopyTable(const std::string& name);
/// "prsnpsht" and eight letters and digits drawn from the moment; `later` seconds on, the next name.
std::string yearCopyName(DateTime moment, std::int64_t later = 0);

struct Purged {
    std::string yearCopy; // the name of the year copy of the history; blank when the history was empty
    std::vector<maintenance::PurgedPerson> removed; // in order of removal
};
/// In one transaction: the year copy of the history, unless it is empty; the history and the month, quarter and year
/// totals emptied; the people of newYearCandidates() removed with their rows. After the commit, `lastdele.dbf` in the
/// data directory is replaced by the list, as the applicant purge does. Refused while the open pay cycle holds checks.
/// The copy's name is kept as purgenyr::year_copy. Take lockForPurge() first.
Purged purgeYear(const Database& db, const screens::PurgeCriteria& criteria, DateTime now);

} // namespace talvs::yearend
