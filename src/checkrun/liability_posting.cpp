/*
 * Turns the sums of an open run into charges on payees and AP checks to them. The public methods
 * each handle one kind of withholding and end in the same two private steps, `check` and `charge`,
 * which look the payee up in the run, post through the shared `Postings` and write a log row. A
 * payee that is not on file stops that posting but not the rest, and adds a message to `errors_`.
 * When the company has `fedeposit` set, `fica` and `medicare` make no check and `federal` pays all
 * three taxes in one, so the three belong together.
 */
#include "checkrun/liability_posting.h"

#include "platform/core/text.h"

namespace talvs::checkrun {

namespace {

constexpr auto posted = "";
constexpr auto notPosted = "NOT POSTED";
constexpr auto noCheck = "NO CHECK";
constexpr auto noFederalPayee = "FW Liability Account Not Found";
constexpr auto noDeductionPayee = "Deduction Liability Account Not Found";

} // namespace

// The check pays both shares for both sides, and the four charges split the same sum by side and
// share. With 100.00 withheld from temps and 40.00 from staff, the check is for 280.00 and the
// charges are 100.00, 100.00, 40.00 and 40.00.
void LiabilityPosting::fica()
{
    const std::string& payee = company_.pfiap;
    const LedgerAccount employer = employerFicaAccount(company_);
    const Decimal temps = run_.temps.totals.snp_fica;
    const Decimal staff = run_.staff.totals.snp_fica;
    // With a federal deposit this money goes out in the check of `federal`; the charges below are
    // made either way.
    if (!company_.fedeposit)
        check({payee, employer, run_.fica(), "FICA Liability Account Not Found", " -- Fica Liability -- AMOUNT "});
    charge({payee, payExpense(run_.temps), temps, "Temps FICA Expense Account Not Found",
            " -- Temps FICA Expense -- AMOUNT "});
    charge({payee, employer, temps, "Temps Employer FICA Expense Account Not Found",
            " -- Temps Employer FICA -- AMOUNT "});
    charge({payee, payExpense(run_.staff), staff, "Staff FICA Expense Account Not Found",
            " -- Staff FICA Expense -- AMOUNT "});
    charge({payee, employer, staff, "Staff Employer FICA Expense Account Not Found",
            " -- Staff Employer FICA Expense -- AMOUNT "});
}

// `snp_locwh` holds the employees' Medicare, in spite of its name; the local tax is in `locwh`.
void LiabilityPosting::medicare()
{
    const std::string& payee = company_.pmdap;
    const LedgerAccount employer = employerMedicareAccount(company_);
    const Check& temps = run_.temps.totals;
    const Check& staff = run_.staff.totals;
    if (!company_.fedeposit) {
        check({payee, employerFicaAccount(company_), run_.medicare(), "MDCR Liability Account Not Found",
               " -- MDCR Liability Check -- AMOUNT "});
    }
    charge({payee, payExpense(run_.temps), temps.snp_locwh, "Temps MDCR Expense Account Not Found",
            " -- Temps MDCR Expense -- AMOUNT "});
    // The employer's share is computed for each side here but once for the whole run in the check,
    // so rounding may leave the charges and the check slightly apart.
    charge({payee, employer, employerMedicare(temps), "Temps Employer MDCR Expense Account Not Found",
            " -- Temps Employer MDCR Expense -- AMOUNT "});
    charge({payee, payExpense(run_.staff), staff.snp_locwh, "Staff MDCR Expense Account Not Found",
            " -- Staff MDCR Expense -- AMOUNT "});
    charge({payee, employer, employerMedicare(staff), "Staff Employer MDCR Expense Account Not Found",
            " -- Staff Employer MDCR Expense -- AMOUNT "});
}

void LiabilityPosting::federal()
{
    const std::string& payee = company_.pfwap;
    const Decimal withheld = federalTax(run_.totals);
    if (company_.fedeposit) {
        // One check for three taxes: 500.00 of federal tax, 58.00 of Medicare and 248.00 of FICA
        // make 806.00. The `true` makes `check` hand on the parts along with the sum.
        check({payee, payExpense(run_.temps), withheld + run_.medicare() + run_.fica(), noFederalPayee,
               " -- FICA/MDCR/FW Liability Check -- AMOUNT "},
              true);
    } else {
        check({payee, payExpense(run_.temps), withheld, noFederalPayee, " -- FW Liability Check -- AMOUNT "});
    }
    // Charges the federal tax alone, even when the check covers more, because `fica` and
    // `medicare` charge the other two to their own payees.
    charge({payee, payExpense(run_.temps), federalTax(run_.temps.totals), noFederalPayee,
            " -- Temps FW Gross Pay Expense-- AMOUNT "});
    charge({payee, payExpense(run_.staff), federalTax(run_.staff.totals), noFederalPayee,
            " -- Staff FW Gross Pay Expense-- AMOUNT "});
}

// A state owed by temps and staff alike gets two checks, one for each side's entry, since the
// sides are not merged.
void LiabilityPosting::state()
{
    payEach(run_.temps, &RunSide::state,
            {"SW Liability Account Not Found", " -- Temps SW Liability Check -- AMOUNT ",
             " -- Temps SW Gross Pay Expense-- AMOUNT "});
    payEach(run_.staff, &RunSide::state,
            {"SW Liability Account Not Found ", " -- SW Liability Check -- AMOUNT ",
             " -- Staff SW Gross Pay Expense-- AMOUNT "});
}

void LiabilityPosting::local()
{
    constexpr auto error = "Local Liability Account Not Found";
    payEach(run_.temps, &RunSide::local,
            {error, " -- Temps Local Liability Check -- AMOUNT ", " -- Temps Local Gross Pay Expense-- AMOUNT "});
    payEach(run_.staff, &RunSide::local,
            {error, " -- Staff Local Liability Check -- AMOUNT ", " -- Staff Local Gross Pay Expense-- AMOUNT "});
}

void LiabilityPosting::unemployment()
{
    payEach(run_.temps, &RunSide::unemployment,
            {"Unemployment Liability Account Not Found", " -- Temps Unemployment Liability Check -- AMOUNT ",
             " -- Temps Unemployment Gross Pay Expense-- AMOUNT "});
    payEach(run_.staff, &RunSide::unemployment,
            {"Staff Unemployment Liability Account Not Found", " -- Staff Unemployment Liability Check -- AMOUNT ",
             " -- Staff Unemployment Gross Pay Expense-- AMOUNT "});
}

// An entry stands for all that one side owes a payee, so a payee with several deduction codes gets
// one check for them, logged under a single code.
void LiabilityPosting::deductions()
{
    payEach(run_.temps, &RunSide::deductions,
            {noDeductionPayee, " -- Temps Deduction Liability Check -- AMOUNT ",
             " -- Temps Deduction Gross Pay Expense-- AMOUNT "});
    payEach(run_.staff, &RunSide::deductions,
            {noDeductionPayee, " -- Staff Deduction Liability Check -- AMOUNT ",
             " -- Staff Deduction Gross Pay Expense-- AMOUNT "});
}

/// A non-cash benefit is no part of anybody's pay, so it is charged to its payee's own account.
void LiabilityPosting::benefits()
{
    constexpr auto charged = " -- Temps Employer NonCash Benefit Expense-- AMOUNT ";
    for (const Liability& benefit : run_.temps.benefits) {
        pay(benefit, payeeAccount(benefit), payeeAccount(benefit),
            {noDeductionPayee, " -- Temps NonCash Benefit Liability Check -- AMOUNT ", charged});
    }
    for (const Liability& benefit : run_.staff.benefits) {
        pay(benefit, payExpense(run_.staff), payeeAccount(benefit),
            {noDeductionPayee, " -- Staff NonCash Benefit Liability Check -- AMOUNT ", charged});
    }
}

// `list` is a pointer to a member of `RunSide`, so one loop serves the four kinds of liability
// that are charged to the side's pay expense.
void LiabilityPosting::payEach(const RunSide& side, Liabilities RunSide::*list, const Wording& wording)
{
    for (const Liability& liability : side.*list)
        pay(liability, payExpense(side), payExpense(side), wording);
}

// The check and the charge share payee, amount and error text; the ledger account and the log text
// can differ. Neither waits for the other to succeed.
void LiabilityPosting::pay(const Liability& liability, const LedgerAccount& onCheck, const LedgerAccount& charged,
                           const Wording& wording)
{
    const std::string code = liability.code + " - ";
    check({liability.apacct, onCheck, liability.amount, wording.error, wording.check, code});
    charge({liability.apacct, charged, liability.amount, wording.error, wording.charge, code});
}

void LiabilityPosting::charge(const Posting& posting)
{
    // Tested before the lookup, so a tax that nobody owes does not report a missing payee.
    if (posting.amount <= 0)
        return;
    const Apcustmr* payee = find(posting);
    if (payee)
        postings_.charge(*payee, posting.account, posting.amount);
    // The row is written whether or not the payee was found, under the name of the ledger account,
    // whereas `check` logs the payee's name.
    log(posting, posting.account.name, payee ? posted : notPosted);
}

void LiabilityPosting::check(const Posting& posting, bool isFederalDeposit)
{
    if (posting.amount <= 0)
        return;
    const Apcustmr* payee = find(posting);
    if (!payee)
        return log(posting, "", notPosted);
    // A payee flagged `creafpay` gets a log row but no check. This is no error, so nothing is
    // added to `errors_`, and `charge` does not look at the flag.
    if (payee->creafpay)
        return log(posting, payee->name, noCheck);
    // The three parts are taken from the whole run and add up to `posting.amount` as `federal`
    // computed it, so a change to one of these places needs the same change in the other.
    if (isFederalDeposit) {
        postings_.federalDeposit(*payee, posting.account, posting.amount, checkorigin::automatic, run_.fica(),
                                 run_.medicare(), federalTax(run_.totals));
    } else {
        postings_.check(*payee, posting.account, posting.amount, checkorigin::automatic);
    }
    log(posting, payee->name, posted);
}

// Each failed lookup adds its message, so a liability whose payee is missing is reported twice,
// once from the check and once from the charge.
const Apcustmr* LiabilityPosting::find(const Posting& posting)
{
    const Apcustmr* payee = run_.payee(posting.payee);
    if (!payee)
        errors_.push_back(posting.error);
    return payee;
}

void LiabilityPosting::log(const Posting& posting, const std::string& name, const char* outcome)
{
    postings_.log(posting.code + trimmed(name) + posting.logText + outcome, posting.amount);
}

// Asks the run directly and not through `find`, which would add one more error. The blank account
// returned for an unknown payee reaches no posting, because `check` and `charge` stop at the same
// lookup.
LedgerAccount LiabilityPosting::payeeAccount(const Liability& liability) const
{
    const Apcustmr* payee = run_.payee(liability.apacct);
    return payee ? ownAccount(*payee) : LedgerAccount();
}

} // namespace talvs::checkrun
