/*
 * Takes ledger rows through stamping, acceptance, printing and finance charges, then checks the
 * stored rows or the printed page. Both suite names stand for the one LedgerTest fixture. enter()
 * takes client, invoice number, type code, amount, days before today and an optional edit of the
 * row. artset() stamps rows without moving money, while acceptStatements() moves charges and
 * payments into their invoices, so it matters which rows a test enters before that call.
 */
#include "receivables/finance_charges.h"
#include "receivables/ledger_test.h"

namespace talvs::receivables {
namespace {

using Statements = LedgerTest;

TEST_F(Statements, TheUpdateStampsEveryRowButCountsOnlyWhatWasAccepted)
{
    const Artrans invoice = enter(acme, 1, "500", 1060, 20, [](Artrans& row) { row.satax = 60, row.c_name = "OLD"; });
    const Artrans payment = enter(acme, 1, "101", 500, 5, [](Artrans& row) { row.batchdate = today; });
    const Artrans charge = enter(acme, 1, "300", 25, 4);
    artset(db, progress);

    // The payment's batchdate, entered as today, becomes its own date of five days ago. o_t_date,
    // satax and bank_name come from the invoice, whose 1,060.00 is written as text, right-aligned
    // in ten characters.
    const Artrans stamped = stored(artrans, payment);
    EXPECT_TRUE(stamped.payment);
    EXPECT_EQ(stamped.batchdate, today - 5);
    EXPECT_EQ(stamped.o_t_date, today - 20);
    EXPECT_EQ(stamped.satax, 60);
    EXPECT_EQ(stamped.bank_name, "   1060.00");
    EXPECT_EQ(stored(artrans, invoice).c_name, "ACME TOOL");
    // Stamping leaves the 500.00 out of am_paid; acceptance is what adds it.
    EXPECT_EQ(stored(artrans, invoice).am_paid, 0);
    EXPECT_FALSE(stored(artrans, charge).am_updated);

    const std::int64_t changes = db.changeCount(artrans);
    artset(db, progress);
    EXPECT_EQ(db.changeCount(artrans), changes);
}

TEST_F(Statements, AcceptanceFoldsChargesOnceAndSettlesOnlyWhatIsPaidExactly)
{
    enter(acme, 1, "500", 100), enter(acme, 1, "499", 3), enter(acme, 1, "100", 40);
    enter(acme, 2, "500", 100), enter(acme, 2, "100", 90), enter(acme, 2, "250", 10);
    enter(acme, 3, "500", 100), enter(acme, 3, "100", 120);
    enter(acme, 4, "501", 100), enter(acme, 4, "300", 5);
    acceptStatements();
    // The second run must change nothing: folding the charge again would make the first invoice
    // 106 instead of 103.
    acceptStatements();

    // Columns are in order of entry. Invoice 1 becomes 100 + 3 = 103 with 40 paid and stays open;
    // invoice 2 gets 90 + 10 = 100 and is settled; invoice 3 gets 120 against 100, and overpaying
    // does not settle it. Folded charges and payments are themselves marked paid. Invoice 4, of
    // type 501, keeps its amount and is not marked updated.
    EXPECT_THAT(valuesOf(artrans, &Artrans::amount), ElementsAre(103, 3, 40, 100, 90, 10, 100, 120, 100, 5));
    EXPECT_THAT(valuesOf(artrans, &Artrans::am_paid), ElementsAre(40, 0, 0, 100, 0, 0, 120, 0, 0, 0));
    EXPECT_THAT(valuesOf(artrans, &Artrans::paid), ElementsAre(0, 1, 1, 1, 1, 1, 0, 1, 0, 1));
    EXPECT_THAT(valuesOf(artrans, &Artrans::am_updated), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 0, 0));
}

TEST_F(Statements, ALockedLedgerChangesNothingAndIsNotCalledFinished)
{
    const Artrans invoice = enter(acme, 1, "500", 100);
    // The held row is the only one entered, so the rewriting of names that precedes the lock has
    // no other row to change.
    const std::string before = dump(db);
    {
        // Leaving the block destroys the lock, then its connection; the update that follows needs
        // the row free.
        const Database other = db.connect();
        const Lock editing = other.lockRow(artrans, invoice.rowId);
        open(screens::update_statements);
        EXPECT_EQ(ui.answer(), "Unable to lock the AR Transaction file!!!");
        EXPECT_EQ(ui.title(), "");
        EXPECT_THROW(acceptStatements(), InUse);
    }
    EXPECT_EQ(dump(db), before);

    open(screens::update_statements);
    EXPECT_TRUE(ui.shows("Finished Update, Press Any Key"));
    ui.keys("x");
    EXPECT_EQ(ui.title(), "");
}

// The names come before the lock: with one row held elsewhere, every other row takes its client's name, the held
// one keeps its own, and nothing else changes.
TEST_F(Statements, ARefusedLockLeavesTheNamesOfTheRowsNotHeldRewritten)
{
    const Artrans invoice = enter(acme, 1, "500", 100, 3, [](Artrans& row) { row.c_name = "ACME OLD"; });
    const Artrans payment = enter(acme, 1, "101", 40, 1, [](Artrans& row) { row.c_name = "ACME OLD"; });
    const Artrans other = enter(bolt, 2, "500", 80, 2, [](Artrans& row) { row.c_name = ""; });
    // The expected dump is taken with the new names written directly, then the old ones are put
    // back before the screen opens. That way the whole dump is compared, not just the names.
    const auto named = [&](const char* paymentName, const char* otherName) {
        db.from(artrans).where(rowId() == Term(payment.rowId)).update({{&Artrans::c_name, paymentName}});
        db.from(artrans).where(rowId() == Term(other.rowId)).update({{&Artrans::c_name, otherName}});
    };
    named("ACME TOOL", "BOLT WORKS");
    const std::string expected = dump(db);
    named("ACME OLD", "");

    const Database elsewhere = db.connect();
    const Lock editing = elsewhere.lockRow(artrans, invoice.rowId);
    open(screens::update_statements);
    EXPECT_EQ(ui.message().title, "File In Use!");
    EXPECT_EQ(ui.answer(), "Unable to lock the AR Transaction file!!!");
    EXPECT_EQ(stored(artrans, invoice).c_name, "ACME OLD");
    EXPECT_EQ(stored(artrans, payment).c_name, "ACME TOOL");
    EXPECT_EQ(stored(artrans, other).c_name, "BOLT WORKS");
    EXPECT_EQ(dump(db), expected);
}

TEST_F(Statements, TheAmountDueIsTheOpenBalanceBeforeAndAfterAcceptance)
{
    // What acme owes: 4101 has 1,000 - 400 + 9 = 609, 4188 has 720 - 200 = 520 and 4230 has 150,
    // together 1,279.00. 4102 is paid in full, and 4250 is dated tomorrow, so neither counts.
    enter(acme, 4101, "500", 1000, 95, [](Artrans& row) { row.po_or_ref = "PO-4471"; });
    enter(acme, 4101, "101", 400, 50);
    enter(acme, 4102, "500", 300, 70), enter(acme, 4102, "100", 300, 40);
    acceptStatements();
    enter(acme, 4101, "499", 9, 10);
    enter(acme, 4188, "500", 720, 35), enter(acme, 4188, "101", 200, 2, [](Artrans& row) { row.po_or_ref = "20931"; });
    enter(acme, 4230, "500", 150, 3);
    enter(acme, 4250, "500", 999, -1);
    enter(bolt, 4231, "500", 80, 3);

    open(screens::statemen);
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("ACME TOOL", "BOLT WORKS"));
    ui.picture("statemen");
    ui.click("PRINT STATEMENTS");
    const PrintCapture::Printout statement = preview();
    ASSERT_EQ(statement.pages.size(), 1);
    EXPECT_EQ(statement.line("PO-4471"), "12/06/2025 4101 Invoice PO-4471 1,000.00 400.00 600.00");
    EXPECT_EQ(statement.line("20931"), "03/09/2026 4188 Partial Payment 20931 200.00 1,129.00");
    EXPECT_THAT(statement.text, AllOf(HasSubstr("$1,279.00"), HasSubstr("* LAST PAGE *"), Not(HasSubstr("4102"))));
    // Youngest bucket first: 4230 at 3 days, 4188 at 35, nothing from 61 to 90, 4101 at 95. The
    // 9.00 charge is ten days old but ages with its invoice.
    EXPECT_THAT(statement.line("520.00"), HasSubstr("150.00 520.00 0.00 609.00"));
    ui.grid().click(1, "Print");
    EXPECT_THAT(preview().text, AllOf(HasSubstr("BOLT WORKS"), HasSubstr("$80.00")));

