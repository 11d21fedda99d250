#pragma once

#include "data/employees.h"

// Adding a person to the files and taking one out again.
namespace talvs::employees {

/// Throws Refusal unless `number` is nine digits that nobody has, staff included.
void checkNewNumber(const Database& db, const std::string& number);
/// The number for a person whose SSN is not at hand: one above the highest nine-digit number that begins with 999.
std::string nextPlaceholderNumber(const Database& db);

/// A master record with its defaults, not stored.
Premploy newEmployee(const std::string& number);

/// Makes the master record, with its defaults, and the rows that every employee has. The number is checked again
/// inside the transaction, since another workstation may have taken it meanwhile.
Premploy addEmployee(const Database& db, const std::string& number, Date today);
/// Removes every row of the employee, or none. Throws Refusal when the person has a history or a row is in use.
void deleteEmployee(const Database& db, const std::string& number);

/// Copies the employee's name into the name index.
void indexName(const Database& db, const Premploy& employee);

} // namespace talvs::employees
