#pragma once

#include "data/checks.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"

// The workers' compensation cost of the paychecks of a period, check by check, by workers' compensation code.
namespace talvs::profitability {

/// A check of the history with its code and costs (`wcpay`).
struct WcpayLine : Record {
    RECORD(WcpayLine);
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
    COLUMN(holhrs, Number<12, 2>);
    COLUMN(snp_othpay, Money);
    COLUMN(snp_nontax, Money);
    COLUMN(snp_reghrs, Number<12, 2>);
    COLUMN(snp_othrs, Number<12, 2>);
    COLUMN(snp_dthrs, Number<12, 2>);
    COLUMN(snp_skhrs, Number<12, 2>);
    COLUMN(snp_vchrs, Number<12, 2>);
    COLUMN(snp_mskill, Text<4>);
    COLUMN(wccode, Text<4>);
    COLUMN(wctext, Text<40>);
    COLUMN(wcrate, Number<18, 4>);
    COLUMN(wcrcost, Number<18, 4>); // of the straight-time pay: regular, sick, vacation, holiday and other
    COLUMN(wcocost, Number<18, 4>); // of overtime, on its straight-time part
    COLUMN(wcdcost, Number<18, 4>); // of double time, on its straight-time part
};

/// The checks dated within the period, in the order of code, employee name and the check date's text (month first).
std::vector<WcpayLine> compByCheck(const Database& db, DateRange period);

/// `wcpay`, in detail or in summary.
Report wcpayReport(std::vector<WcpayLine> lines, DateRange period, bool summary);

} // namespace talvs::profitability
