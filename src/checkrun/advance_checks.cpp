/*
 * Prepares, posts and prints checks for pay advances. newAdvanceCheck() fills a check from the
 * company and the employee, leaving its number and amount to the caller. postAdvanceChecks() turns
 * the finished checks into bank rows and repayment deductions, and payablesChecks() lays the same
 * checks out for printing.
 */
#include "checkrun/advance_checks.h"

#include "checkrun/amount_words.h"
#include "data/banking.h"
#include "data/books.h"
#include "data/deductions.h"
#include "platform/core/text.h"

namespace talvs::checkrun {

namespace {

/// A check as its layout sees it.
struct PayablesCheck : Acccheck {
    DERIVED_RECORD(PayablesCheck, Acccheck);
    COLUMN(num2word, Memo); // the amount in words
};

// Takes the full amount of the advance back as a single deduction, under the employee number the
// check carries.
Prdeduct repaymentOf(const Acccheck& check)
{
    constexpr int everyCheckOfAMonth = 6;
    return {.ded_empnum = check.number,
            .emp_name = check.name,
            .ded_code = dedcode::advance,
            .ded_intrvl = dedinterval::once,
            .ded_freq = everyCheckOfAMonth,
            .ded_type = dedtype::regular,
            .ded_amount = check.amount};
}

} // namespace

// The check starts with void_ set, and postAdvanceChecks() adds a repayment only for checks that
// still have it set.
Acccheck newAdvanceCheck(const Prclient& company, const Premploy& employee, Date today)
{
    return {.number = employee.emp_number,
            .name = employee.emp_name,
            .addr1 = employee.emp_addr,
            .city = employee.emp_city,
            .state = employee.emp_state,
            .zip = employee.emp_zip,
            .ckdate = today,
            .bank_acct = company.payacct,
            .bank_name = company.payname,
            .ptext = true,
            .void_ = true,
            .autocode = checkorigin::advance};
}

// 1234.50 gives "THE SUM OF 1234 DOLLARS AND 50 CENTS ", with the blank at the end.
std::string sumLine(Decimal amount)
{
    return "THE SUM OF " + std::to_string(amount.whole()) + " DOLLARS AND " + right(amount.text(2), 2) + " CENTS ";
}

void postAdvanceChecks(const Database& db, const std::vector<Acccheck>& checks)
{
    const std::string advances = readCompany(db).advnum;
    if (checks.empty())
        return;
    // Each bank row carries its own check's date; the books' date only stands in for a row without one.
    Books books{checks.front().ckdate};
    std::vector<Prdeduct> repayments;
    for (const Acccheck& check : checks) {
        // A check without a positive amount leaves neither a bank row nor a repayment.
        if (check.amount <= 0)
            continue;
        books.bank({.transcode = bankcode::advanceCheck,
                    .ckdate = check.ckdate,
                    .cknumber = check.cknumber,
                    .amount = check.amount,
                    .bank_acct = check.bank_acct,
                    .bank_name = check.bank_name,
                    .lednum = advances,
                    .ledname = "PA - " + trimmed(check.name)});
        if (check.void_)
            repayments.push_back(repaymentOf(check));
    }
    // Every repayment follows a bank row, so no bank rows means nothing at all to write.
    if (books.bankRows().empty())
        return;
    // One transaction, so that an advance is not booked without its repayment.
    db.transaction([&] {
        books.write(db);
        db.insertAll(prdeduct, repayments);
    });
}

Report payablesChecks(const std::vector<Acccheck>& checks)
{
    std::vector<PayablesCheck> rows;
    for (const Acccheck& check : checks) {
        rows.push_back({check, num2word(check.amount)});
        // The pair has to be replaced first: "A\r\nB" becomes "A\nB", whereas replacing "\r" first
        // would leave two line breaks.
        rows.back().desc = replaced(replaced(check.desc, "\r\n", "\n"), "\r", "\n");
    }
    // The report's own values come from the first check; an empty list uses a blank one, since
    // front() needs an element.
    const Acccheck first = checks.empty() ? Acccheck() : checks.front();
    Report report{"PACHECK", std::move(rows)};
    report.allowOnPaper(PaperCopies::One)
        .set("m_check4", first.cknumber)
        .set("m_tdate", first.ckdate)
        .set("cc_check", first.ckdate)
        .set("m_wdate", Date());
    return report;
}

} // namespace talvs::checkrun
