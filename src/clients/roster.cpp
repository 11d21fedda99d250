/*
 * Adds and deletes clients and looks for others of the same name. addClient fills a record from
 * the company's settings, then draws its number and inserts it in one transaction. deleteClient
 * makes its checks before its removals, in one transaction too, so a refusal leaves every row in
 * place.
 */
#include "clients/roster.h"

#include "clients/tables.h"
#include "data/company.h"
#include "data/contacts.h"
#include "data/job_orders.h"
#include "data/receivables.h"
#include "data/skill_screens.h"

namespace talvs::clients {

namespace {

constexpr int lowestNumber = 10'000;
constexpr int highestNumber = 99'999;

std::string drawFreeNumber(const Database& db, Random& random)
{
    // The range holds 90,000 numbers and the difference is 89,999, so the refusal comes at the
    // 90,000th client. Without it the loop below would never end once every number was taken.
    if (db.from(arcustmr).count() > highestNumber - lowestNumber)
        throw Refusal("Every client number is taken.", "Add a customer?");
    while (true) {
        const std::string number = std::to_string(random.between(lowestNumber, highestNumber));
        if (!db.from(arcustmr).where(&Arcustmr::number, number).exists())
            return number;
    }
}

Arcustmr withBillingDefaults(const Prclient& company)
{
    Arcustmr client;
    client.invoice = client.statement = client.prstate = true;
    client.lednum = company.ilednum;
    client.ledname = company.iledname;
    client.salestax = company.stax > 0;
    // The tax percentage is set only when the company charges tax, and the days only when it has a
    // finance charge rate; otherwise both keep the record's defaults.
    if (client.salestax)
        client.staxper = company.stax;
    client.financechg = company.fchgrt > 0;
    client.fchgrt = company.fchgrt;
    if (client.financechg)
        client.chgdaysold = company.fterm;
    return client;
}

} // namespace

Arcustmr addClient(const Database& db, Random& random, Date today)
{
    Arcustmr client = withBillingDefaults(readCompany(db));
    client.start = today;
    client.type = skill_type::clerical;
    db.transaction([&] {
        // The draw belongs in the same transaction as the insert, since the number was only found
        // free by looking.
        client.number = drawFreeNumber(db, random);
        // The caller gets the row that the insert returned, not the record that was prepared.
        client = db.insert(arcustmr, client);
    });
    return client;
}

void requireNoReceivables(const Database& db, const std::string& number)
{
    if (db.from(artrans).where(&Artrans::number, number).exists())
        throw Refusal("No deletion allowed has AR data!!", "Erase this record?");
}

void deleteClient(const Database& db, const std::string& number)
{
    db.transaction([&] {
        requireNoReceivables(db, number);
        if (db.from(joborder).where(&Joborder::custno, number).exists())
            throw Refusal("This client has joborders!", "Joborders on Record!");
        db.from(arcustmr).where(&Arcustmr::number, number).remove();
        db.from(arcontac).where(&Arcontac::number, number).remove();
        db.from(aradskl).where(&Aradskl::number, number).remove();
        db.from(arcldept).where(&Arcldept::number, number).remove();
    });
}

bool hasNamesake(const Database& db, const Arcustmr& client, bool seesRestricted)
{
    // The client's own number is left out, or a stored client would find itself. Restricted
    // namesakes count only for a user who may see them.
    return db.from(arcustmr)
        .where(&Arcustmr::name, client.name)
        .where(col(&Arcustmr::number) != client.number && visibleClients(seesRestricted))
        .exists();
}

} // namespace talvs::clients
