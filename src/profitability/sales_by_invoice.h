#pragma once

#include "platform/printing/report.h"
#include "profitability/work_lines.h"

// What the agency billed against what the billed time cost, invoice by invoice, totalled by staffer or by the
// client's salesperson, with markups per invoice, client, group and report.
namespace talvs::profitability {

/// The four ways of grouping a run. None when the "Report By" dialog was closed.
enum class SalesMode { OneSalesperson, AllSalespeople, OneStaffer, AllStaffers };

inline constexpr auto blankStaffer = "BLANK";
/// The markup that stands for "no figure".
inline constexpr Decimal noFigure = 0.0001_d;

/// A line of `cusjob`.
struct SalesLine : Arinvrcd {
    DERIVED_RECORD(SalesLine, Arinvrcd);
    COLUMN(ovrhead, Number<18, 2>);
    COLUMN(workcomp, Number<18, 2>); // on straight-time pay
    COLUMN(payburd, Number<18, 2>);
    COLUMN(iavg, Number<18, 4>); // markups in per cent without overhead: of the invoice, client, group and report
    COLUMN(cavg, Number<18, 4>);
    COLUMN(tavg, Number<18, 4>);
    COLUMN(savg, Number<18, 4>);
    COLUMN(paid, Number<18, 2>);
    COLUMN(theavg, Number<18, 4>); // of the line, over pay and burden
    COLUMN(billed, Number<18, 2>);
    COLUMN(salescode, Text<10>);
    COLUMN(wccode, Text<4>);
    COLUMN(wcrate, Number<18, 4>);
    COLUMN(wccost, Number<18, 4>); // on the whole pay
    COLUMN(i2avg, Number<18, 4>);  // the same four with overhead
    COLUMN(c2avg, Number<18, 4>);
    COLUMN(t2avg, Number<18, 4>);
    COLUMN(s2avg, Number<18, 4>);
    COLUMN(name, Text<40>); // the client's, from the master
    COLUMN(location, Text<25>);
    COLUMN(comm, Number<18, 4>); // the commission rate of the staffer or salesperson
};

struct SalesRequest {
    SalesMode mode = SalesMode::AllStaffers;
    bool summary = false; // the Summary Report: job orders' staffers in upper case
    std::string theans;   // the chosen staffer's name
    std::string mycode;   // the chosen salesperson's code
    std::string myname;   // and name
    Codes codes;          // ticked
    DateRange period;     // of the invoice run, and then of the invoice
    std::string client;   // blank for all
};

/// The rows that take part, completed and in print order. Nothing when no line was selected at all; no rows when
/// lines were selected but none is of the one staffer or salesperson chosen.
std::optional<std::vector<SalesLine>> salesLines(const Database& db, const SalesRequest& request,
                                                 const Factors& factors);

/// The markup of some sums over the cost, in per cent to four places; noFigure without pay or billing.
Decimal markupOver(Decimal billed, Decimal paid, Decimal cost);

/// `NEWSALES` or `news2` in summary form over the rows invoiced within the period.
Report salesReport(std::vector<SalesLine> lines, const SalesRequest& request, const Factors& factors);

} // namespace talvs::profitability
