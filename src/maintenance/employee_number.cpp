/*
 * Moves an employee from one number to another by updating the keyed tables one after the other in
 * a single transaction. The same refusal test serves a caller who wants to ask beforehand and
 * renumber() itself, which repeats it before the first update.
 */
#include "maintenance/employee_number.h"

#include "data/employees.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::maintenance {
namespace {

/// The number as the column holds it: nine positions at most, without trailing blanks.
std::string stored(const std::string& number)
{
    std::string nine = left(number, 9);
    while (!nine.empty() && nine.back() == ' ')
        nine.pop_back();
    return nine;
}

bool hasMaster(const Database& db, const std::string& number)
{
    return db.from(premploy).where(&Premploy::emp_number, stored(number)).exists();
}

} // namespace

std::vector<Lock> lockTables(const Database& db, const std::vector<EmployeeKeyed>& tables, const InUse& refusal)
{
    std::vector<const TableInfo*> whole;
    for (const EmployeeKeyed& keyed : tables)
        whole.push_back(keyed.table);
    return db.lockTables(whole, refusal);
}

std::vector<Lock> lockForRenumbering(const Database& db)
{
    return lockTables(db, employeeKeyedTables(),
                      InUse("Sorry SSN cannot be changed at this time", "One Or More Files Are In Use!!!"));
}

std::optional<std::string> renumberingRefusal(const Database& db, const std::string& oldNumber,
                                              const std::string& newNumber)
{
    // Entering an existing employee's own number as the new one ends here too.
    if (hasMaster(db, newNumber))
        return "SSN Already in System";
    // Padding turns a short number into one with blanks: "12345" gets four and is refused, as is
    // an empty number.
    const std::string nine = padded(newNumber, 9);
    if (length(newNumber) > 9 || nine.find(' ') != std::string::npos)
        return "SSN Can Not contain blanks";
    if (!hasMaster(db, oldNumber))
        return "The old SSN is not in the System";
    return std::nullopt;
}

void renumber(const Database& db, const std::string& oldNumber, const std::string& newNumber)
{
    const std::string from = stored(oldNumber);
    const std::string to = stored(newNumber);
    db.transaction([&] {
        // Tested before any row changes, so a caller who did not ask first still cannot bring two
        // employees under one number.
        if (const auto refusal = renumberingRefusal(db, oldNumber, newNumber))
            throw Refusal(*refusal);
        const std::vector<EmployeeKeyed>& tables = employeeKeyedTables();
        // The master is first in the list and is rewritten last, so that it keeps the old number until all is done.
        for (std::size_t at = 1; at <= tables.size(); ++at) {
            // With five tables `at` runs from 1 to 5, and 5 % 5 gives index 0, the master, at the
            // end. An empty list never reaches the division.
            const EmployeeKeyed& keyed = tables[at % tables.size()];
            std::vector<Assignment> changes{{ColumnRef(keyed.column), Term(to)}};
            // Both columns change in one update, because the filter on the old number no longer
            // finds the master afterwards.
            if (keyed.table == &premploy)
                changes.push_back({&Premploy::emp_socsec, Term(ssnText(to))});
            AnyQuery(db, {.table = keyed.table, .filter = col(ColumnRef(keyed.column)) == Term(from)}).update(changes);
        }
    });
}

} // namespace talvs::maintenance
