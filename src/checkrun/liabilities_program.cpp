/*
 * Turns the open payroll run into what the company owes: charges and checks for the tax payees and
 * the deduction payees, and journal entries. The run is read once, when the program object is
 * built; the steps take their amounts from it, find or add the payee, and hand the results to
 * postings_ with a log line. save() comes last, after the steps have gathered their postings. The
 * whole of it happens under the pay cycle lock and in one transaction.
 */
#include "checkrun/liabilities_program.h"

#include "checkrun/open_run.h"
#include "checkrun/postings.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::checkrun {

namespace {

/// A kind of tax payee: what a new one is called, and what the log says of its liability.
struct TaxPayee {
    // Compared with the code of the payees on file, and stored as the code of a new one.
    const char* kind;
    const char* name;
    const char* logText;
};
constexpr TaxPayee federalPayee{payeekind::federal, "FEDERAL WITHHOLDING", " -- FW ACCT -- AMOUNT "};
constexpr TaxPayee ficaPayee{payeekind::fica, "FICA WITHHOLDING", " -- FICA ACCT -- AMOUNT "};
constexpr TaxPayee medicarePayee{payeekind::medicare, "MEDICARE WITHHOLDING", " -- MDCR ACCT -- AMOUNT "};
// This name and the two below end in a space because findOrAdd() appends the tax code: OH gives
// "STATE WITHHOLDING OH".
constexpr TaxPayee statePayee{payeekind::state, "STATE WITHHOLDING ", " -- SW ACCT -- AMOUNT "};
constexpr TaxPayee localPayee{payeekind::local, "LOCAL WITHHOLDING ", " -- LOCAL WITHHOLDING ACCT -- AMOUNT "};
constexpr TaxPayee unemploymentPayee{payeekind::unemployment, "UNP WITHHOLDING ",
                                     " -- EMPLOYEE PORTION UNEMPLOYMENT ACCT -- AMOUNT "};

PayDates datesOrToday(const Database& db, Date today)
{
    // Each date falls back on its own: a saved week ending is kept even when the check date is
    // empty.
    const PayDates saved = savedPayDates(db);
    return {saved.weekEnding.empty() ? today : saved.weekEnding, saved.checkDate.empty() ? today : saved.checkDate};
}

class LiabilitiesProgram {
public:
    // When popled is empty, the employer's share is charged to the payroll expense account;
    // otherwise employerFicaAccount() picks the account.
    LiabilitiesProgram(const Database& db, DateTime now, Random& random)
        : db_(db),
          random_(random),
          run_(readOpenRun(db)),
          postings_(db, datesOrToday(db, now.date()), now, now),
          payExpense_(accountsOf(run_.company, false).payExpense),
          employerExpense_(run_.company.popled.empty() ? payExpense_ : employerFicaAccount(run_.company))
    {
    }

    void run()
    {
        // fedeposit decides whether income tax, FICA and Medicare go out as one deposit or
        // separately. The taxes below are handled alike in both cases.
        if (run_.company.fedeposit)
            combinedDeposit();
        else
            separateDeposits();
        byTaxCode(statePayee, &RunSide::state);
        byTaxCode(localPayee, &RunSide::local);
        byTaxCode(unemploymentPayee, &RunSide::unemployment);
        doded2();
        journalEntries();
        postings_.save();
    }

private:
    struct Found {
        Apcustmr payee;
        bool isNew = false;

        // The prefix marks a payee that this run had to add.
        std::string logName() const { return (isNew ? "ERROR -- " : "") + trimmed(payee.name); }
    };

    void separateDeposits()
    {
        // Not done through owe(), because the log words a newly added federal payee differently.
        if (const Decimal amount = federalTax(run_.totals); amount > 0) {
            const Found found = findOrAdd(federalPayee);
            fillname(found.payee, federalPayee, ownAccount(found.payee), amount);
            log(found.isNew ? "ERROR CREATED FEDERAL WITHHOLDING ACCT -- AMOUNT "
                            : found.logName() + federalPayee.logText,
                amount);
        }
        bothShares(ficaPayee, run_.totals.snp_fica, " -- FICA EMPLOYER -- AMOUNT ");
        bothShares(medicarePayee, run_.totals.snp_locwh, " -- MDCR EMPLOYER -- AMOUNT ");
    }

