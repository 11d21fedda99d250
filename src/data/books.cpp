/*
 * Gathers the rows of one posting in memory and writes them to four tables at the end. The short
 * forms that take a payee or ledger accounts build a row and pass it to the plain form, which
 * fills in the missing date and references and keeps the row. Nothing reaches the database before
 * write(), which deletes the replaced payables and then inserts the new rows. After that the
 * object takes no more rows, though the gathered ones can still be read.
 */
#include "data/books.h"

namespace talvs {

namespace {

void dated(Date& date, Date postingDate)
{
    if (date.empty())
        date = postingDate;
}

template <class R>
void insertAll(const Database& db, const Table<R>& table, std::deque<R>& rows)
{
    std::vector<Record*> pointers;
    pointers.reserve(rows.size());
    for (R& row : rows)
        pointers.push_back(&row);
    db.insertRecords(table, pointers);
}

} // namespace

Books::Books(Date postingDate, BooksReference reference) : date_(postingDate), reference_(std::move(reference)) {}

Apsnpsht& Books::bank(Apsnpsht row)
{
    requireOpen();
    dated(row.ckdate, date_);
    // Appending to a deque does not move its elements, so references handed out earlier survive
    // later calls; a vector would break them.
    return bank_.emplace_back(std::move(row));
}

Aptrans& Books::payable(Aptrans row)
{
    requireOpen();
    dated(row.transdate, date_);
    // Zero means "not given": with a reference invoice of 812, a row with 0 gets 812 and a row
    // with 77 keeps 77.
    if (row.invoicenbr == 0)
        row.invoicenbr = reference_.invoice;
    if (row.reference.empty())
        row.reference = reference_.text;
    return payables_.emplace_back(std::move(row));
}

Acccheck& Books::check(Acccheck row)
{
    requireOpen();
    dated(row.ckdate, date_);
    if (row.invoicenbr == 0)
        row.invoicenbr = reference_.invoice;
    return checks_.emplace_back(std::move(row));
}

Gjadj& Books::journal(Gjadj row)
{
    requireOpen();
    dated(row.date, date_);
    return journal_.emplace_back(std::move(row));
}

Aptrans& Books::charge(const Apcustmr& payee, const LedgerAccount& expense, Decimal amount, Date today)
{
    // The transaction date, invoice number and reference are left empty here for payable() to
    // fill; `today` goes only into batchdate.
    return payable({.number = payee.number,
                    .c_name = payee.name,
                    .transcode = apcode::invoice,
                    .amount = amount,
                    .batchdate = today,
                    .lednum = expense.number,
                    .ledname = expense.name});
}

Acccheck& Books::check(const Apcustmr& payee, Decimal amount, const std::string& origin, std::string memo)
{
    Acccheck row = checkTo(payee, amount, date_, origin);
    row.desc = std::move(memo);
    return check(std::move(row));
}

Gjadj& Books::journal(const LedgerAccount& debit, const LedgerAccount& credit, Decimal amount, const std::string& text)
{
    return journal(journalEntry(date_, debit, credit, amount, text));
}

void Books::removePayables(std::vector<Aptrans> rows)
{
    requireOpen();
    removedPayables_.insert(removedPayables_.end(), std::make_move_iterator(rows.begin()),
                            std::make_move_iterator(rows.end()));
}

void Books::write(const Database& db)
{
    requireOpen();
    if (!Database::anyTransactionOpen())
        throw Error("The books of a posting are written inside its transaction.");
    // Set before the first statement runs, so a write that fails halfway cannot be repeated on
    // this object; a new attempt needs new Books. A call outside a transaction is turned away
    // earlier and leaves the object open.
    written_ = true;
    if (!removedPayables_.empty())
        db.removeAll(aptrans, removedPayables_);
    insertAll(db, apsnpsht, bank_);
    insertAll(db, aptrans, payables_);
    insertAll(db, acccheck, checks_);
    insertAll(db, gjadj, journal_);
}

void Books::requireOpen() const
{
    // Guards the adding methods too, as a row added after write() would never be stored.
    if (written_)
        throw Error("The books of this posting have been written already.");
}

LedgerAccount ownAccount(const Apcustmr& payee)
{
    return {payee.lednum, payee.ledname};
}

} // namespace talvs
