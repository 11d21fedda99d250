/*
 * Voids a paycheck that is already in the history. voidCheck() runs it all in one transaction: it
 * rereads the check, refuses a repeated void, saves a copy, lets Reversal undo the postings,
 * clears the pay rate on the timecard lines and adds the negated check. Reversal collects its
 * entries in `books_` and its log in the shared outcome, and writes both at the end of post().
 * What cannot be reversed becomes a warning and does not stop the void.
 */
#include "checkrun/void_check.h"

#include "checkrun/sides.h"
#include "checkrun/tables.h"
#include "data/books.h"
#include "data/timecards.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::checkrun {

namespace {

/// A check that the pay calculator did not make has no id, and is known by its employee and run stamp.
Term belongsTo(const Check& check, const Term& id, const Term& employee, const Term& stamp)
{
    // With an id of 0 the id alone would match the rows of every check that has none, so employee
    // and stamp must agree too. A real id is enough by itself.
    const Term linked = id == check.check_id;
    return check.check_id != 0 ? linked : linked && employee == check.snp_number && stamp == check.dedser;
}

/// `vdap`: takes one check back out of payables, the journal and the bank register.
class Reversal {
public:
    // The reversing entries are dated on the day of the void, not on the check's date.
    Reversal(const Database& db, const Check& check, Date today, VoidedCheck& outcome)
        : db_(db),
          check_(check),
          outcome_(outcome),
          company_(readCompany(db)),
          payExpense_(accountsOf(company_, check.staff).payExpense),
          serial_(trimmed(check.snp_check) + " " + check.snp_ename),
          deductions_(db.from(deduhist).where(deductionsOf(check)).all()),
          books_(today, {.text = bankmark::paycheckVoid})
    {
    }

    void post()
    {
        // Opens the log with a heading line for the check, which has no amount.
        crelog("Check# - " + trimmed(check_.snp_check), check_.snp_ename, 0);
        addReversalCode(db_, apcode::voidedPaycheck);
        federalTaxes();
        taxByCode(payeekind::state, left(check_.emp_sttax, 2), stateTax(check_));
        taxByCode(payeekind::local, check_.emp_lctax, check_.locwh);
        taxByCode(payeekind::unemployment, check_.emp_uetax, check_.snp_dedu);
        advance(check_.snp_deda);
        advance(check_.snp_dedb);
        stded(dedcode::childSupport);
        earnedIncomeCredit();
        // None of these codes is among those that isPaidToPayee() excludes; the amounts of several
        // of those are handled by the tax, advance and credit steps above.
        for (const char code : std::string_view("OTWXYZ123456789"))
            stded({code});
        nonCashBenefits();
        netPay();
        books_.write(db_);
        db_.insertAll(voidhist, outcome_.log);
    }

private:
    void federalTaxes()
    {
        federal(company_.pfwap, company_.pfwapn, payExpense_, federalTax(check_), "FW");
        federal(company_.pfiap, company_.pfiapn, payExpense_, check_.snp_fica, "FICA Withholding");
        // FICA is reversed twice for the same payee and amount: the line above takes back the
        // withheld half on the pay expense account, this one the employer's half on its own
        // account.
        federal(company_.pfiap, company_.pfiapn, employerFicaAccount(company_), check_.snp_fica,
                "FICA EMPLOYER Withholding");
        federal(company_.pmdap, company_.pmdapn, payExpense_, check_.snp_locwh, "Medicare Withholding");
        // The employer's Medicare is worked out again from the check's wages, whereas the withheld
        // part is read from the check.
        federal(company_.pmdap, company_.pmdapn, employerMedicareAccount(company_), employerMedicare(check_),
                "Medicare Employer Withholding");
    }

    /// Reversed even when it is zero; but a payee that is not on file was never charged.
    void federal(const std::string& payee, const std::string& payeeName, const LedgerAccount& account, Decimal amount,
                 const std::string& item)
    {
        if (findPayee(payee))
            reverse(payee, payeeName, account, amount, item);
        else if (amount != 0)
            reportNoPayee(item, amount);
    }

