/*
 * Holds preparations and presses that build on one another: saveBatch and printApCheck leave a
 * batch and a check behind, which postSavedBatch and postApChecks then post, so each pair runs in
 * that order.
 */
#include "week/nothing_lost/steps.h"

#include "data/clients.h"
#include "data/company.h"
#include "payables/check_queue.h"
#include "receivables/tables.h"

namespace talvs::nothing_lost {

void saveBatch(Clerk& clerk)
{
    receivables::Entries entries = clerk.remittances();
    Arpayment& entry = entries.at(0);
    // An invoice of 500.00 is paid with 499.00 and 1.00 of credit, still 500.00 in all. The
    // client's balance is set to the same 1.00, so that there is credit to draw on.
    entry.credit = 1;
    entry.amount -= entry.credit;
    clerk.db().from(arcustmr).where(&Arcustmr::number, entry.number).update({{&Arcustmr::parpay, entry.credit}});
    receivables::SavedBatch(clerk.db()).save(entries, {});
}

void postSavedBatch(Clerk& clerk)
{
    clerk.postPayments(receivables::SavedBatch(clerk.db()).restore());
}

void newPersonnelContacts(Clerk& clerk)
{
    for (const Arcustmr& client : clerk.db().from(arcustmr).all()) {
        // The new id is taken in the same transaction as the insert that uses it, one transaction
        // for each client.
        clerk.db().transaction([&] {
            clerk.db().insert(arcldept, {.number = client.number,
                                         .deptname = personnelDepartment,
                                         .contact = "NEW CONTACT",
                                         .cliid = newDepartmentId(clerk.db())});
        });
    }
}

void printApCheck(Clerk& clerk)
{
    const Database& db = clerk.db();
    // Payees with a code, such as the state, are passed over. The order by name makes the choice
    // repeatable from one like agency to the next.
    const Apcustmr vendor = db.from(apcustmr)
                                .where(trimmed(col(&Apcustmr::code)) == Term(std::string()))
                                .where(col(&Apcustmr::ctype) != payeetype::deductions)
                                .orderBy({&Apcustmr::name})
                                .first()
                                .value();
    Acccheck check = checkTo(vendor, 125, wednesday, checkorigin::checkWriter);
    // The one invoice in the memo is for 125, the amount of the check.
    check.desc = checkmemo::checkWriter({"C-520", "OFFICE SUPPLIES", vendor.name, wednesday}, {{4242, 125}});
    check.cknumber = "9001";
    check.printit = true;
    db.insert(acccheck, check);
}

void postApChecks(Clerk& clerk)
{
    payables::postPrintedChecks(clerk.db(), payables::allBanks, wednesday);
}

Cacct payrollBank(const Database& db)
{
    return db.find(cacct, &Cacct::number, std::string(readCompany(db).payacct)).value();
}

banking::BankEntry depositEntry()
{
    return {.code = "500",
            .codeText = "DEPOSIT FROM AR/ASSET",
            .ledger = {"7100", "ACCOUNTS RECEIVABLE"},
            .amount = 300,
            .date = wednesday,
            .comment = "Deposit From AR"};
}

} // namespace talvs::nothing_lost
