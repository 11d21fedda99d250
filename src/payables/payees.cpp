/*
 * Keeps payee records and their diary rows in step with related tables: bank names are copied from
 * the accounts, new payees get a number, and a deletion takes the diary along. These changes run
 * in transactions, while a new diary row is just built and left to the caller to store.
 */
#include "payables/payees.h"

#include "data/banking.h"
#include "platform/store/query.h"

namespace talvs::payables {

Apcontac payeeContact(std::string number, DateTime now, std::string initials)
{
    Apcontac contact;
    contact.number = std::move(number);
    contact.date = now.date();
    contact.ctime = now.text("HH:mm:ss");
    contact.intial = std::move(initials);
    contact.g_p = true;
    return contact;
}

void refreshBankNames(const Database& db)
{
    const auto accounts = db.from(cacct).byKey(&Cacct::number);
    // Differences are gathered during the read and written afterwards, so an unchanged table opens
    // no transaction.
    std::vector<Apcustmr> changed;
    db.from(apcustmr).where(shownPayees()).each([&](const Apcustmr& payee) {
        const auto account = accounts.find(payee.bank_acct);
        const std::string name = account == accounts.end() ? std::string() : std::string(account->second.name);
        if (trimmed(name) != trimmed(payee.bank_name)) {
            Apcustmr renamed = payee;
            renamed.bank_name = name;
            changed.push_back(renamed);
        }
    });
    if (!changed.empty())
        db.transaction([&] {
            for (Apcustmr& payee : changed)
                db.overwrite(apcustmr, payee, {&Apcustmr::bank_name});
        });
}

Apcustmr addPayee(const Database& db, Random& random, Date today)
{
    Apcustmr payee;
    db.transaction([&] {
        payee =
            db.insert(apcustmr, {.number = newPayeeNumber(db, random), .start = today, .ctype = payeetype::ordinary});
    });
    return payee;
}

void deletePayee(const Database& db, const Apcustmr& payee)
{
    db.transaction([&] {
        // The test runs in the same transaction as the deletes. A blank number is refused as well,
        // since the diary is removed by number and would lose its rows with a blank one.
        if (isBlank(payee.number) || payeeInUse(db, payee.number))
            throw Refusal("This account has transactions it can not be deleted", "Account in use!!!");
        db.removeAll(apcontac, db.from(apcontac).where(&Apcontac::number, payee.number).all());
        db.remove(apcustmr, payee);
    });
}

} // namespace talvs::payables
