#pragma once

#include "data/ap_checks.h"
#include "data/banking.h"
#include "data/ledger.h"
#include "data/payables.h"

#include <deque>

namespace talvs {

/// What ties the rows of one posting together, besides its date.
struct BooksReference {
    /// The invoice number that its payables and queued checks carry, unless a row names its own.
    std::int64_t invoice = 0;
    /// The `reference` of its payables, unless a row names its own.
    std::string text = {};
};

/// The rows that one posting adds to the books: the bank register, the payables ledger, the AP check queue and the
/// journal. A posting gathers them as it goes and writes them at its end, inside its one transaction, each table once
/// and in bulk, so that they are all there or none is.
///
///     db.transaction([&] {
///         Books books{checkDate, {.invoice = runNumber}};
///         books.charge(payee, expense, amount, today);
///         books.check(payee, amount, checkorigin::automatic, memo);
///         books.journal(debit, credit, amount, "PAYROLL ADVANCES");
///         books.write(db);
///     });
///
/// A row that has no date gets the posting's date, and a payable or check without an invoice number gets the
/// reference's. A posting that replaces payables names the stored rows that go, and they are deleted first. A row
/// that is returned stays valid, and may be changed, until the books are written.
class Books {
public:
    explicit Books(Date postingDate, BooksReference reference = {});

    Date date() const { return date_; }
    const BooksReference& reference() const { return reference_; }

    Apsnpsht& bank(Apsnpsht row);
    Aptrans& payable(Aptrans row);
    Acccheck& check(Acccheck row);
    Gjadj& journal(Gjadj row);

    /// A charge ("500") of the payee, on the expense account given, written on `today`.
    Aptrans& charge(const Apcustmr& payee, const LedgerAccount& expense, Decimal amount, Date today);
    /// An unprinted check to the payee, drawn on its bank, with the memo to be printed on it.
    Acccheck& check(const Apcustmr& payee, Decimal amount, const std::string& origin, std::string memo);
    /// An entry with the same amount and text on both sides.
    Gjadj& journal(const LedgerAccount& debit, const LedgerAccount& credit, Decimal amount, const std::string& text);

    /// Stored payables that the posting takes out of the ledger, as it read them: they are deleted before any row is
    /// added, and the write fails as stale if another has changed one since.
    void removePayables(std::vector<Aptrans> rows);

    /// Writes what is gathered, each table in one bulk insert, and gives the rows their ids. It must be called inside
    /// the posting's transaction, and once.
    void write(const Database& db);

    const std::deque<Apsnpsht>& bankRows() const { return bank_; }
    const std::deque<Aptrans>& payables() const { return payables_; }
    const std::deque<Acccheck>& checks() const { return checks_; }
    const std::deque<Gjadj>& journalRows() const { return journal_; }
    const std::vector<Aptrans>& removedPayables() const { return removedPayables_; }

private:
    void requireOpen() const;

    Date date_;
    BooksReference reference_;
    std::deque<Apsnpsht> bank_;
    std::deque<Aptrans> payables_;
    std::deque<Acccheck> checks_;
    std::deque<Gjadj> journal_;
    std::vector<Aptrans> removedPayables_;
    bool written_ = false;
};

/// The expense account that a payee's own record names.
LedgerAccount ownAccount(const Apcustmr& payee);

} // namespace talvs
