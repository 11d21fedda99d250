#pragma once

#include "data/checks.h"
#include "data/employees.h"
#include "platform/core/progress.h"
#include "quarterly/state_media.h"
#include "quarterly/tables.h"

#include <filesystem>

// The quarter and year totals of one state over the check histories of several data directories.
namespace talvs::quarterly {

/// What the state report information dialog asks.
struct StateRequest {
    std::string m_sname; // two-letter state abbreviation
    Decimal m_stlmt;     // state unemployment wage limit
    Decimal m_srate;     // state unemployment rate, in percent
    std::string m_qtr;   // "1" to "4"
};

/// The merged totals, in employee-number order.
struct MergedQuarter {
    std::vector<MergedTotals> msq;
    std::vector<MergedTotals> msy;
};

/// `getm_xxx`: the part of the quarter's taxable wages `q` that lies under the limit, given the year's `y`, the
/// quarter included.
Decimal getm_xxx(Decimal y, Decimal q, Decimal limit);

/// Whether a week-ending date lies from the 8th to the 14th of the month.
bool inCountedWeek(Date wkend, int year, int month);

/// The checks of every directory, in list order, whose state tax code begins with the state: `msq` over the
/// quarter's checks, `msy` over the checks up to the quarter's last month; `unp` and the month flags in `msq`. A
/// check whose employee has no row in its own directory is left out.
MergedQuarter mergeQuarter(const std::vector<Database>& directories, const StateRequest& request, Progress& progress);

/// The directories of `w2path` in `morder`, each opened as a database of its own; with no row, the data directory
/// alone.
std::vector<Database> listedDirectories(const Database& db);

/// `camag`: merges the listed directories and rebuilds `msq` and `msy`, one transaction each.
MergedQuarter camag(const Database& db, const StateRequest& request, Progress& progress);
MergedQuarter camag(const Database& db, const StateRequest& request);

/// One check of a listed directory with its employee's record.
struct DirectoryCheck {
    Check check;
    Premploy employee;
};
/// `doquery1` and `doquery2`: the checks of one directory that have an employee record there, by employee name.
std::vector<DirectoryCheck> doquery(const Database& directory);

/// Whether a folder is a data directory holding the check history and the employees.
bool isDataDirectory(const std::filesystem::path& folder);

/// The checks of the quarter whose state tax code is blank or begins with no state's code, one row an employee and
/// code, over the listed directories.
std::vector<StateErr> stateCodeErrors(const std::vector<Database>& directories, const std::string& quarter);

/// The wage records of a state file, from the merged quarter: taxable wages (deductions 7 to 9 added back when they
/// are subject to unemployment), the wages under the limit, the checks and the month flags; names split.
std::vector<MediaEmployee> mediaEmployees(const std::vector<MergedTotals>& quarter, bool cafeteriaplan_ui);

/// The employer's contribution: the wages under the limit times the rate in percent, rounded once.
Decimal unemploymentContribution(const std::vector<MergedTotals>& quarter, Decimal ratePercent);
/// The state income tax withheld, with the additional state withholding.
Decimal stateWithholding(const std::vector<MergedTotals>& quarter);

} // namespace talvs::quarterly
