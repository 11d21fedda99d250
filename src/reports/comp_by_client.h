#pragma once

#include "data/check_pay.h"
#include "data/checks.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"

// The workers' compensation analyses by client: the checks of a period whose client is on file, with the code and
// the rate of the check's main skill. The layouts cost the pay from the rate.
namespace talvs::reports {

/// A check of the history beside its client, its code and its rate (`wcclient`, `wcclient2`).
struct WcclientLine : CheckPay {
    DERIVED_RECORD(WcclientLine, CheckPay);
    COLUMN_FROM(snp_othpay, Check);
    COLUMN_FROM(snp_nontax, Check);
    COLUMN_FROM(snp_mskill, Check);
    COLUMN_FROM(snp_cust, Check);
    COLUMN_FROM(number, Arcustmr); // the client's
    COLUMN_FROM(name, Arcustmr);
    COLUMN_FROM(wccode, Wkcodes);
    COLUMN_FROM(wctext, Wkcodes);
    COLUMN_FROM(wcrate, Wkcodes);
    // Each holds the rate, from which the layouts work the costs.
    COLUMN(wcrcost, Number<18, 4>);
    COLUMN(wcocost, Number<18, 4>);
    COLUMN(wcdcost, Number<18, 4>);
    COLUMN(wcvcost, Number<18, 4>);
    COLUMN(client, Text<25>);
};

/// The checks dated within the period whose client is on file, by client, code and employee name.
std::vector<WcclientLine> compByClient(const Database& db, DateRange period);

/// `wcclient` in detail, or `wcclient2` in summary.
Report wcclientReport(std::vector<WcclientLine> lines, DateRange period, bool summary);

} // namespace talvs::reports
