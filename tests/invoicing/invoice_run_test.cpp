/*
 * Checks the invoice run end to end: time lines are posted, the run groups and bills them, and the
 * register, ledger, payables, history and run totals are read back. A run bills open lines from
 * postempt into arinvrcd and artrans, moves the register of the run before to arinvbak, and moves
 * lines that are both billed and paid to postback. Several tests therefore run more than once, to
 * see what a later run does with earlier rows. The tax tests also compare the run with what the
 * editor's dototal recomputes from the stored rows.
 */
#include "data/ap_checks.h"
#include "data/code_tables.h"
#include "invoicing/billing_test.h"
#include "invoicing/invoice.h"
#include "support/all_or_nothing.h"

namespace talvs::invoicing {
namespace {

using testing::ElementsAre;

using InvoiceRun = WithBilling<AgencyTest>;

TEST_F(InvoiceRun, MakesOneInvoiceOfEachClientOrderAccountAndWeek)
{
    // The ledger already holds invoice 700, so the run starts at 701. Client 99999 is not on file,
    // and the run blanks the name on this older row as well.
    add(artrans, {.number = "99999", .c_name = "GONE", .invoicenbr = 700, .transcode = "100", .transdate = today - 9});
    const Arcustmr gone{.number = "20000"};
    post(gone, "GRAY", 1, 5);
    post(acme, "DECEMBER", 1, 10, [](Postempt& line) { line.wkenddate = Date(2025, 12, 28); });
    post(acme, "ON ORDER", 1, 20, [](Postempt& line) { line.ponumber = "PO-7"; });
    post(acme, "OTHER ACCOUNT", 1, 30, [](Postempt& line) { line.lednum = "8998"; });
    // 37.25 x 18.33 = 682.7925 and, for JONES, 0.5 x 0.01 = 0.005; rounded line by line, half a
    // cent up, they make 682.79 + 0.01 = 682.80.
    post(acme, "SMITH", 37.25_d, 18.33_d, [](Postempt& line) { line.reference = "DOCK"; });
    post(acme, "JONES", 0.5_d, 0.01_d, [](Postempt& line) { line.dedser = "03/10/202608:00:00"; });

    const RunTotals totals = runInvoices();

    // In posting order: the client that is not on file comes last with 705, and acme's other
    // invoices differ from 701 by week (702), account (703) and purchase order (704). SMITH and
    // JONES agree on all of these and share 701.
    EXPECT_THAT(valuesOf(postempt, &Postempt::invoicenbr), ElementsAre(705, 702, 704, 703, 701, 701));
    EXPECT_THAT(valuesOf(artrans, &Artrans::amount), ElementsAre(0, 682.80_d, 10, 30, 20, 5));
    EXPECT_THAT(valuesOf(artrans, &Artrans::c_name),
                ElementsAre("", "ACME TOOL", "ACME TOOL", "ACME TOOL", "ACME TOOL", ""));
    EXPECT_EQ(ledgerRow(700).o_t_date, today - 9);
    EXPECT_EQ(ledgerRow(701).reference, "DOCK");
    EXPECT_EQ(ledgerRow(701).dedser, "03/10/202608:00:00");
    EXPECT_EQ(ledgerRow(702).dedser, "03/11/202609:30:00");
    EXPECT_EQ(ledgerRow(704).po_or_ref, "PO-7");
    EXPECT_EQ(summaryOf(701), "TT 682.8");
    EXPECT_EQ(db.from(arinvrcd).first()->place, "  12.00");
    EXPECT_EQ(totals.billed, 747.80_d);
    EXPECT_EQ(savedRunTotals(db).nextInvoice(), 706);
}

/// The register has room for the beginning of a long name, which is all that it copies.
TEST_F(InvoiceRun, TheRegisterKeepsTheBeginningOfALongName)
{
    // The first 20 characters are kept. ZZZZ is the name on the summary row that closes the
    // invoice.
    post(acme, "FEATHERSTONEHAUGH-SMYTH, ANNE", 8, 18);
    runInvoices();
    EXPECT_THAT(valuesOf(arinvrcd, &Arinvrcd::emplname), ElementsAre("FEATHERSTONEHAUGH-SM", "ZZZZ"));
}

TEST_F(InvoiceRun, PassesOverLinesWithNothingToBillAndKeepsPayNoBillOutOfTheTotal)
{
    // A line with a rate but no hours cannot open an invoice, yet joins one already begun: 0 hours
    // are left out here and billed after FREE. A line without a rate is left out whether or not an
    // invoice is open.
    post(acme, "NO HOURS BEFORE", 0, 18);
    post(acme, "FREE", 2, 18, [](Postempt& line) { line.pay_bill = true; });
    post(acme, "NO RATE", 8, 0);
    post(acme, "NO HOURS AFTER", 0, 18);
    post(acme, "ONLY NO RATE", 8, 0, [](Postempt& line) { line.ponumber = "X"; });
    post(acme, "STAFF", 8, 18, [](Postempt& line) { line.arprocess = true; });

    const RunTotals totals = runInvoices();

    EXPECT_THAT(valuesOf(postempt, &Postempt::invoicenbr), ElementsAre(0, 1, 0, 1, 0, 0));
    // Lines passed over are marked too, so a later run does not take them up again.
    EXPECT_THAT(valuesOf(postempt, &Postempt::arprocess), testing::Each(true));
    EXPECT_THAT(valuesOf(arinvrcd, &Arinvrcd::emplname), ElementsAre("FREE", "NO HOURS AFTER", "ZZZZ"));
    EXPECT_EQ(ledgerRow(1).amount, 0);
    EXPECT_TRUE(ledgerRow(1).pay_bill);
    EXPECT_EQ(totals.payNoBillLines, 1);
    EXPECT_EQ(totals.payNoBill, 36);
}

TEST_F(InvoiceRun, TaxesByTheCompanysMethod)
{
    const Arcustmr taxed = addTaxedClient("10002", "BOLT", 0.0625_d);
    // Compensation is figured on straight time: 120 / 1.5 x 0.05 = 4.00.
    add(wkcodes, {.wccode = "W1", .wcrate = 0.05_d});
    add(prskill, {.skill_code = "WELD", .wccode = "W1"});
    // Method A exempts 1 - 0.25 of the subtotal: 20.01 x 0.75 = 15.0075, and 5.0025 x 0.0625 gives
    // 0.31. Method B exempts the cost: 200 - 136 = 64, taxed at 6.25%, is 4.00. Where the cost
    // exceeds the bill, the invoice exempts just the 130 billed, though the run total still
    // records 136. Of the two credits, the one under the blank method is taxed and the one under A
    // is not.
    struct Case {
        const char* method;
        Decimal hours, billRate;
        const char* summary;
        Decimal nonTaxable;
    };
    // Ten hours of overtime at 12.00 cost 120.00 + 12.00 payroll tax + 4.00 compensation.
    for (const Case& each : {Case{"", 10, 20, "TT 200, ST 12.5", 0},
                             {"", -10, 20, "TT -200, ST -12.5", 0},
                             {"C", 10, 20, "TT 200, ST 12.5", 0},
                             {"A", 1, 20.01_d, "TT 20.01, NT 15.0075, TX 5.0025, ST 0.31", 15.0075_d},
                             {"A", -10, 20, "TT -200, NT -150, TX -50, ST 0", -150},
                             {"B", 10, 20, "TT 200, NT 136, TX 64, ST 4", 136},
                             {"B", 10, 13, "TT 130, NT 130, TX 0, ST 0", 136}}) {
        SCOPED_TRACE(each.summary);
        changeCompany([&](Prclient& c) { c.calsatax = each.method, c.taxaper = 0.25_d, c.cltaxes = 0.1_d; });
        post(taxed, "SMITH", each.hours, each.billRate,
             [](Postempt& line) { line.transcode = "OT", line.skillcode = "WELD"; });
        const RunTotals totals = runInvoices();
        EXPECT_EQ(summaryOf(totals.firstInvoice), each.summary);
        EXPECT_EQ(totals.nonTaxable, each.nonTaxable);
        EXPECT_EQ(ledgerRow(totals.firstInvoice).satax, totals.salesTax);
        // The rows of the case before have gone to arinvbak, so the last row here belongs to this
        // invoice.
        EXPECT_EQ(db.from(arinvrcd).all().back().rate, " 6.2500");
    }
}

// One line on each invoice. The register keeps the non-taxable part to six places, and the tax is what the rate makes
// of the taxable part as kept, half a cent away from zero, so that an editor opened and closed keeps every cent.
//   method  line                   load  comp   rate   subtotal  cost, kept to six places              taxable   tax
//   ""      R   1 h, 10.00/10.00   -     -      .0725     10.00  -                                       10.00  0.73
//   ""      R  -1 h, 10.00/10.00   -     -      .0725    -10.00  -                                      -10.00 -0.73
//   "A"     R   1 h, 10.00/100.80  -     -      .0625    100.80  NT 100.80 x .75 = 75.60                 25.20  1.58
//   "B"     OT 23.75 h, 11.80/18.47 .115 .0875  .09      438.66  280.25 + 32.22875 + 23.75 x 7.8666..
//                                                                x .0875 = 328.8266.. = 328.826667  109.833333  9.88
//   "B"     DT 33 h, 16.07/23.51   .10   .1043  .09      775.83  530.31 + 53.031 + 33 x 8.035 x .1043
//                                                                = 610.9966665 = 610.996667         164.833333 14.83
// The exact taxable parts, 109.8333.. and 164.8333335, would give 9.885 and 14.835000015: a cent more than the
// parts that the invoice shows and keeps.
TEST_F(InvoiceRun, RoundsTheTaxToTheCentAsTheEditorDoes)
{
    add(wkcodes, {.wccode = "W2", .wcrate = 0.0875_d});
    add(wkcodes, {.wccode = "W3", .wcrate = 0.1043_d});
    add(prskill, {.skill_code = "DOCK", .wccode = "W2"});
    add(prskill, {.skill_code = "YARD", .wccode = "W3"});
    struct Case {
        const char* method;
        const char* code;
        Decimal hours, pay, bill, load, rate;
        const char* skill;
        Decimal tax;
        const char* taxable;
    };
    // The tax rate belongs to the client, so each case gets a client of its own, from 10101 on.
    int client = 10100;
    for (const Case& each : {Case{"", "R", 1, 10, 10, 0, 0.0725_d, "CLER", 0.73_d, ""},
                             {"", "R", -1, 10, 10, 0, 0.0725_d, "CLER", -0.73_d, ""},
                             {"A", "R", 1, 10, 100.80_d, 0, 0.0625_d, "CLER", 1.58_d, "25.2"},
                             {"B", "OT", 23.75_d, 11.80_d, 18.47_d, 0.115_d, 0.09_d, "DOCK", 9.88_d, "109.833333"},
                             {"B", "DT", 33, 16.07_d, 23.51_d, 0.1_d, 0.09_d, "YARD", 14.83_d, "164.833333"}}) {
        SCOPED_TRACE(std::string(each.method) + " " + each.code + " " + each.tax.text(2));
        changeCompany([&](Prclient& c) { c.calsatax = each.method, c.taxaper = 0.25_d, c.cltaxes = each.load; });
        const Arcustmr taxed = addTaxedClient(std::to_string(++client), "CLIENT", each.rate);
        post(taxed, "SMITH", each.hours, each.bill,
             [&](Postempt& line) { line.transcode = each.code, line.payrate = each.pay, line.skillcode = each.skill; });
        const RunTotals totals = runInvoices();
        const Artrans billed = ledgerRow(totals.firstInvoice);
        EXPECT_EQ(billed.satax, each.tax);
        EXPECT_EQ(billed.amount, (each.hours * each.bill).cents() + each.tax);
        const auto tx = db.from(arinvrcd).where(&Arinvrcd::transcode, "TX").first();
        EXPECT_EQ(tx ? tx->billrate.text() : "", each.taxable);

        // dototal works from the stored rows and updates the ledger, so the amount is read again
        // afterwards and compared with the one kept in billed.
        const InvoiceTotals edited = Invoice(db, arinvrcd, totals.firstInvoice).dototal();
        EXPECT_EQ(edited.salesTax, each.tax) << "by the editor";
        EXPECT_EQ(ledgerRow(totals.firstInvoice).amount, billed.amount) << "by the editor";
    }
}

TEST_F(InvoiceRun, BooksTheSalesTaxOnlyWhenPayablesAreInUse)
{
    const Arcustmr taxed = addTaxedClient("10002", "BOLT");
    // With the payee gone, the first run that books tax has to create it and the next must reuse
    // it: one payee, two entries of 200 x 6% = 12.
    db.from(apcustmr).where(&Apcustmr::code, payeekind::salesTax).remove();
    // The run without payables books nothing, and its tax is not made up for later.
    for (const bool useap : {false, true, true}) {
        changeCompany([&](Prclient& company) { company.useap = useap; });
        post(taxed, "SMITH", 10, 20);
        runInvoices();
    }
    runInvoices(); // with no tax

    const auto payees = db.from(apcustmr).where(&Apcustmr::code, payeekind::salesTax).all();
    ASSERT_EQ(payees.size(), 1);
    EXPECT_THAT(valuesOf(aptrans, &Aptrans::amount), ElementsAre(12, 12));
    EXPECT_THAT(valuesOf(acccheck, &Acccheck::number), ElementsAre(payees[0].number, payees[0].number));
    EXPECT_EQ(db.from(acccheck).first()->desc, std::string(41, ' ') + padded("SALES TAX", 40) + "03/11/2026\r");
}

TEST_F(InvoiceRun, RetiresALineOnceItIsBothBilledAndPaid)
{
    // Paid before billing, so the run itself retires it. UNPAID waits in postempt until it is
    // marked paid and another run comes by, even one that makes no invoice.
    post(acme, "PAID", 1, 10, [](Postempt& line) { line.prprocess = true, line.check_id = 7; });
    post(acme, "UNPAID", 1, 10);
    runInvoices();
    EXPECT_THAT(valuesOf(postback, &Postempt::check_id), ElementsAre(7));
    EXPECT_THAT(valuesOf(postempt, &Postempt::emplname), ElementsAre("UNPAID"));

    db.from(postempt).update({{&Postempt::prprocess, true}});
    EXPECT_EQ(runInvoices().invoices, 0);
    EXPECT_THAT(valuesOf(postback, &Postempt::invoicenbr), ElementsAre(1, 1));
    EXPECT_FALSE(db.from(postempt).exists());
    EXPECT_FALSE(db.from(arinvrcd).exists());
    EXPECT_THAT(valuesOf(arinvbak, &Arinvrcd::emplname), ElementsAre("PAID", "UNPAID", "ZZZZ"));
}

TEST_F(InvoiceRun, HappensWholeOrNotAtAllAndOneAtATime)
{
    const Arcustmr taxed = addTaxedClient("10002", "BOLT");
    // The earlier invoice and the paid line below make the next run write to both history tables
    // as well, so a failure there is covered too.
    post(acme, "LAST WEEK", 1, 10);
    runInvoices();
    post(taxed, "PAID", 1, 10, [](Postempt& line) { line.prprocess = true; });
    post(taxed, "UNPAID", 1, 10);
    const std::string before = dump(db);
    {
        // The block ends the other connection's lock; held any longer, it would make the runs
        // below throw InUse.
        const Database other = db.connect();
        const Lock running = other.lock(invoiceRunLock);
        EXPECT_THROW(runInvoices(), InUse);
    }
    EXPECT_EQ(dump(db), before);
    failAtEveryWrite(db, [&] { runInvoices(); });
    // Number 2 follows directly on 1, so the failed runs used up no number; 2 x 10 + 6% = 21.20.
    EXPECT_EQ(ledgerRow(2).amount, 21.20_d);
}

TEST_F(InvoiceRun, OverGeneratedWeeksBillsEveryLineOnceAndAgreesWithTheLedger)
{
    const std::vector<Arcustmr> clients{acme, addTaxedClient("10002", "BOLT"),
                                        addTaxedClient("10003", "CORE", 0.0825_d)};
    add(wkcodes, {.wccode = "W1", .wcrate = 0.0321_d});
    add(prskill, {.skill_code = "WELD", .wccode = "W1"});
    const auto chance = [&](int percent) { return random.between(1, 100) <= percent; };
    std::set<std::string> billable;
    for (int week = 0; week < 6; ++week) {
        changeCompany([&](Prclient& c) {
            c.calsatax = std::array{"", "A", "B"}[week % 3], c.taxaper = 0.3333_d, c.cltaxes = 0.0765_d;
        });
        db.transaction([&] {
            for (int i = 0; i < 60; ++i) {
                // Hours are at least 0.01 either way, so the rate alone decides whether a line is
                // billable.
                const Decimal hours = Decimal::fromScaled(random.between(1, 4500) * (chance(5) ? -1 : 1), 2);
                const Decimal rate = chance(10) ? 0 : Decimal::fromScaled(random.between(900, 4000), 2);
                post(clients[random.between(0, 2)], "SMITH", hours, rate, [&](Postempt& line) {
                    line.transcode = std::array{"R", "OT", "DT"}[random.between(0, 2)];
                    line.payrate = Decimal::fromScaled(random.between(800, 3000), 2);
                    line.skillcode = chance(50) ? "WELD" : skill;
                    // Unique across the weeks, since i stays below 100; billable and billed are
                    // matched by it.
                    line.timecard = std::to_string(week * 100 + i);
                    line.wkenddate = weekEnding + 7 * (week - chance(20));
                    line.ponumber = chance(30) ? "PO-1" : "";
                    line.pay_bill = chance(10);
                    line.prprocess = chance(50);
                    if (rate != 0)
                        billable.insert(line.timecard);
                });
            }
        });
        // The run happens once, before the loop. Older ledger rows are skipped because their
        // register rows are already in arinvbak.
        for (const RunTotals totals = runInvoices(); const Artrans& row : db.from(artrans).all()) {
            if (row.invoicenbr >= totals.firstInvoice)
                EXPECT_EQ(Invoice(db, arinvrcd, row.invoicenbr).dototal().total(), row.amount) << "by the editor";
        }
    }
    // Moves the last week's register into arinvbak, so that all six weeks can be read from one
    // table.
    runInvoices();

    std::vector<std::string> billed;
    std::map<std::int64_t, Decimal> invoiced;
    for (const Arinvrcd& row : db.from(arinvbak).all()) {
        if (!row.isSummary())
            billed.push_back(row.timecard);
        // An ST row holds the tax amount in billrate; the other summary rows would count the lines
        // twice. Pay-no-bill lines add 0 but still create the entry, so an invoice of nothing else
        // is expected in the ledger too.
        if (row.transcode == "ST")
            invoiced[row.invcenbr] += row.billrate;
        else if (!row.isSummary())
            invoiced[row.invcenbr] += row.pay_bill ? 0 : (row.units * row.billrate).cents();
    }
    std::ranges::sort(billed);
    // billable is ordered as text, so billed is sorted the same way; a line billed twice would
    // make the lists differ.
    EXPECT_THAT(billed, testing::ElementsAreArray(billable));
    EXPECT_EQ(db.from(postback).where(&Postempt::prprocess, true).count() + db.from(postempt).count(), 6 * 60);
    EXPECT_FALSE(db.from(postempt).where(col(&Postempt::prprocess) || !col(&Postempt::arprocess)).exists());
    EXPECT_EQ(db.from(artrans).count(), std::ssize(invoiced));
    for (const auto& [invoice, amount] : invoiced)
        EXPECT_EQ(ledgerRow(invoice).amount, amount) << invoice;
}

} // namespace
} // namespace talvs::invoicing
