#pragma once

#include "checkrun/tables.h"
#include "data/books.h"
#include "data/pay_cycle.h"

namespace talvs::checkrun {

/// What posting a pay run writes: its books, dated on the run's check date and sharing one invoice number, the
/// deductions listed for their payees' checks, and the log of the Append.
class Postings {
public:
    /// The invoice number is made from `invoiceMoment`.
    Postings(const Database& db, const PayDates& dates, DateTime now, DateTime invoiceMoment);

    void charge(const Apcustmr& payee, const LedgerAccount& expense, Decimal amount);
    /// Queues an AP check whose memo names the ledger account. The reference lasts until the next check.
    Acccheck& check(const Apcustmr& payee, const LedgerAccount& account, Decimal amount, const std::string& origin);
    /// One check for the three federal taxes, whose memo also lists the shares given.
    Acccheck& federalDeposit(const Apcustmr& payee, const LedgerAccount& account, Decimal amount,
                             const std::string& origin, Decimal fica, Decimal medicare, Decimal federal);
    void journal(const LedgerAccount& debit, const LedgerAccount& credit, Decimal amount, const std::string& text);
    void bank(Apsnpsht row) { books_.bank(std::move(row)); }
    /// Adds a deduction to the list that goes out with its payee's next check.
    void list(const Deduback& deduction);
    void log(std::string item, Decimal amount = 0) { log_.push_back({.item = std::move(item), .amount = amount}); }

    /// Call it inside the posting's transaction.
    void save();
    const std::vector<PayAppendLog>& logRows() const { return log_; }

private:
    MemoHeading heading(const Apcustmr& payee, const LedgerAccount& account) const;

    const Database& db_;
    PayDates dates_;
    Date today_;
    std::map<std::string, Gl, std::less<>> chart_;
    Books books_;
    std::vector<Aplist> listed_;
    std::vector<PayAppendLog> log_;
};

} // namespace talvs::checkrun
