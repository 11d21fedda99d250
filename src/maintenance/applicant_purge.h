#pragma once

#include "platform/core/date.h"
#include "platform/store/database.h"
#include "platform/store/record.h"
#include "shell/screens/maintenance.h"

#include <filesystem>
#include <functional>

// The applicant purge: who has stayed idle long enough to go, and their removal.
namespace talvs::maintenance {

/// `waspaid`: sets `cqual` on every employee with a check in the history and clears it on the others. Only the flags
/// that change are written. A record that another workstation holds keeps its flag: false when one is left so. Throws
/// InUse, writing none, when another workstation holds the whole table.
bool rebuildPaidFlags(const Database& db);

/// One person that the purge removes, as `weredele` and `lastdele.dbf` list them.
struct PurgedPerson : Record {
    RECORD(PurgedPerson);
    COLUMN(emp_number, Text<9>);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_socsec, Text<11>); // "nnn-nn-nnnn"
};

/// Whether a person has been paid, and so is spared. The applicant purge spares everyone with a check in the open pay
/// cycle or in the history; the new-year purge passes its own rule.
using PaidRule = std::function<bool(const std::string& emp_number)>;

/// How an assignment's status is matched with the codes of the criteria. The applicant purge compares it in capitals;
/// the new-year purge as stored. Trailing blanks never count.
enum class AssignmentStatus { InCapitals, AsStored };

/// Everyone but staff whom no rule of the criteria spares, in number order. Each table is read once.
std::vector<PurgedPerson> purgeCandidates(const Database& db, const screens::PurgeCriteria& criteria, Date today,
                                          const PaidRule& paid = {},
                                          AssignmentStatus assignments = AssignmentStatus::InCapitals);

/// Deletes every row of the people in the purge's tables, in one transaction.
void purgePeople(const Database& db, const std::vector<PurgedPerson>& people);

/// `lastdele.dbf` in the data directory: the people of the last purge.
void writeLastDeleted(const std::filesystem::path& directory, const std::vector<PurgedPerson>& people);

/// What a clerk is told when another window or workstation has one of a purge's tables.
InUse purgeRefusal();
/// The purge's locks: every table that it reads or writes. Throws purgeRefusal() when one is refused.
std::vector<Lock> lockForPurge(const Database& db);

} // namespace talvs::maintenance
