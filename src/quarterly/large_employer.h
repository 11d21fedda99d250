#pragma once

#include "platform/store/database.h"
#include "platform/store/table.h"

// The full-time equivalents of each month, for the large-employer test of the health-care law.
namespace talvs::quarterly {

/// One month of the check history.
struct Largeemployer : Record {
    RECORD(Largeemployer);
    COLUMN(theyear, Integer<4>);
    COLUMN(themonth, Integer<2>);
    COLUMN(thehours, Number<12, 2>); // every employee's hours of the month, each capped at the hours figure
    COLUMN(fte, Number<12, 2>);      // thehours divided by the hours figure
};

struct FullTimeEquivalents {
    std::vector<Largeemployer> months; // in order of year and month; only months that have checks
    std::int64_t average = 0;          // the average fte, its fraction dropped
};

/// Throws Refusal unless the hours figure is above 0.
FullTimeEquivalents largeEmployer(const Database& db, Decimal hoursFigure);

} // namespace talvs::quarterly
