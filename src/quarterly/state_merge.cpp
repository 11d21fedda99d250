/*
 * Merges one state's checks from several data directories into a row per employee number, for the
 * quarter and for the year up to its end. mergeQuarter gathers the checks, totals them twice, and
 * then uses the year rows to work out each quarter row's wages under the limit. camag runs it over
 * the listed directories and replaces `msq` and `msy` with the result. The functions at the end
 * take quarter rows for the wage file, the contribution and the withholding, so they depend on the
 * merge having filled `unp` and the month flags.
 */
#include "quarterly/state_merge.h"

#include "data/checks.h"
#include "data/employees.h"
#include "data/schema.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "quarterly/new_hires.h"
#include "quarterly/quarter_totals.h"
#include "quarterly/state_lists.h"
#include "quarterly/tables.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

namespace talvs::quarterly {

namespace {

/// The columns of a check that the merge reads, by name.
struct MergeCheck : Record {
    RECORD(MergeCheck);
    COLUMN_FROM(snp_number, Check);
    COLUMN_FROM(snp_ckdate, Check);
    COLUMN_FROM(snp_wkend, Check);
    COLUMN_FROM(emp_sttax, Check);
    TALVS_MERGED_AMOUNTS(TALVS_CHECK_COLUMN)
    COLUMN_FROM(qtrnum, Check);
};
/// The check history, as the merge reads it.
const Table<MergeCheck> mergedHistory{"prsnpsht"};

/// The columns of an employee that the totals take.
struct MergeEmployee {
    std::string emp_name, emp_addr, emp_city, emp_state, emp_zip;
};

/// One merged check: the amounts the totals add, and the employee of its own directory.
struct MergedCheck {
    MergeCheck check;
    // Points into a map that mergeQuarter owns, so a merged check must not outlive that call.
    const MergeEmployee* employee;
};

void addTo(MergedTotals& total, const MergeCheck& check)
{
// The same list of amounts declares the columns of MergeCheck, so an amount added to the list is
// both read and summed.
#define TALVS_ADD_AMOUNT(name) total.name += check.name;
    TALVS_MERGED_AMOUNTS(TALVS_ADD_AMOUNT)
#undef TALVS_ADD_AMOUNT
    ++total.checks;
}

MergedTotals firstOf(const MergedCheck& merged)
{
    // The amounts and the check count are left alone here: totalled passes the first check to
    // addTo as well, and filling them here would count it twice.
    MergedTotals row;
    row.snp_number = merged.check.snp_number;
    row.emp_name = merged.employee->emp_name;
    row.emp_addr = merged.employee->emp_addr;
    row.emp_city = merged.employee->emp_city;
    row.emp_state = merged.employee->emp_state;
    row.emp_zip = merged.employee->emp_zip;
    row.emp_sttax = merged.check.emp_sttax;
    row.snp_ckdate = merged.check.snp_ckdate;
    return row;
}

/// Per employee number, the first check's columns and the sums of those chosen.
std::vector<MergedTotals> totalled(const std::vector<MergedCheck>& checks,
                                   const std::function<bool(const MergeCheck&)>& chosen)
{
    std::vector<MergedTotals> rows;
    std::unordered_map<std::string_view, std::size_t> places; // by number, into the checks' own texts
    for (const MergedCheck& merged : checks) {
        if (!chosen(merged.check))
            continue;
        // A new number is given the index of the row about to be added; a known one keeps its
        // index. Indexes are used because `rows` may move its elements as it grows.
        const auto [at, added] = places.try_emplace(merged.check.snp_number, rows.size());
        if (added)
            rows.push_back(firstOf(merged));
        addTo(rows[at->second], merged.check);
    }
    // Sorting moves the rows and makes the indexes in `places` stale, so it has to come after the
    // last check is added.
    std::ranges::sort(rows, {}, &MergedTotals::snp_number);
    return rows;
}

void rebuild(const Database& db, const Table<MergedTotals>& table, std::vector<MergedTotals> rows)
{
    db.transaction([&] {
        db.from(table).remove();
        db.insertAll(table, rows);
    });
}

} // namespace

// `y` includes `q`, so `y - q` is what was earned before the quarter. With a limit of 7000 and
// 3000 in the quarter, a year of 6500 gives the full 3000, a year of 9000 gives 1000 (6000 came
// before), and a year of 12000 gives 0.
Decimal getm_xxx(Decimal y, Decimal q, Decimal limit)
{
    if (y <= limit)
        return q;
    if (y - q <= limit)
        return limit - (y - q);
    return Decimal();
}

// Days 8 to 14 hold each weekday once, so weeks that end on a fixed weekday match once a month.
bool inCountedWeek(Date wkend, int year, int month)
{
    return !wkend.empty() && wkend.year() == year && wkend.month() == month && wkend.day() >= 8 && wkend.day() <= 14;
}

MergedQuarter mergeQuarter(const std::vector<Database>& directories, const StateRequest& request, Progress& progress)
{
    const int lastMonth = lastMonthOf(request.m_qtr);
    if (lastMonth == 0)
        throw Refusal("Choose the quarter, 1 to 4.");
    // The abbreviation is compared with the first two characters of the tax code, so one of
    // another length could match no check.
    if (length(request.m_sname) != 2)
        throw Refusal("Give the state's two-letter abbreviation.");

    // The employees are kept for the whole merge: a check points at the row of its own directory. Just the columns
    // that the totals take, as an employee's record is wide.
    std::vector<std::unordered_map<std::string, MergeEmployee>> employees;
    // Room for every directory keeps the vector from reallocating, so the maps stay in place while
    // checks point into them.
    employees.reserve(directories.size());
    std::vector<MergedCheck> checks;
    for (const Database& directory : directories) {
        progress.phase(directory.directory().string());
        auto& people = employees.emplace_back();
        directory.from(premploy)
            .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_addr, &Premploy::emp_city,
                   &Premploy::emp_state, &Premploy::emp_zip})
            .each([&](const Premploy& person) {
                // When an employee number occurs twice in a directory, the first row read is kept.
                people.try_emplace(person.emp_number, MergeEmployee{person.emp_name, person.emp_addr, person.emp_city,
                                                                    person.emp_state, person.emp_zip});
            });
        // Stored order matters: totalled takes the name, address, tax code and date of a row from
        // the first check it meets. A number found in two directories becomes one row, with these
        // details from the directory listed first.
        const auto state = directory.from(mergedHistory)
                               .where(left(col(&MergeCheck::emp_sttax), 2) == request.m_sname)
                               .orderBy({rowId()});
        state.each([&](const MergeCheck& check) {
            // Compared again in memory, so a check is taken only when its code matches the request
            // exactly.
            if (left(check.emp_sttax, 2) != request.m_sname)
                return;
            // A check whose number has no employee in its own directory is left out of both
            // totals.
            const auto employee = people.find(check.snp_number);
            if (employee != people.end())
                checks.push_back({check, &employee->second});
        });
    }
    // Replaces the stored quarter with the one worked out from the check date, so the selection
    // below follows the date.
    for (MergedCheck& merged : checks)
        merged.check.qtrnum = quarterText(merged.check.snp_ckdate);

    MergedQuarter merge;
    merge.msq = totalled(checks, [&](const MergeCheck& check) { return check.qtrnum == request.m_qtr; });
    // For quarter "2" this takes the checks of January to June, while the quarter rows take April
    // to June. Undated checks are left out.
    merge.msy = totalled(checks, [&](const MergeCheck& check) {
        return !check.snp_ckdate.empty() && check.snp_ckdate.month() <= lastMonth;
    });

    // A check history holds one calendar year: the year of its checks.
    int year = 0;
    for (const MergedCheck& merged : checks) {
        if (!merged.check.snp_ckdate.empty()) {
            year = merged.check.snp_ckdate.year();
            break;
        }
    }
    // Points at the rows of `merge.msy`, which must not be changed or sorted while this map is in
    // use.
    std::map<std::string, const MergedTotals*> yearRows;
    for (const MergedTotals& row : merge.msy)
        yearRows[row.snp_number] = &row;
    for (MergedTotals& row : merge.msq) {
        progress.phase("Unemployment -- " + row.snp_number);
        const auto found = yearRows.find(row.snp_number);
        // Without a year row, the quarter's wages stand for the year's, and the limit is then
        // applied to the quarter alone.
        const Decimal yearWages = found == yearRows.end() ? row.taxableWages() : found->second->taxableWages();
        row.unp = getm_xxx(yearWages, row.taxableWages(), request.m_stlmt);
    }
    const int firstMonth = lastMonth - 2;
    std::unordered_map<std::string_view, std::vector<Date>> weekEndings;
    // Takes the week endings of every merged check, whatever its check date. A check dated 2 July
    // for a week ending 12 June sets `m3` of the second quarter, provided the employee has a row
    // in that quarter.
    for (const MergedCheck& merged : checks)
        weekEndings[merged.check.snp_number].push_back(merged.check.snp_wkend);
    for (MergedTotals& row : merge.msq) {
        progress.phase("Count Employee's -- " + row.snp_number);
        // The months are flags, not counts: several matching weeks in a month still leave 1.
        for (const Date wkend : weekEndings[row.snp_number]) {
            if (inCountedWeek(wkend, year, firstMonth))
                row.m1 = 1;
            if (inCountedWeek(wkend, year, firstMonth + 1))
                row.m2 = 1;
            if (inCountedWeek(wkend, year, firstMonth + 2))
                row.m3 = 1;
        }
    }
    return merge;
}

