#pragma once

#include "data/checks.h"
#include "data/company.h"
#include "data/ledger.h"

// A payroll is booked in two sides, the temporary employees and the agency's own staff, each to accounts of its own.
namespace talvs::checkrun {

struct SideAccounts {
    std::string caption; // "Temps" or "Staff"
    LedgerAccount payExpense;
    std::string bank;
    std::string bankName;
};
SideAccounts accountsOf(const Prclient& company, bool staff);

/// The accounts that both sides share.
LedgerAccount employerFicaAccount(const Prclient& company);
LedgerAccount employerMedicareAccount(const Prclient& company);
LedgerAccount creditAccount(const Prclient& company); // advance earned-income credit
LedgerAccount advanceAccount(const Prclient& company);

// What is owed for a check, or for the totals of several.

/// Withholding together with the additional withholding that the employee asked for.
Decimal federalTax(const Check& check);
Decimal stateTax(const Check& check);
Decimal advanceRepayments(const Check& check);
/// The employer's share of Medicare, rounded once.
Decimal employerMedicare(const Check& check);

/// False for the `nocode` deductions, which are posted as taxes or journal lines and never to a payee of their own.
bool isPaidToPayee(std::string_view deductionCode);

} // namespace talvs::checkrun