    revoke(Right::AcceptStatements);
    ui.click("ACCEPT STATEMENTS");
    expectNoAccess();
    grant(Right::AcceptStatements);
    ui.click("ACCEPT STATEMENTS");
    ui.answer("OK");
    EXPECT_FALSE(ui.isEnabled("PRINT STATEMENTS"));
    ui.close();

    open(screens::statemen);
    ui.grid().click(0, "Print");
    // Acceptance has folded the 200.00 payment into its invoice, so its line is gone while the
    // amount due stays the same.
    EXPECT_THAT(preview().text, AllOf(HasSubstr("$1,279.00"), Not(HasSubstr("20931"))));
    EXPECT_EQ(printed.last().line("Billed at"), "Billed at $1,000.00, with $9.00 of charges added since");

    ui.type("CUT-OFF DATE", "");
    ui.click("PRINT STATEMENTS");
    EXPECT_THAT(ui.answer(), HasSubstr("cut-off date first"));
}

// Aged on the statement's date from the date of the invoice; a payment goes with its invoice.
//   invoice  days ago  amount    bucket
//   1        30          100.00  up to 30
//   2        31          200.00  31 to 60
//   3        60          400.00  31 to 60
//   4        61          800.00  61 to 90
//   5        90        1,600.00  61 to 90
//   6        91        3,200.00  over 90, less 50.00 paid two days ago
// Up to 30: 100.00, 31 to 60: 600.00, 61 to 90: 2,400.00, over 90: 3,150.00; due 6,250.00.
TEST_F(Statements, AgesTheAmountDueOnEitherSideOfThirtySixtyAndNinetyDays)
{
    const std::array daysAgo{30, 31, 60, 61, 90, 91};
    // Each amount is double the one before, so a bucket's total tells exactly which invoices fell
    // into it.
    for (int i = 0; i < std::ssize(daysAgo); ++i)
        enter(acme, i + 1, "500", 100 << i, daysAgo[i]);
    enter(acme, 6, "100", 50, 2);
    open(screens::statemen);
    ui.click("PRINT STATEMENTS");
    const PrintCapture::Printout statement = preview();
    EXPECT_THAT(statement.line("2,400.00"), HasSubstr("100.00 600.00 2,400.00 3,150.00"));
    EXPECT_THAT(statement.text, HasSubstr("$6,250.00"));
}