std::vector<Database> listedDirectories(const Database& db)
{
    std::vector<Database> directories;
    for (const W2path& row : db.from(w2path).orderBy({&W2path::morder}).all()) {
        const std::filesystem::path folder = trimmed(row.apath);
        // One bad folder refuses the whole list, since skipping it would give totals that lack a
        // directory's checks.
        if (!isDataDirectory(folder))
            throw Refusal("The data directory " + folder.string() +
                          " of the list is not a data directory; mend the list and run the merge again.");
        // Compares the folders themselves and not their spelling, so the directory already open is
        // used again under any path that leads to it.
        directories.push_back(
            std::filesystem::equivalent(folder, db.directory()) ? db : Database::open(folder, agencySchema()));
    }
    // An empty list means a merge of the current directory alone.
    if (directories.empty())
        directories.push_back(db);
    return directories;
}

MergedQuarter camag(const Database& db, const StateRequest& request)
{
    Progress silent;
    return camag(db, request, silent);
}

MergedQuarter camag(const Database& db, const StateRequest& request, Progress& progress)
{
    // The merge is complete before either table is touched, so a refusal during it leaves both as
    // they were.
    MergedQuarter merge = mergeQuarter(listedDirectories(db), request, progress);
    rebuild(db, msq, merge.msq);
    rebuild(db, msy, merge.msy);
    return merge;
}

