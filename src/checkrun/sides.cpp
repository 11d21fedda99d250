/*
 * Maps the company record to the ledger accounts that a payroll is booked to, and works out the
 * amounts owed from a check's columns. The functions keep no state, so the same ones serve a
 * single check and a sum of checks.
 */
#include "checkrun/sides.h"

#include "platform/core/text.h"

namespace talvs::checkrun {

SideAccounts accountsOf(const Prclient& company, bool staff)
{
    if (staff)
        return {"Staff", {company.slednum, company.sledname}, company.spayacct, company.spayname};
    return {"Temps", {company.payled, company.paylname}, company.payacct, company.payname};
}

LedgerAccount employerFicaAccount(const Prclient& company)
{
    return {company.popled, company.poplname};
}

LedgerAccount employerMedicareAccount(const Prclient& company)
{
    return {company.pmdled, company.pmdlname};
}

LedgerAccount creditAccount(const Prclient& company)
{
    return {company.eicnum, company.eicname};
}

LedgerAccount advanceAccount(const Prclient& company)
{
    return {company.advnum, company.advname};
}

Decimal federalTax(const Check& check)
{
    return check.snp_fedwh + check.snp_dedf;
}

Decimal stateTax(const Check& check)
{
    return check.snp_statwh + check.snp_deds;
}

Decimal advanceRepayments(const Check& check)
{
    return check.snp_deda + check.snp_dedb;
}

Decimal employerMedicare(const Check& check)
{
    constexpr Decimal rate = 0.0145_d;
    // Wages of 1000 less 50 nontaxable and 105 pre-tax leave 845, and 845 * 0.0145 = 12.2525, so
    // 12.25. Three such checks summed first give 36.76, not 36.75.
    return ((check.snp_gross - check.snp_nontax - check.preTaxDeductions()) * rate).cents();
}

bool isPaidToPayee(std::string_view deductionCode)
{
    constexpr std::string_view nocode = "ABSFLEU";
    // Case is ignored, and a deduction without a code counts as payable.
    return deductionCode.empty() || !contains(nocode, upper(deductionCode));
}

} // namespace talvs::checkrun
