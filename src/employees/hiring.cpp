/*
 * Creates and deletes employees across the tables that hold their number, and keeps the name index
 * in step. A new person's number is checked by checkNewNumber, or proposed by
 * nextPlaceholderNumber, and addEmployee stores the master record and its companion rows in one
 * transaction. It makes the pradmin row with no name, which indexName fills in when called.
 * Deletion locks rows first, refuses anyone with a history and then removes the rest.
 */
#include "employees/hiring.h"

#include "data/assignments.h"
#include "data/benefits.h"
#include "data/checks.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/direct_deposit.h"
#include "data/skills.h"
#include "platform/core/text.h"

namespace talvs::employees {

namespace {

constexpr std::size_t numberLength = 9;
constexpr std::int64_t placeholderBase = 999'000'000;
constexpr std::int64_t lastPlaceholder = 999'999'999;
constexpr auto emptyPhone = "(   )";
constexpr auto weekly = "W";

bool isNineDigits(std::string_view number)
{
    return number.size() == numberLength && isDigits(number);
}

// `row` comes by value, so the number is stamped on a copy; without an argument the other columns
// keep their defaults.
template <class R>
void insertFor(const Database& db, const Table<R>& table, const std::string& number, R row = {})
{
    row.emp_number = number;
    db.insert(table, row);
}

AnyQuery rowsOf(const Database& db, const TableInfo& table, const std::string& number,
                const ColumnRef& key = "emp_number")
{
    return {db, Selection{.table = &table, .filter = col(key) == number}};
}

/// Adds the locks of the rows to `held`; false when another window has one of them.
bool tryLock(const Database& db, const AnyQuery& rows, std::vector<Lock>& held)
{
    // On false, locks taken before the busy row stay in `held` until the caller drops it. Errors
    // other than InUse pass through.
    try {
        for (const RowId id : rows.ids())
            held.push_back(db.lockRow(*rows.selection().table, id));
        return true;
    } catch (const InUse&) {
        return false;
    }
}

void refuseWithHistory(const Database& db, const std::string& number)
{
    constexpr auto title = "Erase this record?";
    if (rowsOf(db, prsnpsht, number, "snp_number").exists())
        throw Refusal("No deletion allowed has pay data!!", title);
    if (rowsOf(db, equery, number).exists())
        throw Refusal("No Deletion Allowed Has Additional Skills", "Erase Additional Skill Screens!");
    if (rowsOf(db, prassign, number).exists())
        throw Refusal("No Deletion Allowed Has Job Assignments", title);
    if (rowsOf(db, prcontac, number).exists())
        throw Refusal("No deletion allowed has been contacted.", title);
}

} // namespace

void checkNewNumber(const Database& db, const std::string& number)
{
    if (!isNineDigits(number))
        throw Refusal("No employee will be added!", "Blank In Number!!!");
    if (rowsOf(db, premploy, number).exists())
        throw Refusal("That employee is already in the system!!", "Duplicate Number!!!");
}

std::string nextPlaceholderNumber(const Database& db)
{
    // The base itself is never given out: with no placeholder stored the answer is 999000001, and
    // with 999000004 as the highest it is 999000005. Gaps lower down are not filled.
    std::int64_t highest = placeholderBase;
    db.from(premploy)
        .where(col(&Premploy::emp_number).startsWith("999"))
        .only({&Premploy::emp_number})
        .each([&](const Premploy& employee) {
            // The prefix filter also matches text of another length or with non-digits, which must
            // not count towards the highest.
            if (isNineDigits(employee.emp_number))
                highest = std::max(highest, val(employee.emp_number).whole());
        });
    // One more would be 1000000000, ten digits, which checkNewNumber refuses.
    if (highest == lastPlaceholder)
        throw Refusal("The last placeholder number, 999-99-9999, is taken. No employee will be added!",
                      "Blank Number!!!");
    return std::to_string(highest + 1);
}

Premploy newEmployee(const std::string& number)
{
    Premploy employee;
    employee.emp_number = number;
    employee.emp_socsec = ssnText(number);
    employee.emp_status = status::available;
    employee.emp_phone = emptyPhone;
    employee.emp_fica = true;
    employee.emp_sick = true;
    employee.emp_freqny = weekly;
    return employee;
}

Premploy addEmployee(const Database& db, const std::string& number, Date today)
{
    Premploy employee = newEmployee(number);
    Premplo2 second;
    second.empdate = today;

    db.transaction([&] {
        checkNewNumber(db, number);
        employee = db.insert(premploy, employee);
        insertFor(db, pradmin, number);
        insertFor(db, benefit, number);
        insertFor(db, premplo2, number, second);
        insertFor(db, pallskill, number);
    });
    return employee;
}

void deleteEmployee(const Database& db, const std::string& number)
{
    const AnyQuery deductions = rowsOf(db, prdeduct, number, &Prdeduct::ded_empnum);
    // Declared outside the transaction, so the locks are still held when it ends.
    std::vector<Lock> held;
    db.transaction([&] {
        if (!tryLock(db, rowsOf(db, premploy, number), held) || !tryLock(db, rowsOf(db, premplo2, number), held))
            throw Refusal("Sorry record cannot be deleted at this time", "Record In Use!!!");
        refuseWithHistory(db, number);
        if (!tryLock(db, rowsOf(db, benefit, number), held) || !tryLock(db, deductions, held))
            throw Refusal("Unable to lock benefit record and/or deduction records", "One or More Records in Use");

        deductions.remove();
        // These tables share the column emp_number, while deductions are keyed by ded_empnum and
        // went above. Pay, custom skill, assignment and contact rows need no removal, since
        // refuseWithHistory has thrown if there were any. The master record goes last.
        for (const TableInfo* table : std::initializer_list<const TableInfo*>{
                 &prcity, &prsoftsk, &pradskl, &hire_emp_info, &add_emp_info, &dirdep_2, &benefit, &premplo2,
                 &pallskill, &pradmin, &resumes, &premploy})
            rowsOf(db, *table, number).remove();
    });
}

void indexName(const Database& db, const Premploy& employee)
{
    const auto entries = db.from(pradmin).where(&Pradmin::emp_number, employee.emp_number);
    if (entries.where(&Pradmin::emp_name, employee.emp_name).exists())
        return;
    db.transaction([&] {
        // No entry for the number means zero rows updated, and only then is one added, from the
        // columns the two records share by name.
        if (entries.update({{&Pradmin::emp_name, employee.emp_name}}) == 0)
            db.insert(pradmin, copyByName<Pradmin>(employee));
    });
}

} // namespace talvs::employees