std::vector<DirectoryCheck> doquery(const Database& directory)
{
    const auto people = directory.from(premploy).byKey(&Premploy::emp_number);
    std::vector<DirectoryCheck> joined;
    directory.from(prsnpsht).orderBy({rowId()}).each([&](const Check& check) {
        // Checks without an employee are dropped, as in the merge, but here every state and date
        // is taken.
        if (const auto employee = people.find(check.snp_number); employee != people.end())
            joined.push_back({check, employee->second});
    });
    // The stable sort keeps the checks of equal names in stored order.
    std::stable_sort(joined.begin(), joined.end(), [](const DirectoryCheck& a, const DirectoryCheck& b) {
        return a.employee.emp_name < b.employee.emp_name;
    });
    return joined;
}

bool isDataDirectory(const std::filesystem::path& folder)
{
    // With an error code, a path that cannot be examined gives false instead of throwing.
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder, error) && Database::existsIn(folder);
}

std::vector<StateErr> stateCodeErrors(const std::vector<Database>& directories, const std::string& quarter)
{
    std::vector<StateErr> errors;
    std::set<std::pair<std::string, std::string>> seen;
    for (const Database& directory : directories) {
        directory.from(prsnpsht)
            .only({&Check::snp_number, &Check::snp_ckdate, &Check::emp_sttax})
            .each([&](const Check& check) {
                if (quarterText(check.snp_ckdate) != quarter || isStateCode(check.emp_sttax))
                    return;
                // The set spans all directories, so a pair of tax code and employee number is
                // reported once however many checks carry it.
                if (seen.insert({check.emp_sttax, check.snp_number}).second)
                    errors.push_back({.emp_sttax = check.emp_sttax, .snp_number = check.snp_number});
            });
    }
    return errors;
}

std::vector<MediaEmployee> mediaEmployees(const std::vector<MergedTotals>& quarter, bool cafeteriaplan_ui)
{
    std::vector<MediaEmployee> employees;
    for (const MergedTotals& row : quarter) {
        const SplitName name = splitName(row.emp_name);
        Decimal wages = row.taxableWages();
        if (cafeteriaplan_ui)
            wages += row.snp_ded7 + row.snp_ded8 + row.snp_ded9;
        // The week count is the number of checks merged into the row, and `unp` is passed on as
        // the merge left it.
        employees.push_back({.empssn = row.snp_number,
                             .fname = name.fname,
                             .mname = name.mname,
                             .lname = name.lname,
                             .eqstugrs = wages,
                             .unp = row.unp,
                             .thenumwks = row.checks,
                             .m1 = static_cast<int>(row.m1),
                             .m2 = static_cast<int>(row.m2),
                             .m3 = static_cast<int>(row.m3)});
    }
    return employees;
}

Decimal unemploymentContribution(const std::vector<MergedTotals>& quarter, Decimal ratePercent)
{
    Decimal wages;
    for (const MergedTotals& row : quarter)
        wages += row.unp;
    // The rate is a percentage applied to the sum, and cents are settled once. Three employees
    // with 33.35 each at 1 percent give 1.00; settled one by one, 0.33 each would give 0.99.
    return (wages * ratePercent / 100).cents();
}

Decimal stateWithholding(const std::vector<MergedTotals>& quarter)
{
    Decimal withheld;
    for (const MergedTotals& row : quarter)
        withheld += row.snp_statwh + row.snp_deds;
    return withheld;
}

} // namespace talvs::quarterly
