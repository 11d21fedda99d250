#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"
#include "profitability/gross_margin.h"

// The gross earnings of billed time by transaction type.
namespace talvs::profitability {

/// A line of `grsales`. Lines of posted time keep the employee's number in `emp_number`.
struct GrossSalesLine : Record {
    RECORD(GrossSalesLine);
    COLUMN(name, Text<40>); // the client's, from the master
    COLUMN(location, Text<25>);
    COLUMN(billrate, Number<18, 6>);
    COLUMN(units, Number<13, 6>);
    COLUMN(c_name, Text<40>);
    COLUMN(emp_number, Text<9>);
    COLUMN(emplname, Text<40>);
    COLUMN(batchdate, Date);
    COLUMN(wkenddate, Date);
    COLUMN(transcode, Text<3>);
    COLUMN(skillcode, Text<4>);
};

/// The lines of the codes whose client is on file, by code, client name and employee name, from the invoice history
/// or from the paid and billed timecards. No date is tested.
std::vector<GrossSalesLine> grossSalesLines(const Database& db, LineSource source, const Codes& codes);

/// `grsales` in summary form over the lines whose batch date lies within the period, or over all of them when the
/// period has no start.
Report grossSalesReport(std::vector<GrossSalesLine> lines, DateRange period);

/// The dates that the Gross Sales screens offer, remembered on this workstation.
DateRange savedSalesDates(const Database& home);
void saveSalesDates(const Database& home, DateRange dates);

} // namespace talvs::profitability
