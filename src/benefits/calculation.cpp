/*
 * Runs the accrual rule against the database and builds the report of the balances. readInputs()
 * gathers the people, their benefit rows and their history, accrue() works out new rows, and
 * write() stores those that nobody else has changed or holds and returns the employees of the
 * rest. calculate() reads and works those out once more, then hands back whoever is still refused.
 * Each write is its own transaction, so the first pass stays stored while the second runs.
 * balancesReport() stands apart and reads the stored rows.
 */
#include "benefits/calculation.h"

#include "data/checks.h"
#include "data/employees.h"
#include "platform/store/query.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace talvs::benefits {
namespace {

/// The employees of the open batch, once each, by number.
std::vector<std::string> batchEmployees(const Database& db)
{
    std::set<std::string> numbers;
    db.from(prsnapc).only({&Check::snp_number}).each([&](const Check& check) { numbers.insert(check.snp_number); });
    return {numbers.begin(), numbers.end()};
}

Term numberIn(const char* column, const std::set<std::string>& numbers)
{
    return col(ColumnRef(column)).in(numbers);
}

std::set<std::string> setOf(const std::vector<std::string>& numbers)
{
    return {numbers.begin(), numbers.end()};
}

/// The kind's four written fields.
ColumnRefs writtenColumns(Kind kind)
{
    // Existing rows are updated in just these columns, so the start date, the previous hours and
    // the other kind's figures are left alone. sameFigures() must compare the same four, or a
    // change in a column left out there could go unsaved.
    if (kind == Kind::Vacation)
        return {&Benefit::emp_eligvc, &Benefit::vcwilllget, &Benefit::vcused, &Benefit::vcwkneed};
    return {&Benefit::emp_eligsk, &Benefit::skwilllget, &Benefit::skused, &Benefit::skwkneed};
}

bool sameFigures(Kind kind, const Benefit& a, const Benefit& b)
{
    if (kind == Kind::Vacation)
        return std::tie(a.emp_eligvc, a.vcwilllget, a.vcused, a.vcwkneed) ==
               std::tie(b.emp_eligvc, b.vcwilllget, b.vcused, b.vcwkneed);
    return std::tie(a.emp_eligsk, a.skwilllget, a.skused, a.skwkneed) ==
           std::tie(b.emp_eligsk, b.skwilllget, b.skused, b.skwkneed);
}

/// Writes the rows that are as they were read and held by no one else; gives back the employees of the others.
std::set<std::string> write(const Database& db, Kind kind, const Inputs& inputs, const std::vector<Benefit>& rows,
                            bool wholeTable)
{
    std::set<std::string> refused;
    db.transaction([&] {
        // The versions are read inside the writing transaction, so the check against those the
        // calculation started from is made at the time of writing.
        Query<Benefit> current = db.from(benefit).only({&Benefit::emp_number});
        if (!wholeTable) {
            std::set<std::string> numbers = setOf(inputs.scope.employees);
            for (const Benefit& row : inputs.scope.rows)
                numbers.insert(row.emp_number);
            current = current.where(col(&Benefit::emp_number).in(numbers));
        }
        // Looked up, never walked in order: by hash.
        std::unordered_map<RowId, std::int64_t> versions;
        std::unordered_set<std::string> withRows;
        current.each([&](const Benefit& row) {
            versions.emplace(row.rowId, row.rowVersion);
            withRows.insert(row.emp_number);
        });
        const std::set<RowId> held = db.rowsLockedElsewhere(benefit);

        std::unordered_map<RowId, const Benefit*> before;
        before.reserve(inputs.scope.rows.size());
        // Each row with an id comes from the scope, as accrue() only adds rows with id 0, so the
        // at() below finds it. The pointers refer to `inputs`, which stays unchanged here.
        for (const Benefit& row : inputs.scope.rows)
            before.emplace(row.rowId, &row);
        std::vector<Benefit> changed, added;
        for (const Benefit& row : rows) {
            if (row.rowId == 0) {
                // Somebody else may have added a row for this person since the read; inserting
                // would give them two.
                if (withRows.contains(row.emp_number))
                    refused.insert(row.emp_number);
                else
                    added.push_back(row);
                continue;
            }
            const auto version = versions.find(row.rowId);
            // A row that is gone, has another version or is locked elsewhere is refused, so a
            // newer edit is not overwritten.
            if (version == versions.end() || version->second != row.rowVersion || held.contains(row.rowId))
                refused.insert(row.emp_number);
            else if (!sameFigures(kind, row, *before.at(row.rowId)))
                changed.push_back(row);
        }
        // A person whose other row was refused is worked out again whole.
        std::erase_if(changed, [&](const Benefit& row) { return refused.contains(row.emp_number); });
        std::erase_if(added, [&](const Benefit& row) { return refused.contains(row.emp_number); });
        db.updateAll(benefit, changed, writtenColumns(kind));
        db.insertAll(benefit, added);
    });
    return refused;
}

/// A tier-1 step of 0 and an unknown mode are refused before anything is read or written.
void refuseUnworkable(const AccrualSettings& settings)
{
    if (settings.hrs1stday <= 0)
        throw Refusal("Error", "Not Complete");
    if (!modeOf(settings.ui))
        throw Refusal("Hours was not selected", "NOT HRS");
}

} // namespace

