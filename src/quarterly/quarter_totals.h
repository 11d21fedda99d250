#pragma once

#include "data/checks.h"
#include "platform/store/database.h"

// Each employee's number of checks in the quarter, and the quarter and year totals of one state or locality.
namespace talvs::quarterly {

/// A `skillcode`: the count right-aligned in three characters ("  5").
std::string checkCount(int count);

/// `getnowks`: gives every check of the history the quarter of its date, and writes into each row of `sq` the
/// number of its employee's checks in its quarter (every check of that quarter, of any state, whatever its month).
/// Only the values that change are written, in one transaction.
void getnowks(const Database& db);

/// The quarter and year-to-date totals of the checks of one state or locality, with the columns of the check: the
/// numbers summed, every other column as on the employee's first check in stored order. They belong to the window
/// that built them.
struct StateTotals {
    std::vector<Check> statesq; // in employee-number order
    std::vector<Check> statesy; // likewise
};

/// Which of the employee's tax codes on the check selects it, and how many of its first characters count.
enum class TaxKey {
    WithholdingState,  // emp_sttax, 2
    UnemploymentState, // emp_uetax, 2
    Locality,          // emp_lctax, 4
};

/// The checks whose key matches the first characters of `key`, dated in months up to `lastMonth`: in `statesq` those
/// of the quarter `quarterDigit` ("1" to "4"), in `statesy` those of the year. A last month of 0 selects nothing.
StateTotals stateTotals(const Database& db, TaxKey by, const std::string& key, const std::string& quarterDigit,
                        int lastMonth);

/// `getstqtr`, `getueqtr` and `getlcqtr`: the totals of a withholding state, an unemployment state (`m_sname`) or a
/// locality (`m_lname`).
StateTotals getstqtr(const Database& db, const std::string& m_sname, const std::string& mqtrnum, int qmonth);
StateTotals getueqtr(const Database& db, const std::string& m_sname, const std::string& mqtrnum, int qmonth);
StateTotals getlcqtr(const Database& db, const std::string& m_lname, const std::string& mqtrnum, int qmonth);

/// `getstwks`: as getnowks, into the rows of a state's quarter totals.
void getstwks(const Database& db, std::vector<Check>& statesq);

/// The last month of a quarter digit: 3, 6, 9 or 12, and 0 for any other.
int lastMonthOf(const std::string& quarterDigit);

} // namespace talvs::quarterly
