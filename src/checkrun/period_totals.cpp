/*
 * Rebuilds the month, quarter and year totals of each employee from the check history, and offers
 * the same summing for other selections of checks. `rebuildTotals` does its work in one
 * transaction: it first mends check numbers and quarters in the history, because the quarter's
 * total selects by that quarter, and then empties and refills the three totals tables. A total is
 * made in two queries, one for the sums and one for the texts and dates of a single check, which
 * are joined by row id.
 */
#include "checkrun/period_totals.h"

#include "platform/core/text.h"

namespace talvs::checkrun {

namespace {

// What a history row ought to hold, kept this small so that the whole list fits in memory.
struct Numbering {
    RowId id;
    std::string number;
    std::string quarter;
};

// Pads `123` to `0000000123` and a blank number to ten zeros. A number with anything but digits in
// it, such as `V12`, comes back unchanged, blanks included.
std::string withLeadingZeros(const std::string& number)
{
    constexpr int width = 10;
    const std::string digits = trimmed(number);
    return digits.empty() || isDigits(digits) ? paddedLeft(digits, width, '0') : number;
}

std::vector<Numbering> numberingsToMend(const Database& db)
{
    std::vector<Numbering> numberings;
    db.from(prsnpsht).only({&Check::snp_check, &Check::snp_ckdate, &Check::qtrnum}).each([&](const Check& check) {
        // A check without a date keeps the quarter that it has, as there is nothing to derive one
        // from.
        Numbering due{check.rowId, withLeadingZeros(check.snp_check),
                      check.snp_ckdate.empty() ? check.qtrnum : quarterText(check.snp_ckdate)};
        // Rows that are already right are left out, so a second run has nothing to write for them.
        if (due.number != check.snp_check || due.quarter != check.qtrnum)
            numberings.push_back(std::move(due));
    });
    return numberings;
}

/// In batches, since a year of whole check records would not fit in memory.
void renumber(const Database& db, Progress& progress)
{
    constexpr std::size_t batchSize = 2000;
    const std::vector<Numbering> numberings = numberingsToMend(db);
    // The same records are filled anew for each batch: 4500 rows go out as 2000, 2000 and 500. The
    // vector is not resized after this, so the pointers in `rows` stay valid.
    std::vector<Check> batch(std::min(batchSize, numberings.size()));
    for (std::size_t first = 0; first < numberings.size(); first += batchSize) {
        const std::size_t count = std::min(batchSize, numberings.size() - first);
        progress.phase("Place Quarter Number On Check:" + trimmed(numberings[first].number), count);
        std::vector<Record*> rows;
        for (std::size_t i = 0; i < count; ++i) {
            batch[i].rowId = numberings[first + i].id;
            batch[i].snp_check = numberings[first + i].number;
            batch[i].qtrnum = numberings[first + i].quarter;
            rows.push_back(&batch[i]);
            progress.step();
        }
        // The batch records hold nothing but the row id and these two columns, so the update must
        // name them; writing more would blank the rest of the check.
        db.updateRecords(prsnpsht, rows, {&Check::snp_check, &Check::qtrnum}, Database::Recheck::No);
    }
}

// Each sum is named after its column, which lets `copyByName` put it back into a `Check`.
std::vector<Output> sumsOfAmounts()
{
    std::vector<Output> outputs;
    for (const ColumnInfo& column : recordType<Check>().columns()) {
        if (column.kind == Kind::Number)
            outputs.push_back({column.name, col(column.name), Output::Total::Sum});
    }
    return outputs;
}

/// The texts, dates and flags that a total takes from its first check.
ColumnRefs inheritedColumns()
{
    ColumnRefs columns;
    for (const ColumnInfo& column : recordType<Check>().columns()) {
        if (column.kind == Kind::Text || column.kind == Kind::Date || column.kind == Kind::Flag)
            columns.emplace_back(column.name);
    }
    return columns;
}

// Replaces the whole table, so an employee without checks in the period has no row afterwards. It
// relies on the caller's transaction to cover the gap between removing and inserting.
void rebuild(const Database& db, const Table<Check>& table, const Term& period)
{
    std::vector<Check> totals = totalsByEmployee(db, period);
    db.from(table).remove();
    db.insertAll(table, totals);
}

} // namespace

// For quarter 2 and month 5, the month's total takes May, the year's takes January to May, and the
// quarter's takes those checks up to May that are marked with quarter 2.
void rebuildTotals(const Database& db, int quarter, int month, Progress& progress)
{
    if (quarter < 1 || quarter > 4 || month < 1 || month > 12)
        throw Refusal("Must set quarter and month!", "Set Up Error");
    db.transaction([&] {
        // Has to come before the totals, since the quarter's selection below reads `qtrnum`.
        renumber(db, progress);
        const Term soFar = datedInMonths(db, prsnpsht, 0, month);
        progress.phase("Monthly -- Phase 1");
        rebuild(db, sm, datedInMonths(db, prsnpsht, month, month));
        progress.phase("Quarterly -- Phase 2");
        rebuild(db, sq, soFar && col(&Check::qtrnum) == std::to_string(quarter));
        progress.phase("Year-To-Date -- Phase 3");
        rebuild(db, sy, soFar);
    });
}

std::vector<Check> totalsByEmployee(const Database& db, const Term& checks)
{
    return totalsByEmployee(db, prsnpsht, checks);
}

// The first check of an employee is the one with the lowest row id, which need not be the earliest
// by date.
std::vector<Check> totalsByEmployee(const Database& db, const Table<Check>& history, const Term& checks)
{
    std::vector<Output> outputs = sumsOfAmounts();
    outputs.push_back({"snp_number", &Check::snp_number});
    outputs.push_back({"first_check", rowId(), Output::Total::Min});
    const std::vector<AnyRecord> sums = db.from(history).where(checks).select(outputs);

    // Points into `sums`, which must stay unchanged until the totals are filled.
    std::map<RowId, const AnyRecord*> byFirstCheck;
    std::vector<Value> firstChecks;
    for (const AnyRecord& sum : sums) {
        firstChecks.push_back(sum.get("first_check"));
        byFirstCheck[firstChecks.back().as<RowId>()] = &sum;
    }
    std::vector<Check> totals =
        db.from(history).where(rowId().in(firstChecks)).only(inheritedColumns()).orderBy({&Check::snp_number}).all();
    for (Check& total : totals) {
        const AnyRecord& sum = *byFirstCheck.at(total.rowId);
        // Lays the sums over the texts and dates of the first check; both were found by the same
        // row id.
        copyByName(sum.type(), sum.record(), recordType<Check>(), total);
        // A total can span checks with different skill codes, so it does not keep the first one's.
        total.skillcode.clear();
    }
    return totals;
}

// With no column to group by, the sums cover all the selected checks together, and the texts and
// dates of the result stay blank.
Check sumOf(const Query<Check>& checks)
{
    Check total;
    for (const AnyRecord& sums : checks.select(sumsOfAmounts()))
        copyByName(sums.type(), sums.record(), recordType<Check>(), total);
    return total;
}

// Looks at the month and not the year, so the table has to hold a single year for the result to
// mean one period. For months 4 to 6, the dates March 31, April 7 and July 1 leave April 7. The
// dates are read when the term is built, so a date that enters the table later is not covered.
Term datedInMonths(const Database& db, const Table<Check>& table, int first, int last)
{
    std::vector<Value> dates = db.from(table).distinct(&Check::snp_ckdate);
    std::erase_if(dates, [&](const Value& date) { return date.date().month() < first || date.date().month() > last; });
    return col(&Check::snp_ckdate).in(dates);
}

} // namespace talvs::checkrun