TEST_F(Statements, ALongOneCarriesItsBalanceOver)
{
    for (int invoice = 1; invoice <= 25; ++invoice)
        enter(acme, invoice, "500", 10);
    open(screens::statemen);
    ui.click("PRINT STATEMENTS");
    const Texts pages = preview().pages;
    // ASSERT ends the test here on a wrong count, before pages[1] could be read out of range.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[0], AllOf(HasSubstr("* SEE LAST PAGE *"), Not(HasSubstr("Amount due"))));
    EXPECT_THAT(pages[1], HasSubstr("$250.00"));
}

TEST_F(Statements, AnEmptyLedgerOpensNothing)
{
    open(screens::statemen);
    EXPECT_EQ(ui.answer(), "There are no records for this customer!");
    EXPECT_EQ(ui.title(), "");
}

using FinanceCharges = LedgerTest;

TEST_F(FinanceCharges, ChargeEachOverdueBalanceOnceWithinTheTerms)
{
    // A balance thirty days old brings 1.5 percent. Invoice 1 owes 200 and brings 3.00; 2 brings
    // 1.50 on 100.10; 4 counts its earlier charge, so 200 brings 3.00. Invoice 3 is a day too
    // young, 5 was last charged 29 days ago, 6 is paid off today, and neither 7, of type 501, nor
    // bolt's 8 brings a charge.
    enter(acme, 1, "500", 300, 60), enter(acme, 1, "100", 100, 45);
    acceptStatements();
    enter(acme, 2, "500", 100.10_d, 30);
    enter(acme, 3, "500", 100, 29);
    enter(acme, 4, "500", 100, 60), enter(acme, 4, "499", 100, 30);
    enter(acme, 5, "500", 100, 60), enter(acme, 5, "499", 1, 29);
    enter(acme, 6, "500", 100, 60), enter(acme, 6, "100", 100, 0);
    enter(acme, 7, "501", 100, 60);
    enter(bolt, 8, "500", 100, 60);
    const int entered = std::ssize(ledger());

    open(screens::dofinchg);
    // Opening the screen has already added the charges, so a second run on the same day must add
    // none.
    EXPECT_EQ(dofinchg(db, today, progress), 0);

    EXPECT_THAT(ledger(entered), ElementsAre("1 499 3.00", "2 499 1.50", "4 499 3.00"));
    const Artrans charge = db.from(artrans).all()[entered];
    EXPECT_EQ(charge.transdate, today);
    // A charge carries its invoice's date here, 60 days back, while transdate is the day it was
    // made.
    EXPECT_EQ(charge.batchdate, today - 60);
    EXPECT_EQ(charge.am_paid, 0);
    EXPECT_FALSE(charge.am_updated || charge.app_onstmt || charge.paid);
}

} // namespace
} // namespace talvs::receivables
