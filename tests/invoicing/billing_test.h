/*
 * Gives billing tests a client, quick ways to post time, and a run that turns the posted lines
 * into invoices. It is layered over whatever fixture a test uses, taking the database, clock,
 * dates and skill from there. A test posts lines, calls runInvoices and then reads the invoice or
 * ledger rows by invoice number.
 */
#pragma once

#include "invoicing/invoice_run.h"
#include "support/agency.h"

namespace talvs::invoicing {

/// Adds to a fixture a client and short ways to post time and bill it.
template <class Fixture>
class WithBilling : public Fixture {
protected:
    using Fixture::db;

    template <class... Args>
    explicit WithBilling(Args... args) : Fixture(args...)
    {
    }

    // The rate is a fraction, not a percentage: 0.06 on 720 gives 43.2.
    Arcustmr addTaxedClient(const std::string& number, const std::string& name, Decimal rate = 0.06_d)
    {
        return this->addClient(number, name, [&](Arcustmr& client) { client.salestax = true, client.staxper = rate; });
    }

    /// Regular hours paid at 12.00.
    Postempt post(const Arcustmr& client, const std::string& employee, Decimal hours, Decimal billRate,
                  const Adjust<Postempt>& adjust = {})
    {
        Postempt line;
        line.number = client.number;
        line.c_name = client.name;
        line.lednum = client.lednum;
        // The number is a 1 followed by the length of the name, so ADAMS becomes 15, and names of
        // equal length share a number.
        line.employee = "1" + std::to_string(employee.size());
        line.emplname = employee;
        line.skillcode = Fixture::skill;
        line.transcode = paycode::regular;
        line.wkenddate = Fixture::weekEnding;
        line.units = hours;
        line.payrate = 12;
        line.billrate = billRate;
        return this->add(postempt, line, adjust);
    }

    RunTotals runInvoices()
    {
        Progress progress;
        return makeinv(db, Fixture::today, this->clock, random, progress);
    }

    /// "TT 720, ST 43.2"
    std::string summaryOf(std::int64_t invoice, const Table<Arinvrcd>& table = arinvrcd)
    {
        std::vector<std::string> rows;
        // Detail rows are skipped, so an invoice without summary rows gives an empty text.
        for (const Arinvrcd& row : db.from(table).where(&Arinvrcd::invcenbr, invoice).all()) {
            if (row.isSummary())
                rows.push_back(row.transcode + " " + row.billrate.text());
        }
        return joined(rows, ", ");
    }

    Artrans ledgerRow(std::int64_t invoice) { return db.find(artrans, &Artrans::invoicenbr, invoice).value(); }

    // A fixed seed makes each test start from the same random sequence.
    Random random{1};
    const Arcustmr acme = this->addClient("10001", "ACME TOOL");
};

} // namespace talvs::invoicing