    void taxByCode(const std::string& kind, const std::string& code, Decimal amount)
    {
        if (amount <= 0)
            return;
        const std::string item = kind + "-" + trimmed(code);
        // Blanks and case are ignored in the tax code. When several payees share it, the one with
        // the lowest number is taken.
        const auto payee = db_.from(apcustmr)
                               .where(&Apcustmr::code, kind)
                               .where(upper(trimmed(col(&Apcustmr::taxcode))) == upper(trimmed(code)))
                               .orderBy({&Apcustmr::number})
                               .first();
        if (payee)
            reverse(payee->number, payee->name, payExpense_, amount, item);
        else
            reportNoPayee(item, amount);
    }

    void advance(Decimal amount)
    {
        if (amount <= 0)
            return;
        // Debits the advance account and credits pay expense, so the repayment withheld from this
        // check is owed again.
        books_.journal(advanceAccount(company_), payExpense_, amount, "PA-VOID " + serial_);
        crelog("Advance Pay Reduced", "General Ledger Pay Advance", amount);
    }

    void earnedIncomeCredit()
    {
        const Decimal amount = check_.snp_dede;
        if (amount <= 0)
            return;
        // Runs the other way from advance(): pay expense is debited and the credit account
        // credited.
        books_.journal(payExpense_, creditAccount(company_), amount, "EIC-VOID " + serial_);
        crelog("EIC Reduced", "General Ledger EIC", amount);
    }

    /// The deductions withheld under one code, provided that their rows still add up to the check's amount.
    void stded(const std::string& code)
    {
        // findDeductionCode() gives the column of the check that holds this code's amount. Its
        // result is used unchecked, so a new code in post() must be one that it knows.
        const Decimal amount = check_.*findDeductionCode(code)->amount;
        if (amount <= 0)
            return;
        std::vector<Deduback> rows = deductions_;
        // Nontaxable rows are left to nonCashBenefits(); counting them here would spoil the
        // comparison and reverse them twice.
        std::erase_if(rows, [&](const Deduback& row) { return row.nontaxable || upper(row.ded_code) != code; });
        Decimal sum;
        for (const Deduback& row : rows)
            sum += row.ded_amount;
        // All or nothing for a code: if the check shows 50.00 and the rows add up to 45.00, none
        // of them is reversed, and the clerk gets a warning.
        if (sum != amount) {
            const std::string quoted = "\"" + code + "\"";
            const std::string text = "You Must Manually Adjust Deduction " + quoted + "!";
            outcome_.warnings.push_back({text, "Deduction " + quoted + " amounts do not match history file!"});
            return crelog("Deduction " + code, text, amount);
        }
        for (const Deduback& row : rows) {
            if (!uptran(row))
                reportNoPayee("Deduction " + code, row.ded_amount);
        }
    }

    /// Without a payee the Append charged nothing for them.
    void nonCashBenefits()
    {
        for (const Deduback& row : deductions_) {
            // The result of uptran() is dropped on purpose: a missing payee gives no warning here,
            // unlike in stded().
            if (isPaidToPayee(row.ded_code) && (row.nontaxable || upper(row.ded_code) == dedcode::nonCash))
                uptran(row);
        }
    }

    /// Reverses one deduction on the account that the Append charged. False when its payee is not on file.
    bool uptran(const Deduback& row)
    {
        const auto payee = findPayee(row.apcode);
        if (!payee)
            return false;
        // A nontaxable row goes to the payee's own account, any other to the pay expense of the
        // check's side.
        reverse(payee->number, payee->name, row.nontaxable ? ownAccount(*payee) : payExpense_, row.ded_amount,
                "Deduction " + upper(row.ded_code));
        // Takes the deduction off the list for the payee's next check. The limit of one matters
        // when two rows are alike, as only one listing belongs to this reversal.
        db_.from(aplist)
            .where(&Aplist::apcode, row.apcode)
            .where(&Aplist::check_id, row.check_id)
            .where(&Aplist::ded_empnum, row.ded_empnum)
            .where(&Aplist::ded_amount, row.ded_amount)
            .limit(1)
            .remove();
        return true;
    }

    void netPay()
    {
        if (check_.snp_net <= 0)
            return;
        // A net pay of 412.50 enters the bank register as -412.50, under the check's own bank
        // account.
        books_.bank({.transcode = bankcode::payroll,
                     .cknumber = bankmark::paycheckVoid,
                     .amount = -check_.snp_net,
                     .bank_acct = check_.bank_acct,
                     .bank_name = serial_,
                     .name = serial_,
                     .lednum = payExpense_.number,
                     .ledname = payExpense_.name});
        crelog("Net Pay Reduced", company_.payname, -check_.snp_net);
    }

