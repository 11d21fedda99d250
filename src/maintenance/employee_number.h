#pragma once

#include "data/employee_tables.h"
#include "platform/store/database.h"

#include <optional>

// The change of an employee's number in every table that holds it.
namespace talvs::maintenance {

/// The whole-table locks of every table given, in its order; at the first refusal none, and `refusal` is thrown.
std::vector<Lock> lockTables(const Database& db, const std::vector<EmployeeKeyed>& tables, const InUse& refusal);

/// The locks that a change of number takes: every table that holds the number. Throws "Sorry SSN cannot be changed
/// at this time", holding none, when one is refused.
std::vector<Lock> lockForRenumbering(const Database& db);

/// Why the change of `oldNumber` to `newNumber` cannot be made, in the words of the wait message; nothing when it can.
std::optional<std::string> renumberingRefusal(const Database& db, const std::string& oldNumber,
                                              const std::string& newNumber);

/// Puts the new number in every row of the old one, in one transaction, and rewrites the master's SSN text to match.
/// The master record goes last. Throws Refusal, with nothing changed, when renumberingRefusal() has a reason.
void renumber(const Database& db, const std::string& oldNumber, const std::string& newNumber);

} // namespace talvs::maintenance
