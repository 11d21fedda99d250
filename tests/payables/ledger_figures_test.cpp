#include "payables/history.h"
#include "payables/reports.h"
#include "payables_test.h"

#include <random>

namespace talvs::payables {
namespace {

/// One payee's ledger worked by hand, as of today (a row dated tomorrow is left out of the reports):
///   invoice 1  "500" 1,000.00 40 days ago, due 10 days ago; "100" 400.00 10 days ago   -> open 600.00, 40 days
///   invoice 2  "300"    25.00  5 days ago                                              -> open  25.00,  5 days
///   invoice 3  "602"   250.00 95 days ago                                              -> open 250.00, 95 days
///   invoice 4  "200"    15.00  3 days ago (a discount)                                 -> open -15.00,  3 days
///   invoice 5  "450"    60.00 20 days ago (a charge that the running balance takes off) ->      60.00, 20 days
///   invoice 6  "700"    30.00  2 days ago (a deduction payee's payment)                 ->     -30.00,  2 days
///   invoice 7  "800"    99.00  1 day ago (counts in nothing)                             ->  left out
///   invoice 8  "500"    70.00 tomorrow
/// Charges up to today 1,335.00, payments 445.00, balance 890.00. Aged: up to 30 days 40.00, 31-60 600.00,
/// 61-90 0, over 90 250.00. Over every row, Balance is 960.00 and the last running balance 741.00: short by
/// twice the "450" and once the "800".
class HandWorked : public PayablesTest {
protected:
    HandWorked()
    {
        acme = addPayee("5550000001", "ACME SUPPLY");
        enter(acme, 1, "500", 1'000.00_d, 40, [this](Aptrans& row) { row.duedate = today - 10; });
        enter(acme, 1, "100", 400.00_d, 10);
        enter(acme, 2, "300", 25.00_d, 5);
        enter(acme, 3, "602", 250.00_d, 95);
        enter(acme, 4, "200", 15.00_d, 3);
        enter(acme, 5, "450", 60.00_d, 20);
        enter(acme, 6, "700", 30.00_d, 2);
        enter(acme, 7, "800", 99.00_d, 1);
        enter(acme, 8, "500", 70.00_d, -1);
    }

    Apcustmr acme;
};

TEST_F(HandWorked, HistoryTotalsAndRunningBalance)
{
    const std::vector<HistoryRow> rows = payeeHistory(db, acme);
    const PayableFigures figures = figuresOf(rows);
    EXPECT_EQ(figures.charges, 1405.00_d);
    EXPECT_EQ(figures.payments, 445.00_d);
    EXPECT_EQ(figures.balance(), 960.00_d);
    EXPECT_EQ(rows.back().currcrd, 741.00_d);
    EXPECT_EQ(figures.balance() - rows.back().currcrd, 2 * 60.00_d + 99.00_d);
    EXPECT_EQ(figures.lastPayment, today - 2);
    EXPECT_EQ(figures.lastCharge, today + 1);
}

TEST_F(HandWorked, BalanceReportStoresAndPrintsTheFiguresOfTheDay)
{
    station.printTo(PrintTarget::screen(), openap(db, today));
    const Apcustmr stored = db.find(apcustmr, &Apcustmr::number, acme.number).value();
    EXPECT_EQ(stored.currchg, 1335.00_d);
    EXPECT_EQ(stored.currcrd, 445.00_d);
    EXPECT_EQ(printed.last().line("ACME SUPPLY"), "ACME SUPPLY 5550000001 1,335.00 445.00 890.00");
}

TEST_F(HandWorked, AgedAnalysisAgesEachOpenInvoiceFromItsOldestDate)
{
    std::vector<std::string> lines;
    Decimal total;
    for (const AgedInvoice& invoice : agedInvoices(db, today, today)) {
        lines.push_back(std::to_string(invoice.invoicenbr) + " " + invoice.amount.text(2) + " " +
                        std::to_string(invoice.age) + " " + invoice.duedate.text());
        total += invoice.amount;
    }
    EXPECT_THAT(lines, ElementsAre("1 600.00 40 03/01/2026", "2 25.00 5 ", "3 250.00 95 ", "4 -15.00 3 ", "5 60.00 20 ",
                                   "6 -30.00 2 ", "7 0.00 0 "));
    EXPECT_EQ(total, 890.00_d);

    station.printTo(PrintTarget::screen(), apage(db, today, today));
    EXPECT_EQ(printed.last().line("Total for ACME SUPPLY"), "Total for ACME SUPPLY 40.00 600.00 250.00 890.00")
        << printed.last().text;
}

/// A ledger of many payees with rows of every range, dated up to today: for each payee as of tomorrow, Balance, the
/// balance report's charges less payments and the sum of its aged invoices agree, and the last running balance falls
/// short of Balance by twice its rows of 400-499 and once its rows of 800 and above.
TEST_F(PayablesTest, EveryViewOfAGeneratedLedgerAgrees)
{
    std::mt19937 dice{7};
    const std::vector<const char*> codes{"100", "110", "200", "290", "300", "450", "500", "505",
                                         "575", "599", "602", "650", "700", "800", "950", ""};
    std::vector<Apcustmr> payees;
    for (int i = 0; i < 4; ++i)
        payees.push_back(addPayee("666000000" + std::to_string(i), "PAYEE " + std::to_string(i)));
    for (int i = 0; i < 300; ++i) {
        const Apcustmr& payee = payees[dice() % payees.size()];
        const Decimal amount = Decimal(static_cast<int>(dice() % 200'000) - 20'000) / 100;
        enter(payee, dice() % 12, codes[dice() % codes.size()], amount, static_cast<int>(dice() % 200));
    }
    const Report balances = openap(db, today + 1);
    const std::vector<AgedInvoice> aged = agedInvoices(db, today + 1, today);
    for (const Apcustmr& payee : payees) {
        SCOPED_TRACE(payee.name);
        const std::vector<HistoryRow> rows = payeeHistory(db, payee);
        const Decimal balance = figuresOf(rows).balance();
        const Apcustmr stored = db.find(apcustmr, &Apcustmr::number, payee.number).value();
        EXPECT_EQ(stored.currchg - stored.currcrd, balance);
        Decimal agedSum, shortfall;
        for (const AgedInvoice& invoice : aged)
            if (invoice.number == payee.number)
                agedSum += invoice.amount;
        EXPECT_EQ(agedSum, balance);
        for (const HistoryRow& row : rows) {
            const Decimal code = val(row.transcode);
            if (400 <= code && code <= 499)
                shortfall += 2 * row.amount;
            if (code >= 800)
                shortfall += row.amount;
        }
        EXPECT_EQ(balance - rows.back().currcrd, shortfall);
        EXPECT_EQ(payeeBalance(db, payee.number), balance);
    }
}

} // namespace
} // namespace talvs::payables
