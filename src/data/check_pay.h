#pragma once

#include "data/checks.h"
#include "platform/store/column_from.h"

namespace talvs {

/// Whom a check of the history paid, when, and its pay by kind: the columns with which each line of the workers'
/// compensation listings begins, as the history holds them.
struct CheckPay : Record {
    RECORD(CheckPay);
    COLUMN_FROM(snp_number, Check);
    COLUMN_FROM(snp_ename, Check);
    COLUMN_FROM(snp_ckdate, Check);
    COLUMN_FROM(snp_wkend, Check);
    COLUMN_FROM(snp_gross, Check);
    COLUMN_FROM(snp_regpay, Check);
    COLUMN_FROM(snp_otpay, Check);
    COLUMN_FROM(snp_dtpay, Check);
    COLUMN_FROM(snp_skpay, Check);
    COLUMN_FROM(snp_vcpay, Check);
    COLUMN_FROM(holpay, Check);
};

} // namespace talvs
