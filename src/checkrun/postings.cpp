/*
 * Gathers in memory what posting a pay run will write, and writes it in one go at the end.
 * Charges, checks, journal lines and bank lines collect in `books_`, listed deductions and log
 * lines in two vectors, and save() sends them all to the database. The chart of accounts is read
 * once, at construction, and serves the memo headings.
 */
#include "checkrun/postings.h"

#include "checkrun/tables.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::checkrun {

Postings::Postings(const Database& db, const PayDates& dates, DateTime now, DateTime invoiceMoment)
    : db_(db),
      dates_(dates),
      today_(now.date()),
      chart_(db.from(gl).byKey(&Gl::glno)),
      books_(dates.checkDate, {.invoice = timeStampInvoiceNumber(invoiceMoment)})
{
}

void Postings::charge(const Apcustmr& payee, const LedgerAccount& expense, Decimal amount)
{
    // The charge carries the day of posting, while the books themselves are dated on the check
    // date.
    books_.charge(payee, expense, amount, today_);
}

Acccheck& Postings::check(const Apcustmr& payee, const LedgerAccount& account, Decimal amount,
                          const std::string& origin)
{
    return books_.check(payee, amount, origin, checkmemo::payrollLiability(heading(payee, account)));
}

Acccheck& Postings::federalDeposit(const Apcustmr& payee, const LedgerAccount& account, Decimal amount,
                                   const std::string& origin, Decimal fica, Decimal medicare, Decimal federal)
{
    Acccheck& deposit = check(payee, account, amount, origin);
    // Replaces the memo that check() has just set. The reference still holds, as no other check
    // was queued in between.
    deposit.desc = checkmemo::federalDeposit(heading(payee, account), fica, medicare, federal, dates_.weekEnding);
    return deposit;
}

void Postings::journal(const LedgerAccount& debit, const LedgerAccount& credit, Decimal amount, const std::string& text)
{
    books_.journal(debit, credit, amount, text);
}

void Postings::list(const Deduback& deduction)
{
    constexpr int stampDateWidth = 10;
    // The run supplies the check date, so of the row's own `ckdate` only what follows the
    // ten-character date is kept, as `time`.
    listed_.push_back({.check_id = deduction.check_id,
                       .apcode = deduction.apcode,
                       .ded_name = deduction.ded_name,
                       .ded_empnum = deduction.ded_empnum,
                       .ap_text = deduction.ap_text,
                       .ded_amount = deduction.ded_amount,
                       .ded_code = deduction.ded_code,
                       .ckdate = dates_.checkDate,
                       .wkend = dates_.weekEnding,
                       .time = mid(deduction.ckdate, stampDateWidth)});
}

void Postings::save()
{
    books_.write(db_);
    db_.insertAll(aplist, listed_);
    db_.insertAll(pay_append_log, log_);
}

MemoHeading Postings::heading(const Apcustmr& payee, const LedgerAccount& account) const
{
    // An account missing from the chart leaves `crename` empty instead of stopping the posting.
    const auto row = chart_.find(account.number);
    return {row == chart_.end() ? "" : row->second.crename, account.name, payee.name, dates_.checkDate};
}

} // namespace talvs::checkrun
