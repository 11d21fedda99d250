/*
 * Turns a manual entry as keyed into debit and credit pairs, and stores them as adjustment rows.
 * `entryRows` does the pairing without touching the database; `postEntry` passes its rows through
 * `Books`, which writes them in one transaction. `fillBlankDescriptions` works apart from this, on
 * rows already stored.
 */
#include "ledger/entries.h"

#include "data/books.h"
#include "platform/store/query.h"

namespace talvs::ledger {
namespace {

bool counts(const EntryRow& row)
{
    return !isBlank(row.account) && row.amount > 0;
}

// The two amounts are separate because a single entry may carry different ones; the modes with
// many rows pass the same amount twice.
Gjadj pair(const ManualEntry& entry, const EntryRow& debit, Decimal debitAmount, const EntryRow& credit,
           Decimal creditAmount)
{
    Gjadj row;
    row.date = entry.date;
    row.dacct = debit.account;
    row.dname = debit.name;
    row.damount = debitAmount;
    row.dtext = entry.debitText;
    row.cacct = credit.account;
    row.cname = credit.name;
    row.camount = creditAmount;
    row.ctext = entry.creditText;
    return row;
}

} // namespace

// In debit mode, debits of 60 and 40 give two rows, 60 against 60 and 40 against 40, both with the
// first credit's account. The amount keyed on that single side is not read. A mode that is neither
// debit nor credit is handled as single.
std::vector<Gjadj> entryRows(const ManualEntry& entry)
{
    std::vector<Gjadj> rows;
    if (entry.mode == entrymode::debit) {
        for (const EntryRow& debit : entry.debits) {
            if (counts(debit))
                rows.push_back(pair(entry, debit, debit.amount, entry.credits[0], debit.amount));
        }
    } else if (entry.mode == entrymode::credit) {
        for (const EntryRow& credit : entry.credits) {
            if (counts(credit))
                rows.push_back(pair(entry, entry.debits[0], credit.amount, credit, credit.amount));
        }
    } else {
        const EntryRow& debit = entry.debits[0];
        const EntryRow& credit = entry.credits[0];
        // One complete side is enough for a row. A debit of 100 with an account is stored even if
        // the credit has none, and the credit amount is then zero.
        if (counts(debit) || counts(credit)) {
            // A side without an account is stored blank and without an amount
            const EntryRow none;
            rows.push_back(
                pair(entry, isBlank(debit.account) ? none : debit, isBlank(debit.account) ? Decimal() : debit.amount,
                     isBlank(credit.account) ? none : credit, isBlank(credit.account) ? Decimal() : credit.amount));
        }
    }
    return rows;
}

std::vector<Gjadj> postEntry(const Database& db, const ManualEntry& entry)
{
    std::vector<Gjadj> rows = entryRows(entry);
    if (rows.empty())
        return rows;
    db.transaction([&] {
        Books books{entry.date};
        for (const Gjadj& row : rows)
            books.journal(row);
        books.write(db);
        // `books` ends with this block, so its rows are copied out here, replacing the ones that
        // went in.
        rows.assign(books.journalRows().begin(), books.journalRows().end());
    });
    return rows;
}

void fillBlankDescriptions(const Database& db)
{
    db.transaction([&] {
        // Keys are trimmed on the right, as the lookups are. If two accounts share a number, the
        // first one read gives the type.
        std::map<std::string, std::string, std::less<>> types;
        db.from(gl).each([&](const Gl& account) { types.try_emplace(trimmedRight(account.glno), account.gltype); });
        const auto typeOf = [&](const std::string& account) {
            const auto found = types.find(trimmedRight(account));
            return found == types.end() || isBlank(account) ? std::string() : found->second;
        };
        std::vector<Gjadj> filled;
        for (Gjadj row : db.from(gjadj).all()) {
            const bool blankDebit = isBlank(row.dtext);
            const bool blankCredit = isBlank(row.ctext);
            if (blankDebit)
                row.dtext = typeOf(row.dacct);
            if (blankCredit)
                row.ctext = typeOf(row.cacct);
            // Writes back only rows that gained a text; one whose account is blank or not in the
            // chart stays as it was.
            if ((blankDebit && !row.dtext.empty()) || (blankCredit && !row.ctext.empty()))
                filled.push_back(std::move(row));
        }
        db.updateAll(gjadj, filled, {&Gjadj::dtext, &Gjadj::ctext});
    });
}

} // namespace talvs::ledger
