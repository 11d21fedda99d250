/*
 * Counts each employee's checks by quarter and sums the checks of one state or locality for a
 * quarter and for the year so far. Both counting functions rest on one pass over the history that
 * also corrects stored quarter digits, so even the one that fills rows in memory writes to the
 * database. The three functions for withholding state, unemployment state and locality differ in
 * the tax column alone and share one body.
 */
#include "quarterly/quarter_totals.h"

#include "checkrun/period_totals.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <unordered_map>

namespace talvs::quarterly {

namespace {

/// By employee number and quarter digit, one after the other.
using Counts = std::unordered_map<std::string, int>;

// The bar keeps the two parts apart: without it employee "12" with a blank quarter and employee
// "1" in quarter "2" would share the key "12".
std::string countKey(const std::string& number, const std::string& quarter)
{
    return number + '|' + quarter;
}

/// Mends the quarter digits of the history and counts the checks of each employee and quarter.
Counts countChecks(const Database& db)
{
    // Corrections are gathered during the pass and written after it, so the history is not changed
    // while it is being read.
    std::vector<Check> mended;
    Counts counts;
    db.from(prsnpsht).only({&Check::snp_number, &Check::snp_ckdate, &Check::qtrnum}).each([&](const Check& check) {
        // A check without a date keeps its stored digit, since there is nothing to derive one
        // from.
        const std::string quarter = check.snp_ckdate.empty() ? check.qtrnum : quarterText(check.snp_ckdate);
        if (quarter != check.qtrnum) {
            Check& row = mended.emplace_back();
            row.rowId = check.rowId;
            row.qtrnum = quarter;
        }
        // Counts under the corrected digit, so the result already agrees with what is written
        // below.
        ++counts[countKey(check.snp_number, quarter)];
    });
    if (!mended.empty()) {
        std::vector<Record*> rows;
        for (Check& row : mended)
            rows.push_back(&row);
        db.updateRecords(prsnpsht, rows, {&Check::qtrnum}, Database::Recheck::No);
    }
    return counts;
}

// An employee without checks in the quarter gets "  0", not a blank.
std::string countOf(const Counts& counts, const Check& row)
{
    const auto found = counts.find(countKey(row.snp_number, row.qtrnum));
    return checkCount(found == counts.end() ? 0 : found->second);
}

int lengthOf(TaxKey by)
{
    return by == TaxKey::Locality ? 4 : 2;
}

Term keyColumn(TaxKey by)
{
    switch (by) {
    case TaxKey::WithholdingState:
        return col(&Check::emp_sttax);
    case TaxKey::UnemploymentState:
        return col(&Check::emp_uetax);
    case TaxKey::Locality:
        return col(&Check::emp_lctax);
    }
    return {};
}

} // namespace

std::string checkCount(int count)
{
    return paddedLeft(std::to_string(count), 3);
}

void getnowks(const Database& db)
{
    db.transaction([&] {
        const Counts counts = countChecks(db);
        std::vector<Check> changed;
        db.from(sq).only({&Check::snp_number, &Check::qtrnum, &Check::skillcode}).each([&](const Check& row) {
            const std::string count = countOf(counts, row);
            // The texts are compared with their padding, so a stored "5" differs from "  5" and is
            // rewritten.
            if (count != row.skillcode) {
                Check& update = changed.emplace_back();
                update.rowId = row.rowId;
                update.skillcode = count;
            }
        });
        if (!changed.empty()) {
            std::vector<Record*> rows;
            for (Check& row : changed)
                rows.push_back(&row);
            db.updateRecords(sq, rows, {&Check::skillcode}, Database::Recheck::No);
        }
    });
}

void getstwks(const Database& db, std::vector<Check>& statesq)
{
    Counts counts;
    // The transaction is for the digits `countChecks` may write; the rows of `statesq` change in
    // memory only.
    db.transaction([&] { counts = countChecks(db); });
    for (Check& row : statesq)
        row.skillcode = countOf(counts, row);
}

StateTotals stateTotals(const Database& db, TaxKey by, const std::string& key, const std::string& quarterDigit,
                        int lastMonth)
{
    StateTotals totals;
    if (lastMonth < 1)
        return totals;
    const int length = lengthOf(by);
    db.reading([&] {
        // The key is cut to the compared length before its trailing blanks go, so a longer name
        // still matches by its first characters.
        const Term matches = left(keyColumn(by), length) == trimmedRight(left(key, length));
        const Term soFar = checkrun::datedInMonths(db, prsnpsht, 0, lastMonth) && matches;
        // Both totals share the month limit: with month 6 and digit "2", `statesy` takes the
        // checks up to June and `statesq` those among them marked "2".
        totals.statesq = checkrun::totalsByEmployee(db, soFar && col(&Check::qtrnum) == quarterDigit);
        totals.statesy = checkrun::totalsByEmployee(db, soFar);
    });
    return totals;
}

StateTotals getstqtr(const Database& db, const std::string& m_sname, const std::string& mqtrnum, int qmonth)
{
    return stateTotals(db, TaxKey::WithholdingState, m_sname, mqtrnum, qmonth);
}

StateTotals getueqtr(const Database& db, const std::string& m_sname, const std::string& mqtrnum, int qmonth)
{
    return stateTotals(db, TaxKey::UnemploymentState, m_sname, mqtrnum, qmonth);
}

StateTotals getlcqtr(const Database& db, const std::string& m_lname, const std::string& mqtrnum, int qmonth)
{
    return stateTotals(db, TaxKey::Locality, m_lname, mqtrnum, qmonth);
}

int lastMonthOf(const std::string& quarterDigit)
{
    if (quarterDigit.size() != 1 || quarterDigit[0] < '1' || quarterDigit[0] > '4')
        return 0;
    // "2" gives 2 * 3 = 6. The 0 returned above for other text makes `stateTotals` return empty
    // totals.
    return (quarterDigit[0] - '0') * 3;
}

} // namespace talvs::quarterly