// A null `only` means the whole reach. On the second pass it holds the refused employees, and each
// case narrows its people to them.
Inputs readInputs(const Database& db, const Calculator& calculator, const std::set<std::string>* only)
{
    Inputs inputs;
    db.reading([&] {
        std::set<std::string> numbers;
        switch (calculator.reach) {
        case Reach::Everyone: {
            Query<Premploy> people = db.from(premploy).orderBy({&Premploy::emp_name, &Premploy::emp_number});
            Query<Benefit> rows = db.from(benefit);
            if (only) {
                people = people.where(col(&Premploy::emp_number).in(*only));
                rows = rows.where(col(&Benefit::emp_number).in(*only));
            }
            // The number alone, which the index of names holds: with the row's id and version it would be looked up
            // in the table, person by person.
            people.eachSelected({{"emp_number", col(&Premploy::emp_number)}}, [&](const AnyRecord& person) {
                inputs.scope.employees.push_back(person.get("emp_number").text());
            });
            // Without `only` this takes in rows whose number is not in `premploy`; accrue() sets
            // their earned and used hours to 0 and leaves their other fields.
            inputs.scope.rows = rows.all();
            const std::vector<const TableInfo*> sources{&prsnpsht, &prsnapc, &prhistory};
            inputs.history = only ? thedata(db, sources, numberIn("snp_number", *only)) : thedata(db, sources);
            // Leaves the lambda here, because the shared query at its end would replace these rows
            // with those for `numbers`, which is empty in this case.
            return;
        }
        case Reach::Batch:
            inputs.scope.employees = batchEmployees(db);
            if (only)
                std::erase_if(inputs.scope.employees,
                              [&](const std::string& number) { return !only->contains(number); });
            numbers = setOf(inputs.scope.employees);
            inputs.history = thedata(db, {&prsnapc, &prsnpsht, &prhistory}, numberIn("snp_number", numbers));
            break;
        case Reach::OneEmployee:
            if (!only || only->contains(calculator.employee))
                inputs.scope.employees = {calculator.employee};
            numbers = setOf(inputs.scope.employees);
            inputs.history = thedata(db, {&prsnpsht, &prhistory}, numberIn("snp_number", numbers));
            break;
        }
        inputs.scope.rows = db.from(benefit).where(col(&Benefit::emp_number).in(numbers)).all();
    });
    return inputs;
}

std::vector<std::string> calculate(const Database& db, const Calculator& calculator, const AccrualSettings& settings,
                                   Date today)
{
    // Refuses before the read. The overload below checks again, because it can be called directly
    // with inputs at hand.
    refuseUnworkable(settings);
    return calculate(db, calculator, settings, today, readInputs(db, calculator));
}

std::vector<std::string> calculate(const Database& db, const Calculator& calculator, const AccrualSettings& settings,
                                   Date today, Inputs inputs)
{
    refuseUnworkable(settings);
    const bool wholeTable = calculator.reach == Reach::Everyone;
    std::set<std::string> refused =
        write(db, calculator.kind, inputs, accrue(calculator.kind, settings, inputs.history, inputs.scope, today),
              wholeTable);
    // If 3 of 200 people are refused, the other 197 are done and only the 3 are read afresh. There
    // is no third try: whoever is refused again ends up in the returned list, ordered by number.
    // The last argument is false, since reading the versions of the whole table would be wasted on
    // a few people.
    if (!refused.empty()) {
        inputs = readInputs(db, calculator, &refused);
        refused = write(db, calculator.kind, inputs,
                        accrue(calculator.kind, settings, inputs.history, inputs.scope, today), false);
    }
    return {refused.begin(), refused.end()};
}

Report balancesReport(const Database& db, const Calculator& calculator, bool nonZeroOnly)
{
    std::vector<BenefitLine> lines;
    std::map<std::string, Benefit, std::less<>> rows;
    std::map<std::string, Premploy, std::less<>> people;
    db.reading([&] {
        // try_emplace keeps the first row read when an employee has more than one.
        db.from(benefit).each([&](const Benefit& row) { rows.try_emplace(row.emp_number, row); });
        // The non-zero sick-pay list runs over all of `premploy` by number, even for a batch or a
        // single employee. The other reports for those two reaches list the people of the open
        // batch by name.
        const bool everyoneByNumber =
            nonZeroOnly && calculator.reach != Reach::Everyone && calculator.kind == Kind::SickPay;
        if (calculator.reach == Reach::Everyone || everyoneByNumber) {
            const Order order =
                everyoneByNumber ? Order{&Premploy::emp_number} : Order{&Premploy::emp_name, &Premploy::emp_number};
            db.from(premploy).orderBy(order).each([&](const Premploy& person) {
                people.try_emplace(person.emp_number, person);
                lines.push_back({.emp_number = person.emp_number, .emp_name = person.emp_name});
            });
        } else {
            std::set<std::string> seen;
            db.from(prsnapc)
                .only({&Check::snp_number, &Check::snp_ename})
                .orderBy({&Check::snp_ename, &Check::snp_number})
                .each([&](const Check& check) {
                    // insert() tells whether the number is new, so a person with three checks gets
                    // one line.
                    if (seen.insert(check.snp_number).second)
                        lines.push_back({.emp_number = check.snp_number, .emp_name = check.snp_ename});
                });
            db.from(premploy).where(col(&Premploy::emp_number).in(seen)).each([&](const Premploy& person) {
                people.try_emplace(person.emp_number, person);
            });
        }
    });
    if (nonZeroOnly) {
        // Both balances count whatever the kind: someone with 0 sick hours and 8 vacation hours
        // stays on a sick-pay list. A person without a benefit row is dropped.
        std::erase_if(lines, [&](const BenefitLine& line) {
            const auto row = rows.find(line.emp_number);
            return row == rows.end() || (row->second.emp_eligvc == 0 && row->second.emp_eligsk == 0);
        });
    }
    Report report{"BENEFIT", std::move(lines)};
    report.set("kind", std::string(calculator.kind == Kind::Vacation ? "Vacation" : "Sick Pay"))
        .relate("premploy", people, &Premploy::emp_number, "emp_number")
        .relate("benefit", rows, &Benefit::emp_number, "emp_number");
    return report;
}

} // namespace talvs::benefits
