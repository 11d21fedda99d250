/*
 * Posts bank entries, transfers and deposits of received checks to the bank register. Each
 * function does its work in one transaction: it gathers rows in a Books for the date, writes them,
 * and returns them as Books holds them afterwards. A Refusal thrown inside the transaction comes
 * before the first write. The deposit also takes a lock, because it moves checks from one table to
 * another as well as posting their total.
 */
#include "banking/entries.h"

#include "banking/tables.h"
#include "data/books.h"
#include "data/company.h"
#include "platform/store/query.h"

namespace talvs::banking {

Apsnpsht postBankEntry(const Database& db, const Cacct& account, const BankEntry& entry)
{
    Apsnpsht posted;
    db.transaction([&] {
        Books books{entry.date};
        books.bank({.transcode = entry.code,
                    .ckdate = entry.date,
                    .cknumber = entry.cknumber,
                    .amount = entry.amount,
                    .bank_acct = account.number,
                    .bank_name = account.name,
                    .lednum = entry.ledger.number,
                    .ledname = entry.ledger.name,
                    .comment = entry.comment});
        books.write(db);
        // Taken after write(), so the caller gets the row as write() left it. One bank() call was
        // made, so the first row is the one wanted.
        posted = books.bankRows().front();
    });
    return posted;
}

std::pair<Apsnpsht, Apsnpsht> postTransfer(const Database& db, const Cacct& from, const BankEntry& entry)
{
    std::pair<Apsnpsht, Apsnpsht> posted;
    db.transaction([&] {
        // The receiving account is read again by number, because its row needs the account's own
        // ledger number. The test also turns down an account that is gone and a transfer to the
        // sending account itself.
        const auto to = db.find(cacct, &Cacct::number, entry.ledger.number);
        if (!to || to->number == from.number)
            throw Refusal("Choose the receiving bank.", "No Other Bank!");
        Books books{entry.date};
        books.bank({.transcode = bankcode::transferIn,
                    .ckdate = entry.date,
                    .cknumber = bankmark::transfer,
                    .amount = entry.amount,
                    .bank_acct = to->number,
                    .bank_name = to->name,
                    .lednum = to->lednum,
                    .ledname = entry.comment,
                    .comment = entry.comment});
        books.bank({.transcode = entry.code,
                    .ckdate = entry.date,
                    .cknumber = bankmark::transfer,
                    .amount = entry.amount,
                    .bank_acct = from.number,
                    .bank_name = from.name,
                    .lednum = from.lednum,
                    .ledname = entry.comment,
                    .comment = entry.comment});
        books.write(db);
        // The order follows the bank() calls above: receiving row first, sending row second. Both
        // carry the same amount with the same sign, and the codes tell the directions apart.
        posted = {books.bankRows().at(0), books.bankRows().at(1)};
    });
    return posted;
}

Apsnpsht depositChecks(const Database& db, const Cacct& account, const std::vector<RowId>& ticked, Date day)
{
    // Declared outside the try block, so that the lock is held until the function returns, after
    // the transaction has ended.
    Lock lock;
    try {
        lock = db.lock(depositLock);
    } catch (const InUse&) {
        throw InUse("Another workstation is making a deposit. Try again in a moment.", "File In Use!!!");
    }
    Apsnpsht posted;
    db.transaction([&] {
        std::vector<Cashrecp> moving;
        Decimal total;
        for (const RowId id : ticked)
            if (auto check = db.reread(cashrecp, id)) {
                // Checks that are gone by now are skipped, and the amounts come from the table and
                // not from the screen. With 100, 50 and 25 ticked and the 50 already deposited,
                // the total is 125.
                total += check->amount;
                moving.push_back(*check);
            }
        if (total <= 0)
            throw Refusal("Unable To Make A Deposit", "Deposit Was 0!");
        std::vector<Cashrecp> deposited;
        for (Cashrecp check : moving) {
            // The removal needs the old row id, so it comes before the id is cleared. The check
            // then enters the other table as a new row.
            db.remove(cashrecp, check);
            check.rowId = 0;
            check.bank_acct = account.number;
            check.validrec = true;
            deposited.push_back(check);
        }
        db.insertAll(cashdep, deposited);
        const Prclient company = readCompany(db);
        Books books{day};
        books.bank({.transcode = bankcode::depositFromChecks,
                    .ckdate = day,
                    .amount = total,
                    .bank_acct = account.number,
                    .bank_name = account.name,
                    .lednum = company.cashno,
                    .ledname = company.cashname,
                    .comment = "Deposit from cash receipts"});
        books.write(db);
        posted = books.bankRows().front();
    });
    return posted;
}

} // namespace talvs::banking
