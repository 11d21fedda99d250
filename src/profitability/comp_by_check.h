#pragma once

#include "data/check_pay.h"
#include "data/checks.h"
#include "data/code_tables.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"

// The workers' compensation cost of the paychecks of a period, check by check, by workers' compensation code.
namespace talvs::profitability {

/// A check of the history with its code and costs (`wcpay`).
struct WcpayLine : CheckPay {
    DERIVED_RECORD(WcpayLine, CheckPay);
    COLUMN_FROM(holhrs, Check);
    COLUMN_FROM(snp_othpay, Check);
    COLUMN_FROM(snp_nontax, Check);
    COLUMN_FROM(snp_reghrs, Check);
    COLUMN_FROM(snp_othrs, Check);
    COLUMN_FROM(snp_dthrs, Check);
    COLUMN_FROM(snp_skhrs, Check);
    COLUMN_FROM(snp_vchrs, Check);
    COLUMN_FROM(snp_mskill, Check);
    COLUMN_FROM(wccode, Wkcodes);
    COLUMN_FROM(wctext, Wkcodes);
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
