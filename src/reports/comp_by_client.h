#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"

// The workers' compensation analyses by client: the checks of a period whose client is on file, with the code and
// the rate of the check's main skill. The layouts cost the pay from the rate.
namespace talvs::reports {

/// A check of the history beside its client, its code and its rate (`wcclient`, `wcclient2`).
struct WcclientLine : Record {
    RECORD(WcclientLine);
    COLUMN(snp_number, Text<9>);
    COLUMN(snp_ename, Text<40>);
    COLUMN(snp_ckdate, Date);
    COLUMN(snp_wkend, Date);
    COLUMN(snp_gross, Money);
    COLUMN(snp_regpay, Money);
    COLUMN(snp_otpay, Money);
    COLUMN(snp_dtpay, Money);
    COLUMN(snp_skpay, Money);
    COLUMN(snp_vcpay, Money);
    COLUMN(holpay, Money);
    COLUMN(snp_othpay, Money);
    COLUMN(snp_nontax, Money);
    COLUMN(snp_mskill, Text<4>);
    COLUMN(snp_cust, Text<10>);
    COLUMN(number, Text<10>); // the client's
    COLUMN(name, Text<40>);
    COLUMN(wccode, Text<4>);
    COLUMN(wctext, Text<40>);
    COLUMN(wcrate, Number<8, 4>);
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
