#pragma once

#include "profitability/gross_margin.h"
#include "profitability/sales_by_invoice.h"
#include "shell/screen.h"

// The criteria screens of the profitability reports, and the runs that ask their questions and print.
namespace talvs::profitability {

/// A check box for each transaction code that a report offers.
struct CodeBox {
    std::string caption;
    std::string code;
    bool ticked = false;
};
using CodeBoxes = std::vector<CodeBox>;

/// "GMGP": the gross margin report of the paid and billed timecards (`gmgph`), of the invoice history (`gmgphin`) or
/// of the latest invoice run (`gmgpin`).
class GrossMarginForm : public Screen {
public:
    GrossMarginForm(Workstation& station, LineSource source);

private:
    void print(bool summary);
    void graph();

    LineSource source_;
    CodeBoxes codes_;
    Date startdate_;
    Date enddate_;
    std::string cust_;
};

/// "Gross Earnings By Trans Type", over the invoice history (`grsalesin`) or the paid and billed timecards.
class GrossSalesForm : public Screen {
public:
    GrossSalesForm(Workstation& station, LineSource source);

private:
    void print();

    LineSource source_;
    CodeBoxes codes_;
    DateRange dates_;
};

/// "Sales Report": the criteria of one run of Sales By Invoice in one mode.
class SalesReportForm : public Screen {
public:
    SalesReportForm(Workstation& station, SalesRequest request);

private:
    void print(bool summary);

    SalesRequest request_;
    CodeBoxes codes_;
};

/// "Report By", then a salesperson if one is wanted, then the Sales Report screen. Closing "Report By" ends the run.
void newsales(Workstation& station);
/// Staffer Productivity, from the invoice history or from the paid and billed timecards.
void stafferProductivity(Workstation& station, LineSource source);
/// Workers Comp Analysis By Check.
void wcpay(Workstation& station);

} // namespace talvs::profitability
