/*
 * Runs the billing of posted time and keeps the totals of the run. makeinv takes the lock, then
 * reads, bills and writes in one transaction: the terms and the posted lines go into bill, and the
 * result is spread over the invoice table, the ledger, the payables, the posted lines and the
 * saved totals. The order of the writes matters, since the previous run's invoices have to leave
 * the table before the new ones enter it.
 */
#include "invoicing/invoice_run.h"

#include "data/books.h"
#include "data/code_tables.h"

namespace talvs::invoicing {
namespace {

std::map<std::string, Decimal, std::less<>> compRatesBySkill(const Database& db)
{
    const auto codes = db.from(wkcodes).byKey(&Wkcodes::wccode);
    std::map<std::string, Decimal, std::less<>> rates;
    db.from(prskill).only({&Prskill::skill_code, &Prskill::wccode}).each([&](const Prskill& skill) {
        const auto code = codes.find(skill.wccode);
        // A skill whose code is not in wkcodes gets a rate of 0. Of two skills with the same
        // skill_code, the first one read counts.
        rates.try_emplace(skill.skill_code, code == codes.end() ? 0 : code->second.wcrate);
    });
    return rates;
}

void moveLastRunToHistory(const Database& db)
{
    db.from(arinvrcd).copyTo(arinvbak);
    db.from(arinvrcd).remove();
}

/// One payable, and one check that waits to be printed.
void bookSalesTax(const Database& db, Decimal tax, Date runDate, Date today, Random& random)
{
    const Apcustmr payee = salesTaxPayee(db, random);
    // When the account is not found a blank one stands in, so the memo lacks its name but the tax
    // is still booked.
    const Gl account = db.find(gl, &Gl::glno, payee.lednum).value_or(Gl{});
    Books books{runDate};
    books.charge(payee, ownAccount(payee), tax, today);
    books.check(payee, tax, checkorigin::salesTax,
                checkmemo::salesTax({account.crename, payee.ledname, payee.name, runDate}));
    books.write(db);
}

/// `posted` is all of postempt, as read in this transaction and billed since.
void markBilled(const Database& db, std::vector<Postempt>& posted)
{
    std::vector<Record*> waiting;
    std::vector<Record*> finished;
    for (Postempt& line : posted) {
        // The exchange sets the mark and returns the old one. A paid line is finished whether it
        // was billed now or earlier. An unpaid line is written back just when this run billed it,
        // as an earlier one already has its mark stored.
        const bool wasBilled = std::exchange(line.arprocess, true);
        if (line.prprocess)
            finished.push_back(&line);
        else if (!wasBilled)
            waiting.push_back(&line);
    }
    db.updateRecords(postempt, waiting, {&Postempt::arprocess, &Postempt::invoicenbr, &Postempt::dedser},
                     Database::Recheck::Yes);
    // These are the same rows as in `finished`, since `posted` was read in this transaction. They
    // are inserted from memory because that copy carries the new billing mark.
    db.from(postempt).where(&Postempt::prprocess, true).remove();
    db.insertRecords(postback, finished);
}

void refreshLedger(const Database& db, const Clients& clients)
{
    refreshClientNames(db, artrans, clients);
    db.from(artrans)
        .where(col(&Artrans::o_t_date) != col(&Artrans::transdate))
        .update({{&Artrans::o_t_date, &Artrans::transdate}});
}

void save(const Database& db, const RunTotals& totals)
{
    db.set(savinv::pp_invstart, totals.firstInvoice);
    // savedRunTotals reads back the other settings, but not this one.
    db.set(savinv::pp_invnum, totals.nextInvoice());
    db.set(savinv::pp_nbrinv, totals.invoices);
    db.set(savinv::pp_totdol, totals.billed);
    db.set(savinv::pp_numpay, totals.payNoBillLines);
    db.set(savinv::pp_paytot, totals.payNoBill);
    db.set(savinv::pp_tax, totals.salesTax);
    db.set(savinv::pp_tottx, totals.taxable);
    db.set(savinv::pp_dpaid, totals.nonTaxable);
}

} // namespace

RunTotals makeinv(const Database& db, Date runDate, const Clock& clock, Random& random, Progress& progress)
{
    if (runDate.empty())
        throw Refusal("Enter the date of the invoices first.", "Generate Invoices!");

    // The run asks nothing, so it reads inside its transaction: no line can be posted or changed behind its back.
    const Lock lock = db.lock(invoiceRunLock);
    // Declared outside the transaction, so that the totals can be returned once it is done.
    Billing billing;
    db.transaction([&] {
        progress.phase("Generate Invoices -- Phase 1");
        // The highest number is read before this run adds to the ledger: if it is 5120, the first
        // new invoice is 5121.
        const BillingTerms terms{.company = readCompany(db),
                                 .clients = readClients(db),
                                 .compRates = compRatesBySkill(db),
                                 .runDate = runDate,
                                 .stamp = runStamp(clock.now()),
                                 .firstInvoice = db.from(artrans).max(&Artrans::invoicenbr) + 1};
        std::vector<Postempt> posted = db.from(postempt).all();
        billing = bill(posted, terms, progress);

        progress.phase("Generate Invoices -- Phase 3");
        moveLastRunToHistory(db);
        refreshLedger(db, terms.clients);
        db.insertAll(arinvrcd, billing.lines);
        db.insertAll(artrans, billing.ledger);
        if (terms.company.useap && billing.totals.salesTax > 0)
            bookSalesTax(db, billing.totals.salesTax, runDate, clock.today(), random);

        progress.phase("Generate Invoices -- Phase 7");
        markBilled(db, posted);
        save(db, billing.totals);
    });
    return billing.totals;
}

RunTotals savedRunTotals(const Database& db)
{
    return {.firstInvoice = db.get(savinv::pp_invstart),
            .invoices = db.get(savinv::pp_nbrinv),
            .billed = db.get(savinv::pp_totdol),
            .payNoBillLines = db.get(savinv::pp_numpay),
            .payNoBill = db.get(savinv::pp_paytot),
            .salesTax = db.get(savinv::pp_tax),
            .taxable = db.get(savinv::pp_tottx),
            .nonTaxable = db.get(savinv::pp_dpaid)};
}

} // namespace talvs::invoicing
