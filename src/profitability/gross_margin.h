#pragma once

#include "platform/printing/report.h"
#include "profitability/work_lines.h"

// The gross margin and gross profit reports of billed time, from the paid and billed timecards, the invoice history
// or the latest invoice run.
namespace talvs::profitability {

enum class LineSource {
    PostedTime, // postback, dated by each line's batch date
    DailyTime,  // postempt, the posted lines not yet paid and billed, likewise
    Invoices,   // arinvbak, dated by the invoice
    CurrentRun, // arinvrcd, dated by the invoice
};

/// The lines of the codes whose client is on file, completed and in the order of sortWorkLines(). From posted time,
/// a line whose skill or workers' compensation code is not on file is left out, and non-taxable pay is costed; from
/// invoices such a line is kept at no cost, and non-taxable pay costs nothing.
std::vector<Cusjob> grossMarginLines(const Database& db, LineSource source, const Codes& codes);

/// `gmgprs` or `gmgprsum` over the lines dated within the period, of one client or of all when `client` is blank.
Report grossMarginReport(std::string layout, std::vector<Cusjob> lines, const Factors& factors, DateRange period,
                         const std::string& client = {});

} // namespace talvs::profitability
