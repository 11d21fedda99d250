#include "checkrun/postings.h"

#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::checkrun {

Postings::Postings(const Database& db, const PayDates& dates, DateTime now, DateTime invoiceMoment)
    : db_(db),
      dates_(dates),
      today_(now.date()),
      newinvnum_(timeStampInvoiceNumber(invoiceMoment)),
      chart_(db.from(gl).byKey(&Gl::glno))
{
}

void Postings::charge(const Apcustmr& payee, const LedgerAccount& expense, Decimal amount)
{
    charges_.push_back({.number = payee.number,
                        .c_name = payee.name,
                        .transdate = dates_.checkDate,
                        .transcode = apcode::invoice,
                        .amount = amount,
                        .batchdate = today_,
                        .invoicenbr = newinvnum_,
                        .lednum = expense.number,
                        .ledname = expense.name});
}

Acccheck& Postings::check(const Apcustmr& payee, const LedgerAccount& account, Decimal amount,
                          const std::string& origin)
{
    Acccheck& check = checks_.emplace_back(checkTo(payee, amount, dates_.checkDate, origin));
    check.invoicenbr = newinvnum_;
    check.desc = checkmemo::payrollLiability(heading(payee, account));
    return check;
}

Acccheck& Postings::federalDeposit(const Apcustmr& payee, const LedgerAccount& account, Decimal amount,
                                   const std::string& origin, Decimal fica, Decimal medicare, Decimal federal)
{
    Acccheck& deposit = check(payee, account, amount, origin);
    deposit.desc = checkmemo::federalDeposit(heading(payee, account), fica, medicare, federal, dates_.weekEnding);
    return deposit;
}

void Postings::journal(const LedgerAccount& debit, const LedgerAccount& credit, Decimal amount, const std::string& text)
{
    entries_.push_back(journalEntry(dates_.checkDate, debit, credit, amount, text));
}

void Postings::list(const Deduback& deduction)
{
    constexpr int stampDateWidth = 10;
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
    db_.insertAll(apsnpsht, bankRows_);
    db_.insertAll(aptrans, charges_);
    db_.insertAll(acccheck, checks_);
    db_.insertAll(gjadj, entries_);
    db_.insertAll(aplist, listed_);
    db_.insertAll(pay_append_log, log_);
}

MemoHeading Postings::heading(const Apcustmr& payee, const LedgerAccount& account) const
{
    const auto row = chart_.find(account.number);
    return {row == chart_.end() ? "" : row->second.crename, account.name, payee.name, dates_.checkDate};
}

LedgerAccount ownAccount(const Apcustmr& payee)
{
    return {payee.lednum, payee.ledname};
}

} // namespace talvs::checkrun
