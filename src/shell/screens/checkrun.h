#pragma once

#include "platform/store/term.h"
#include "shell/screen_key.h"
#include "shell/screens/employees.h"

namespace talvs::screens {

inline constexpr ScreenKey<> get_ck{"get_ck"};   // the Append
inline constexpr ScreenKey<> payedit{"payedit"}; // Pay Check Edit/Void

struct CheckDeductionsArgs {
    Term rows;             // by default all of them
    bool appended = false; // from the deduction history instead of the open pay cycle
};
inline constexpr ScreenKey<CheckDeductionsArgs> ckdedu{"ckdedu"}; // Check Deductions

// No menu or button leads to these two; they are started by name.
inline constexpr ScreenKey<> get_ck_program{"get_ck_program"}; // posts the open checks' liabilities. A function.
inline constexpr ScreenKey<> emppay{"emppay"};                 // the check history, by employee name

/// A quarter (1 to 4) and a month (1 to 12) of it; 0 when not chosen.
struct PayPeriod {
    int quarter = 0;
    int month = 0;
};
/// Rebuilds the month, quarter and year totals, and answers with the period chosen.
inline constexpr ScreenKey<PayPeriod, PayPeriod> upptd{"upptd"};

inline constexpr ScreenKey<> vdocheck{"vdocheck"};                   // the pay-cycle screen
inline constexpr ScreenKey<> payled{"payled"};                       // Pay Ledger & Liability Accounts
inline constexpr ScreenKey<> advcheck{"advcheck"};                   // Advance Check
inline constexpr ScreenKey<> voided_paychecks{"voided_paychecks"};   // the log of voided payroll checks
inline constexpr ScreenKey<> ckregister_by_emp{"ckregister_by_emp"}; // Check Register By Employee Detail
inline constexpr ScreenKey<> ckregister_by_emp_summary{"ckregister_by_emp_summary"}; // and its summary
inline constexpr ScreenKey<> webapp{"webapp"};                                       // the Online Applicants report

inline constexpr ScreenKey<EmployeeRef> payview{"payview"}; // Employee Pay Record

/// Prints the check register of the open checks that meet the condition, in their stored order. A function.
inline constexpr ScreenKey<Term> ckreg{"ckreg"};

} // namespace talvs::screens
