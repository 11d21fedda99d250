#pragma once

#include "platform/store/database.h"

// The two dialogs that settle a new employee's number. Each answers with a free number, or blank for no employee.
namespace talvs::employees {

/// `getssn`: asks for the SSN.
std::string getssn(const Database& db);
/// Proposes the next placeholder number, for a person whose SSN is not at hand.
std::string getssnlast(const Database& db);

} // namespace talvs::employees
