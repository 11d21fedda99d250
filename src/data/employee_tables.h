#pragma once

#include "platform/store/table.h"

#include <vector>

namespace talvs {

/// A table that holds rows of one employee, and the column that holds the employee number.
struct EmployeeKeyed {
    const TableInfo* table;
    const char* column;
};

/// Every table of the schema whose rows carry an employee number: the employee master first, then the tables in
/// the order in which a change of number rewrites them, then the further tables that also hold the number. A change
/// of number rewrites all of them, so that no row is left under the old one.
const std::vector<EmployeeKeyed>& employeeKeyedTables();

/// The tables that the applicant purge locks, in the order in which it locks them.
const std::vector<EmployeeKeyed>& purgeTables();

} // namespace talvs