    void bothShares(const TaxPayee& tax, Decimal amount, const char* employerText)
    {
        if (amount <= 0)
            return;
        // The employer matches what was withheld. FICA of 100.00 is charged twice, on the payee's
        // own account and on the employer's expense account, and gives two checks of 100.00 unless
        // the payee has creafpay set.
        const Apcustmr payee = owe(tax, amount);
        fillname(payee, tax, employerExpense_, amount);
        log(trimmed(payee.name) + employerText, amount);
    }

    void combinedDeposit()
    {
        const Check& totals = run_.totals;
        // snp_locwh is the Medicare amount. With federal tax 500.00, FICA 310.00 and Medicare
        // 72.50, employerShare is 382.50 and withheld 882.50. The deposit is for 1265.00, while
        // the charges are split: 882.50 on the payee's own account and 382.50 on the employer's
        // expense account.
        const Decimal employerShare = totals.snp_fica + totals.snp_locwh;
        if (const Decimal withheld = federalTax(totals) + employerShare; withheld > 0) {
            const Found found = findOrAdd(federalPayee);
            postings_.charge(found.payee, ownAccount(found.payee), withheld);
            // creafpay holds back only the deposit; the charge above is made either way.
            if (!found.payee.creafpay) {
                postings_
                    .federalDeposit(found.payee, ownAccount(found.payee), withheld + employerShare, federalPayee.kind,
                                    totals.snp_fica, totals.snp_locwh, federalTax(totals))
                    .dedser = runStamp();
            }
            log(found.logName() + " -- COMBINED FICA/MDCR/FW ACCT -- AMOUNT ", withheld);
        }
        if (employerShare > 0) {
            // A payee added above is found again here, since findOrAdd() keeps it in run_.payees.
            const Apcustmr payee = findOrAdd(federalPayee).payee;
            postings_.charge(payee, employerExpense_, employerShare);
            log(trimmed(payee.name) + " -- COMBINED FICA/MDCR EMPLOYER  -- AMOUNT ", employerShare);
        }
    }

    void byTaxCode(const TaxPayee& tax, Liabilities RunSide::*list)
    {
        // Upper-cased codes merge entries that differ only in case: 40.00 under oh and 60.00 under
        // OH make one liability of 100.00. The sides are added up before the test for zero, so a
        // negative entry lowers its code's total.
        std::map<std::string, Decimal> amounts;
        for (const RunSide* side : run_.sides()) {
            for (const Liability& liability : side->*list)
                amounts[upper(liability.code)] += liability.amount;
        }
        for (const auto& [code, amount] : amounts) {
            if (amount > 0)
                owe(tax, amount, code);
        }
    }

    /// The deductions, payee by payee. A number that no payee has gives rows with blank payee columns.
    void doded2()
    {
        // The copy takes all the deduction rows, including those that the filter below leaves out
        // of the postings.
        db_.from(deduback).copyTo(deduhist);
        std::map<std::string, std::vector<Deduback>> byPayee;
        for (const Deduback& row : run_.deductions) {
            if (isPaidToPayee(row.ded_code))
                byPayee[row.apcode].push_back(row);
        }
        // Amounts are netted per payee: 25.00, 25.00 and -10.00 give one charge and one check of
        // 40.00, with three listed rows. A total of zero or less posts nothing.
        for (auto& [number, rows] : byPayee) {
            Decimal amount;
            for (const Deduback& row : rows)
                amount += row.ded_amount;
            if (amount <= 0)
                continue;
            const Apcustmr payee = run_.payee(number) ? *run_.payee(number) : Apcustmr();
            postings_.charge(payee, ownAccount(payee), amount);
            postings_.check(payee, ownAccount(payee), amount, "");
            // The rows are copies, so run_.deductions keeps its own numbers. An unknown number
            // becomes blank here, in line with the blank payee on the check.
            for (Deduback& row : rows) {
                row.apcode = payee.number;
                postings_.list(row);
            }
            log("EXPENSE and LIABILITY CREATED FOR " + trimmed(payee.name) + " -- ", amount);
        }
    }

