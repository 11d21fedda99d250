/*
 * Runs one client through sixteen weeks of payments, invoices, finance charges and statement
 * updates, and checks after each week that the screens' figures and the printed reports come to
 * the same debt. The expected debt is kept in owed, which every step that changes the ledger must
 * also change. The amounts and choices come from one generator, so adding or moving a draw changes
 * all that follow it.
 */
#include "receivables/account.h"
#include "receivables/collections.h"
#include "receivables/finance_charges.h"
#include "receivables/ledger_test.h"
#include "receivables/payments.h"
#include "receivables/reports.h"
#include "receivables/statements.h"
#include "receivables/tables.h"

#include <random>

namespace talvs::receivables {
namespace {

/// A client's business over many weeks, with what it owes kept here by plain addition.
class Balances : public LedgerTest {
protected:
    /// Up to a quarter of the amount, so that nothing is ever overpaid.
    Decimal partOf(Decimal amount) { return (amount * static_cast<int>(dice() % 26) / 100).cents(); }

    // Draws from 100.00 to 999.99: a draw of 2,345 gives 12,345 cents, or 123.45.
    void bill(int invoice, int daysAgo)
    {
        owed += enter(acme, invoice, "500", Decimal(static_cast<int>(10'000 + dice() % 90'000)) / 100, daysAgo).amount;
    }

    // Marks about one open invoice in three, and pays it in full or in parts. The unmarked entries
    // go to the posting as well and must change nothing.
    void takePayments(Date day)
    {
        Entries entries = openInvoices(db, acme.number);
        for (Arpayment& entry : entries) {
            entry.payit = dice() % 3 == 0;
            if (!entry.payit)
                continue;
            if (dice() % 3 == 0) {
                payBalance(entry);
            } else {
                // With 200.00 open and draws of 10, 5, 0 and 25 percent, the entry pays 20.00,
                // credits 10.00 and adds a charge of 50.00, so owed rises by 20.00.
                for (Decimal* amount : {&entry.amount, &entry.credit, &entry.tdiscount, &entry.addamount})
                    *amount = partOf(entry.mybalance);
            }
            owed += entry.addamount - entry.amount - entry.credit - entry.tdiscount;
        }
        postPayments(db, entries, day);
    }

    // The query is summed once before and once after the run, so owed moves by the difference:
    // 30.00 before and 42.50 after adds 12.50. This also holds if the run changes earlier charges.
    void chargeInterest(Date day)
    {
        const auto charges = db.from(artrans).where(&Artrans::transcode, arcode::financeCharge);
        owed -= charges.sum(&Artrans::amount);
        dofinchg(db, day, progress);
        owed += charges.sum(&Artrans::amount);
    }

    std::string lineOf(const Report& report, const char* sought)
    {
        station.printTo(PrintTarget::screen(), report);
        return printed.last().line(sought);
    }

    // The fixed seed makes every run draw the same numbers, so a failing week can be repeated.
    std::mt19937 dice{11};
    Decimal owed;
};

TEST_F(Balances, EveryScreenAndPrintAgreesOnWhatIsOwedAtEachPointOfTheStatementCycle)
{
    constexpr int weeks = 16;
    for (int week = 1; week <= weeks; ++week) {
        // Week 1 lies 105 days back and week 16 is today.
        const int daysAgo = 7 * (weeks - week);
        const Date day = today - daysAgo;
        takePayments(day);
        bill(week, daysAgo);
        chargeInterest(day);
        // Weeks 4, 8, 12 and 16 accept the statements, and weeks 3, 6, 9 and 15 run artset. Week
        // 12 divides by both and only accepts.
        if (week % 4 == 0)
            acceptStatements();
        else if (week % 3 == 0)
            artset(db, progress);

        SCOPED_TRACE("week " + std::to_string(week));
        const auto endsInOwed = testing::EndsWith(owed.grouped());
        EXPECT_EQ(camttopay(openInvoices(db, acme.number)).balance(), owed);
        EXPECT_EQ(figuresOf(readAccount(db, acme.number), progress).balance(), owed);
        EXPECT_THAT(lineOf(state2(db, {day, day}), "Amount due"), endsInOwed);
        EXPECT_THAT(lineOf(collectionLetter(db, letters.back(), acme, {}, day), "Total due"), endsInOwed);
        EXPECT_THAT(lineOf(araged3(db, day, progress), "All clients"), endsInOwed);
        EXPECT_THAT(lineOf(arsum(db, {day - 10, day}), "All clients"), endsInOwed);
        // The limit report counts payments only once a statement update has applied them, so it
        // agrees with owed just after an update.
        if (week % 4 == 0)
            EXPECT_THAT(lineOf(overcred(db, 0), "Clients: "), endsInOwed);
    }
    // Makes sure that the run did take a finance charge through a statement update. Otherwise the
    // agreement above would prove less than it seems to.
    EXPECT_TRUE(db.from(artrans).where(&Artrans::transcode, "499").where(&Artrans::am_updated, true).exists());
}

} // namespace
} // namespace talvs::receivables