    /// A negative charge, on the invoice under which the payee was charged on the check's date.
    void reverse(const std::string& payee, const std::string& payeeName, const LedgerAccount& account, Decimal amount,
                 const std::string& item)
    {
        // The codes are compared as numbers, not as text. Without a matching charge the reversal
        // is still made, with invoice number 0.
        const auto charge = db_.from(aptrans)
                                .where(&Aptrans::number, payee)
                                .where(&Aptrans::transdate, check_.snp_ckdate)
                                .where(val(col(&Aptrans::transcode)) == val(apcode::invoice))
                                .first();
        books_.payable({.number = payee,
                        .transcode = apcode::voidedPaycheck,
                        .amount = -amount,
                        .invoicenbr = charge ? charge->invoicenbr : 0,
                        .bank_name = serial_,
                        .lednum = account.number,
                        .ledname = account.name});
        crelog(item, payeeName, -amount);
    }

    std::optional<Apcustmr> findPayee(const std::string& number) const
    {
        // An empty number means no payee and is never looked up, so a blank payee row cannot match
        // it.
        return number.empty() ? std::nullopt : db_.find(apcustmr, &Apcustmr::number, number);
    }

    void reportNoPayee(const std::string& item, Decimal amount)
    {
        outcome_.warnings.push_back(
            {item + " has no payable account, so its " + amount.grouped() + " was not reversed.", "Payee Not Found"});
        crelog(item, "NOT REVERSED: no payable account", amount);
    }

    void crelog(const std::string& item, const std::string& account, Decimal amount)
    {
        outcome_.log.push_back({.item = item, .account = account, .amount = amount, .serial = serial_});
    }

    // The database, the check and the outcome are held by reference and must outlive this object.
    const Database& db_;
    const Check& check_;
    VoidedCheck& outcome_;
    // The order of declaration counts: `payExpense_` is initialized from `company_`, so it must
    // stay below it.
    Prclient company_;
    LedgerAccount payExpense_;
    std::string serial_;
    std::vector<Deduback> deductions_;
    Books books_;
};

Check withoutMemos(Check check)
{
    // The parameter is a copy, so the caller's check keeps its memos.
    check.paymemo = check.worksites = check.stub = check.stub2 = "";
    return check;
}

} // namespace

void requireVoidable(const Database& db, const Check& check, const Term& visible)
{
    // The check itself counts as one. Once voided, its negated copy has the same number, which
    // makes two, and a second void is refused.
    if (db.from(prsnpsht).where(visible).where(&Check::snp_check, check.snp_check).count() > 1) {
        throw Refusal("There is more than one check with this check number?",
                      "Unable To Void Check -- Check May Already Be Voided");
    }
}

VoidedCheck voidCheck(const Database& db, RowId id, Date today, const Term& visible)
{
    VoidedCheck outcome;
    db.transaction([&] {
        // Read again inside the transaction, so the void works on the check as it is stored now
        // and not as the clerk last saw it.
        const std::optional<Check> check = db.reread(prsnpsht, id);
        if (!check)
            throw Refusal("This check is no longer in the check history.", "Void This Check");
        requireVoidable(db, *check, visible);
        // This row must be saved before the amounts are negated below, since `copy` then becomes
        // the history's negative check. That check therefore has no memos either.
        Check copy = db.insert(voidchks, withoutMemos(*check));
        Reversal(db, *check, today, outcome).post();

        const auto lines =
            db.from(postback).where(belongsTo(*check, &Postempt::check_id, &Postempt::employee, &Postempt::dedser));
        // The lines stay and only their rate becomes 0. Finding none is a warning, and the rest of
        // the void still stands.
        if (lines.update({{&Postempt::payrate, 0}}) == 0)
            outcome.warnings.push_back({"Cannot find the timecard transactions?", "Manually Adjust Timecards!"});

        negateAmounts(copy);
        // Today's date puts the negative amounts in the period of the void: a March check voided
        // in April lowers April and leaves March as it was.
        copy.snp_ckdate = today;
        outcome.negated = db.insert(prsnpsht, copy);
    });
    return outcome;
}

Term deductionsOf(const Check& check)
{
    // A deduction row keeps its run stamp in `ckdate`, which is why that column is matched with
    // the check's `dedser`.
    return belongsTo(check, &Deduback::check_id, &Deduback::ded_empnum, &Deduback::ckdate);
}

} // namespace talvs::checkrun
