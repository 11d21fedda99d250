#pragma once

#include "platform/printing/report.h"
#include "profitability/gross_margin.h"

// Billed time credited to the staffer who took the business: lines, pay and billing per staffer, with the employees
// and clients served and the permanent-placement fees earned.
namespace talvs::profitability {

inline constexpr auto notFilledIn = "Not Filled In!";

/// A line of `qclient`: the source line with its staffer (upper case), skill text and full-pay cost.
struct StafferLine : Cusjob {
    DERIVED_RECORD(StafferLine, Cusjob);
    COLUMN(employee, Text<9>);
    COLUMN(tookit2, Text<25>); // the job order's staffer, in upper case
    COLUMN(skilltext, Text<40>);
};

/// What the layout asks of each staffer: `cnttook`, `ctookit` and `cpermtk`.
struct StafferCounts : Record {
    RECORD(StafferCounts);
    COLUMN(tookit, Text<25>);
    COLUMN(employees, Integer<9>);
    COLUMN(clients, Integer<9>);
    COLUMN(perm, Number<18, 2>); // billing of the placement fees
};

struct Productivity {
    std::vector<StafferLine> lines; // in staffer order, the lines without one first
    std::vector<StafferCounts> staffers;
    Decimal totunits;
    Decimal avgpay; // a sum of shares each rounded to cents
    Decimal avgbill;
    Decimal avgmark; // per cent; 0 without pay
    Decimal totbill;
    Decimal totpay;
    std::int64_t temploy = 0;
    std::int64_t tclient = 0;
    Decimal pptotal;
};

/// The week that the report proposes: from the pay cycle's week ending when there is one, else from the last Sunday
/// before today.
DateRange proposedWeek(const Database& db, Date today);

/// Upper-cases the staffer names of the job orders in one write. A row that another window holds keeps its name.
void upperCaseStaffers(const Database& db);

/// The lines of the period, from the invoice history or the paid and billed timecards (LineSource::PostedTime), of
/// every code but "NTX", "A", "B" and "C", whose client and job order are on file.
Productivity productivity(const Database& db, LineSource source, DateRange period);

/// `tooksumm` over the lines that are not placements.
Report tooksumm(Productivity made, const Factors& factors, DateRange period);

} // namespace talvs::profitability