    void journalEntries()
    {
        // payExpense_ stands on opposite sides of the two entries: second for the credit, first
        // for the repaid advances.
        if (const Decimal credit = run_.totals.snp_dede; credit > 0) {
            postings_.journal(creditAccount(run_.company), payExpense_, credit, "EIC - PAYROLL CREDIT");
            log("DEBIT EIC GJ TRANSACTION" + trimmed(run_.company.eicname) + " -- ", credit);
        }
        if (const Decimal repaid = advanceRepayments(run_.totals); repaid > 0) {
            postings_.journal(payExpense_, advanceAccount(run_.company), repaid, "PAYROLL ADVANCES");
            log("CREDIT PAY ADVANCES GJ TRANSACTION" + trimmed(payExpense_.name) + " -- ", repaid);
        }
    }

    /// Posts a withheld tax on its payee's own account, and gives that payee.
    Apcustmr owe(const TaxPayee& tax, Decimal amount, const std::optional<std::string>& taxCode = {})
    {
        const Found found = findOrAdd(tax, taxCode);
        fillname(found.payee, tax, ownAccount(found.payee), amount);
        log(found.logName() + tax.logText, amount);
        // Lets bothShares() post the employer's part without a second lookup.
        return found.payee;
    }

    // Charges the amount to the given account and, unless creafpay is set, adds a check for it.
    // The check carries the payee's own account even when the charge goes to the employer's
    // expense.
    void fillname(const Apcustmr& payee, const TaxPayee& tax, const LedgerAccount& expense, Decimal amount)
    {
        postings_.charge(payee, expense, amount);
        if (payee.creafpay)
            return;
        // A reference, so the stamp and the line ending go onto the posted check itself and must
        // be set before save().
        Acccheck& check = postings_.check(payee, ownAccount(payee), amount, tax.kind);
        check.dedser = runStamp();
        check.desc += '\r';
    }

    Found findOrAdd(const TaxPayee& tax, const std::optional<std::string>& taxCode = {})
    {
        // Without a tax code, the first payee of the kind will do. With one, the code must match
        // too, and an empty code matches only a payee whose tax code is empty.
        for (const auto& [number, payee] : run_.payees) {
            if (equalsIgnoringCase(payee.code, tax.kind) && (!taxCode || equalsIgnoringCase(payee.taxcode, *taxCode)))
                return {payee};
        }
        const Apcustmr added = db_.insert(apcustmr, {.number = newPayeeNumber(db_, random_),
                                                     .name = tax.name + taxCode.value_or(""),
                                                     .code = tax.kind,
                                                     .taxcode = taxCode.value_or(""),
                                                     .bank_acct = run_.company.payacct,
                                                     .bank_name = run_.company.payname});
        // Later lookups in the same run find this payee instead of inserting a second one, and
        // report it as not new.
        run_.payees.emplace(added.number, added);
        return {added, true};
    }

    void log(const std::string& text, Decimal amount)
    {
        constexpr int amountWidth = 10;
        postings_.log(text + fixed(amount, amountWidth, 2));
    }

    // The stamp of the first check stands for the whole run, which must therefore hold at least
    // one check.
    const std::string& runStamp() const { return run_.checks.front().dedser; }

    const Database& db_;
    Random& random_;
    // Members are initialised in the order declared here. The two expense accounts are worked out
    // from run_.company, and employerExpense_ may copy payExpense_, so moving them would read
    // values not yet set.
    OpenRun run_;
    Postings postings_;
    LedgerAccount payExpense_;
    LedgerAccount employerExpense_;
};

} // namespace

void postPayrollLiabilities(const Database& db, DateTime now, Random& random)
{
    // Taken before the transaction and released after it ends, so no other holder of this lock can
    // work on the run between the reading and the posting.
    const Lock lock = db.lock(payCycleLock);
    // Building the object reads the run, so the reading, the new payees, the history copy and the
    // postings all fall within the one transaction.
    db.transaction([&] { LiabilitiesProgram(db, now, random).run(); });
}

} // namespace talvs::checkrun
