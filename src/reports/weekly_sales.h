#pragma once

#include "data/contacts.h"
#include "data/receivables.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"
#include "reports/beside_client.h"

#include <optional>

// Weekly Sales Analysis: a salesperson's (or everybody's) invoicing in a period beside the sales contacts made in it.
namespace talvs::reports {

/// An invoice row of the receivables beside its client (`salesfig`).
using SalesFigure = BesideClient<Artrans>;

/// A contact of the client log beside its client (`salesrep`). `ccallback` is the client's own callback date.
struct SalesContact : Arcontac {
    DERIVED_RECORD(SalesContact, Arcontac);
    COLUMN(name, Text<40>);
    COLUMN(cstatus, Flag);
    COLUMN(location, Text<25>);
    COLUMN(cname1, Text<40>);
    COLUMN(title1, Text<25>);
    COLUMN(cphone1, Text<13>);
    COLUMN(phone1ext, Text<4>);
    COLUMN(potential, Text<10>);
    COLUMN(ccallback, Date);
    COLUMN(salesman, Text<10>);
};

/// The counters handed to both layouts.
struct SalesCounts {
    std::int64_t templ = 0; // clients invoiced
    std::int64_t tmail = 0;
    std::int64_t tphone = 0;
    std::int64_t tvisit = 0;
    std::int64_t tpr = 0;
    std::int64_t tapp = 0;
    std::int64_t tface = 0;
    std::int64_t tstat = 0; // contacts of any kind
};

struct SalesAnalysis {
    std::vector<SalesFigure> invoices;  // by client name
    std::vector<SalesContact> contacts; // by client name
    SalesCounts counts;
};

/// The salesperson's code, compared exactly; none for all salespeople. Invoices count by the client's `csalesman`,
/// contacts by its `salesman`.
SalesAnalysis weeklySales(const Database& db, DateRange period, const std::optional<std::string>& salesperson);

/// `salesrep` and then `salesfig`, each over one blank row when it has none.
std::vector<Report> weeklySalesReports(SalesAnalysis analysis, DateRange period,
                                       const std::optional<std::string>& salesperson, const std::string& name);

} // namespace talvs::reports
