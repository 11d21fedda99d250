/*
 * Runs each payables report from its own screen and compares the printed lines with amounts small
 * enough to add by hand. A test stores its rows first, opens the report, answers the date or
 * choice it asks for, and reads the page from preview. The rows are picked so that a wrong order,
 * a wrong group or a row that should be left out changes a line or a total. Some expected lines
 * spell out dates, which hold only while the office's today is 03/11/2026.
 */
#include "data/checks.h"
#include "payables/payees.h"
#include "payables_test.h"

namespace talvs::payables {
namespace {

class Reports : public PayablesTest {
protected:
    Reports()
    {
        acme = addPayee("5550000001", "ACME SUPPLY");
        // The name is in small letters, unlike ACME SUPPLY, and the payee has no ledger rows until
        // a test enters them.
        zenith = addPayee("5550000002", "zenith printing");
    }

    // For the reports that ask for a first and a last day; OK starts the report, so the rows must
    // be stored before this is called.
    void choosePeriod(Date first, Date last)
    {
        ui.type("Start Date", first.text());
        ui.type("End Date", last.text());
        ui.click("OK");
    }

    Apcustmr acme, zenith;
};

TEST_F(Reports, BalanceReportAsksTheDayAndLeavesOutTheTwins)
{
    enter(acme, 1, "500", 300, 10);
    enter(acme, 1, "100", 100, 5);
    enter(acme, 2, "500", 50, -3);                                                         // after the day
    add(aptrans, {.number = "1000", .transdate = today, .transcode = "500", .amount = 7}); // the twin's
    open(screens::ap_balance);
    EXPECT_EQ(ui.title(), "Choose Date For Report");
    ui.type("Date", today.text());
    // Closing the date box accepts the date and lets the report run.
    ui.close();
    const auto& page = preview();
    EXPECT_EQ(page.line("ACME SUPPLY"), "ACME SUPPLY 5550000001 300.00 100.00 200.00");
    EXPECT_THAT(page.text, testing::Not(HasSubstr("OPERATING ACCOUNT")));
    EXPECT_EQ(page.line("Whole ledger"), "Whole ledger to 03/11/2026");
    // The ledger total counts the twin's row although the twin has no line of its own: 300.00 +
    // 7.00 = 307.00. With the row dated three days ahead it would be 357.00.
    EXPECT_THAT(page.text, HasSubstr("307.00"));
    // The report also stores its charges in the payee records, and does so for the twin it does
    // not print.
    EXPECT_EQ(db.find(apcustmr, &Apcustmr::number, std::string("1000"))->currchg, 7);
}

TEST_F(Reports, ChargesByLedgerGroupsByTheNameInCapitalsAndOrdersByTheDatesText)
{
    enter(acme, 1, "500", 10, 70, [](Aptrans& row) { row.lednum = "520", row.ledname = "Office Supplies"; });
    enter(acme, 2, "500", 20, 5, [](Aptrans& row) { row.lednum = "5220", row.ledname = "OFFICE SUPPLIES"; });
    enter(zenith, 3, "602", 30, 4, [](Aptrans& row) { row.lednum = "530", row.ledname = "RENT"; });
    enter(zenith, 4, "500", 40, 3, [](Aptrans& row) { row.lednum = "", row.ledname = ""; }); // no account
    enter(zenith, 5, "500", 50, 3, [](Aptrans& row) { row.lednum = "7000", row.ledname = "CASH"; });
    enter(zenith, 6, "100", 60, 3, [](Aptrans& row) { row.lednum = "520", row.ledname = "RENT"; });
    open(screens::ap_charges_by_ledger);
    choosePeriod(today - 70, today);
    const auto& page = preview();
    // Accounts 520 and 5220 differ in number but have the same name in capitals, so 10.00 and
    // 20.00 fall into one group.
    EXPECT_EQ(page.line("Total OFFICE SUPPLIES"), "Total OFFICE SUPPLIES 30.00");
    // Only the "602" charge of 30.00 counts here; the "100" row of 60.00 names RENT too but is a
    // payment.
    EXPECT_EQ(page.line("Total RENT"), "Total RENT 30.00");
    // 30.00 + 30.00: the 40.00 without an account and the 50.00 under CASH are in no group of this
    // report.
    EXPECT_EQ(page.line("All accounts"), "All accounts 60.00");
    // One payee's charges by the month-first text of their date: 03/06/2026 before 12/31/2025
    EXPECT_LT(page.text.find("\n " + (today - 5).text()), page.text.find("\n " + (today - 70).text()));

    // The stand-alone run lists every charge, one without an account under its payee's
    open(screens::apexpled);
    // A period of one day leaves the charges dated three days ago. The 40.00 comes under the
    // account name of its payee, now as it is spelled there and not in capitals.
    choosePeriod(today - 3, today - 3);
    const auto& every = preview();
    EXPECT_EQ(every.line("Total Office Supplies"), "Total Office Supplies 40.00");
    EXPECT_EQ(every.line("Total CASH"), "Total CASH 50.00");
}

TEST_F(Reports, AgedAnalysisAgesFromTheOldestDateToTheReportDay)
{
    enter(acme, 1, "500", 100, 100);
    enter(acme, 2, "500", 80, 45);
    enter(acme, 2, "100", 80, 40); // paid in full
    enter(zenith, 3, "300", 12, 0);
    // No payee has this number, so the row tests what the report does with a ledger row whose
    // payee it cannot find.
    add(aptrans, {.number = "4440000000", .transdate = today - 1, .transcode = "500", .amount = 9, .invoicenbr = 5});
    open(screens::apage);
    ui.type("Date", today.text());
    ui.close();
    const auto& page = preview();
    // Invoice 1 is 100 days old and falls in the oldest range, so its 100.00 appears there and
    // again as the total. Invoice 2 comes to 80.00 - 80.00 = 0 and adds nothing.
    EXPECT_EQ(page.line("Total for ACME SUPPLY"), "Total for ACME SUPPLY 100.00 100.00");
    // The newest range holds 12.00 of today and 9.00 of yesterday, 21.00 together; with the 100.00
    // over 90 days that makes 121.00.
    EXPECT_EQ(page.line("All payees"), "All payees 21.00 100.00 121.00");
    EXPECT_LT(page.text.find("NOT IN THE PAYEE LIST"), page.text.find("ACME SUPPLY"));
}

TEST_F(Reports, CallbackListsTheDiaryOfOneUserOrOfAll)
{
    add(apcontac, payeeContact(acme.number, DateTime(today - 2, 9), "TES"), [this](Apcontac& row) {
        row.callback = today;
        row.action = "CALL ABOUT THE MARCH STATEMENT";
    });
    add(apcontac, payeeContact(zenith.number, DateTime(today - 1, 9), "MAR"),
        [this](Apcontac& row) { row.callback = today, row.action = "PROOFS DUE"; });
    // The note itself is from yesterday, like PROOFS DUE; only its callback day, 40 days ahead,
    // keeps it off the page.
    add(apcontac, payeeContact(zenith.number, DateTime(today - 1, 10), "MAR"),
        [this](Apcontac& row) { row.callback = today + 40, row.action = "LATER"; });
    open(screens::ap_callback);
    ui.click("ALL");
    ui.click("OK");
    const auto& page = preview();
    EXPECT_THAT(page.text, HasSubstr("CALL ABOUT THE MARCH STATEMENT"));
    EXPECT_THAT(page.text, HasSubstr("PROOFS DUE"));
    EXPECT_THAT(page.text, testing::Not(HasSubstr("LATER")));
    EXPECT_THAT(page.text, HasSubstr("ACME SUPPLY (5550000001)   12 MILL ROAD, SPRINGFIELD IL 62701"));
}

TEST_F(Reports, CheckRegisterOrdersByAccountDateAndCheckNumber)
{
    // Check 1011 is a day older and so comes before the lower numbers. On the same day 998 comes
    // before 1010, which holds for numbers but not for text, where "1010" would be first.
    for (const auto& [check, days] :
         std::vector<std::pair<const char*, int>>{{"1010", 0}, {"998", 0}, {"", 0}, {"1011", 1}})
        enter(acme, 1, "100", 10, days, [&, check](Aptrans& row) {
            row.cknumber = check, row.bank_acct = bank.number, row.bank_name = bank.name;
        });
    enter(acme, 1, "500", 99, 0);
    open(screens::ap_check_register);
    choosePeriod(today - 1, today);
    const auto& page = preview();
    const auto at = [&](const std::string& text) { return page.text.find(text); };
    // The blanks around 998 keep the search from hitting those digits inside a longer number.
    EXPECT_LT(at("1011"), at(" 998 "));
    EXPECT_LT(at(" 998 "), at("1010"));
    // The payment without a check number counts as well: 4 x 10.00 = 40.00. The "500" charge of
    // 99.00 does not.
    EXPECT_EQ(page.line("Total FIRST CITY CHECKING"), "Total FIRST CITY CHECKING 40.00");
}

TEST_F(Reports, HealthContributionsAskThePrintTargetAndOrderByTheDatesText)
{
    db.transaction([&] {
        // Code X may or may not be in the table already; it is changed or inserted accordingly, so
        // that there is one row for it and it is marked as a health contribution.
        auto x = db.find(prdedtxt, &Prdedtxt::t_dedcode, std::string("X"));
        if (x) {
            x->hc = true;
            db.update(prdedtxt, *x);
        } else {
            db.insert(prdedtxt, {.t_dedcode = "X", .t_dedtext = "HEALTH", .hc = true});
        }
    });
    add(prsnpsht, {.snp_number = "123456789",
                   .snp_ename = "BAKER, ANN",
                   .snp_ckdate = Date(2025, 12, 15),
                   .snp_dedx = 20,
                   .snp_benx = 60});
    add(prsnpsht, {.snp_number = "123456789",
                   .snp_ename = "BAKER, ANN",
                   .snp_ckdate = Date(2026, 1, 5),
                   .snp_dedx = 25,
                   .snp_benx = 60});
    // This employee has a deduction under 7 and none under X, so the report leaves the name out.
    add(prsnpsht, {.snp_number = "987654321", .snp_ename = "CRUZ, LEE", .snp_ckdate = Date(2026, 1, 5), .snp_ded7 = 5});
    open(screens::ap_health_contributions);
    choosePeriod({2025, 12, 1}, {2026, 1, 31});
    EXPECT_EQ(ui.title(), "Print Options");
    const auto& page = preview();
    EXPECT_LT(page.text.find("01/05/2026"), page.text.find("12/15/2025")) << "month first";
    // Both lines of the employee share the name and the masked number, so the search adds the
    // date. The last column is deduction plus benefit: 20.00 + 60.00 = 80.00.
    EXPECT_EQ(page.line("XXX-XX-6789 12/15/2025"), "BAKER, ANN XXX-XX-6789 12/15/2025 20.00 60.00 80.00");
    EXPECT_THAT(page.text, testing::Not(HasSubstr("CRUZ")));
    EXPECT_EQ(page.line("All employees"), "All employees 45.00 120.00 165.00");
}

TEST_F(Reports, VoidedChecksPrintTheLogEvenBeforeTheFirstVoid)
{
    open(screens::ap_voided_checks);
    // An empty log still gives a page, with a sentence in place of the rows.
    EXPECT_THAT(preview().text, HasSubstr("No AP check has been voided."));
    add(apvdhist,
        {.item = "Check# - 1042", .account = acme.number + " -- ACME SUPPLY", .amount = 250, .serial = bank.name});
    open(screens::ap_voided_checks);
    EXPECT_EQ(preview().line("Check# - 1042"), "Check# - 1042 5550000001 -- ACME SUPPLY FIRST CITY CHECKING 250.00");
}

TEST_F(Reports, PaymentsAgainstTheRegisterMatchToTheCent)
{
    enter(acme, 1, "100", 125, 2, [](Aptrans& row) { row.cknumber = "1001"; });
    enter(acme, 2, "100", 80, 1, [](Aptrans& row) { row.cknumber = "1002"; });
    add(apsnpsht, {.ckdate = today - 2,
                   .cknumber = "1001",
                   .amount = 125,
                   .bank_name = "FIRST CITY CHECKING",
                   .name = "ACME SUPPLY",
                   .number = acme.number});
    add(apsnpsht, {.ckdate = today - 1,
                   .cknumber = "1002",
                   .amount = 80.01_d,
                   .bank_name = "FIRST CITY CHECKING",
                   .number = acme.number});
    open(screens::diffapck_report, {});
    const auto& page = preview();
    // The lines of the cross-check listing: a match to the cent, and a payment 0.01 short of its bank entry
    EXPECT_EQ(page.line("03/09/2026"), "ACME SUPPLY 03/09/2026 125.00 ACME SUPPLY 125.00");
    EXPECT_EQ(page.line("03/10/2026"), "ACME SUPPLY 03/10/2026 80.00");
    // The first amount is every payment, 125.00 + 80.00 = 205.00; the second is what the bank
    // entries matched, 125.00.
    EXPECT_EQ(page.line("Payments:"), "Payments: 2, without a bank entry: 1 205.00 125.00");
}

} // namespace
} // namespace talvs::payables
