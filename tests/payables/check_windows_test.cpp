/*
 * Plays a clerk at the AP check screen: clicks, typed values and answers go through the ui driver,
 * and the results are read back from the grid, the captured printouts and the database. A check
 * enters the queue through the check writer, a weekly run or a directly added row, then is printed
 * and appended to the history. The number box, the bank choice and the printed mark carry over
 * from one step to the next, so the order of clicks within a test matters.
 */
#include "data/deductions.h"
#include "payables/check_queue.h"
#include "payables_test.h"
#include "platform/store/query.h"

namespace talvs::payables {
namespace {

/// AP check processing over ACME SUPPLY's invoices.
class CheckWindows : public AcmeOwes {
protected:
    // The screen opens before the test body runs. Tests that add checks straight to the table
    // therefore do so behind an open window, and run an empty action through the ui before they
    // touch its controls.
    CheckWindows() { open(screens::pachecks); }

    /// Through the check writer: ticks invoice 17 whole and pays 120.00 on invoice 18.
    void writeTheCheck()
    {
        ui.click("Write A Check");
        EXPECT_EQ(ui.title(), "Check Writer");
        ui.click("Add");
        EXPECT_EQ(ui.answer(), "Are your sure you want to add a new check?");
        ui.pick("ACME SUPPLY");
        EXPECT_EQ(ui.title(), "Select Invoices To Pay");
        GridDriver invoices = ui.grid("Invoices");
        EXPECT_EQ(invoices.count(), 3);
        invoices.click(invoices.rowOf("17"), "Pay");
        // The partial amount is typed before Pay is clicked, and the click must keep it: 400.00 +
        // 120.00 = 520.00, leaving 380.00 of the 900.00 owed.
        invoices.type(invoices.rowOf("18"), "Amount", "120.00");
        invoices.click(invoices.rowOf("18"), "Pay");
        EXPECT_EQ(ui.text("Amount Of Check"), "520.00");
        EXPECT_EQ(ui.text("Balance"), "380.00");
        ui.picture("appaywho");
        ui.close();
        EXPECT_EQ(ui.title(), "Check Writer");
    }

    // Joins the cells of each row with blanks. A check without a number has an empty last cell, so
    // its line ends in a blank, as in "No Print ZETA SUPPLY 25.00 ".
    std::vector<std::string> queue()
    {
        std::vector<std::string> rows;
        for (const auto& row : ui.grid("Checks").rows())
            rows.push_back(joined(row, " "));
        return rows;
    }
};

TEST_F(CheckWindows, AClerkWritesPrintsAndPostsACheck)
{
    EXPECT_EQ(ui.title(), "AP Check Processing");
    writeTheCheck();
    EXPECT_EQ(ui.text("Amount"), "520.00");
    EXPECT_EQ(ui.text("Words"), "THE SUM OF Five Hundred Twenty and 00/100");
    EXPECT_THAT(ui.text("Memo"), HasSubstr("#17 -- $400.00,"));
    ui.picture("wcheck");
    ui.close();

    EXPECT_EQ(ui.title(), "AP Check Processing");
    // Without a check number the first click prints nothing and puts the focus into the number
    // box. The same button works once 5001 is typed.
    ui.click("Print Checks");
    EXPECT_EQ(ui.focused(), "CHECK NUMBER");
    ui.type("CHECK NUMBER", "5001");
    ui.click("Print Checks");
    ui.click("Printer");
    EXPECT_THAT(printed.last().text, HasSubstr("No. 5001"));
    EXPECT_THAT(printed.last().text, HasSubstr("Five Hundred Twenty and 00/100"));
    EXPECT_THAT(printed.last().text, HasSubstr("#18 -- $120.00,"));
    // One check went to paper, so the box moves on by one, ready for the next run.
    EXPECT_EQ(ui.text("CHECK NUMBER"), "5002");
    EXPECT_THAT(queue(), ElementsAre("Yes Print ACME SUPPLY 520.00 5001"));
    ui.picture("pachecks");

    ui.click("APPEND PRINTED CHECKS TO PAYABLE HISTORY");
    EXPECT_EQ(ui.answer(), "This will update records and erase these checks - Do only when all checks are finished and "
                           "correct - Are you ready?");
    EXPECT_EQ(ui.grid("Checks").count(), 0);
    EXPECT_EQ(payeeBalance(db, acme.number, 17), 0.00_d);
    EXPECT_EQ(payeeBalance(db, acme.number, 18), 80.00_d);
    EXPECT_EQ(payeeBalance(db, acme.number, 19), 300.00_d);
    EXPECT_EQ(payeeBalance(db, acme.number), 380.00_d);
    EXPECT_EQ(bankBalance(db, bank.number), 4480.00_d);
}

TEST_F(CheckWindows, APrintedCheckIsRefusedToPaperButGoesToTheScreen)
{
    add(acccheck, checkTo(acme, 75.00_d, today - 3, checkorigin::entry), [](Acccheck& check) {
        check.printit = true;
        check.cknumber = "880";
    });
    ui.run([] {});
    // The typed 900 must not reach a check that already has a number: the screen copy still says
    // 880, keeps its date of three days ago, and the box still shows 900 at the end.
    ui.type("CHECK NUMBER", "900");
    ui.grid("Checks").click(0, "Print");
    ui.click("Printer");
    EXPECT_EQ(ui.answer(), "This check has already been printed to paper!");
    ui.grid("Checks").click(0, "Print");
    ui.click("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("No. 880"));
    EXPECT_EQ(db.from(acccheck).first()->ckdate, today - 3);

    // With no check left unprinted the form prints over none: no sheet reaches the printer, the screen says so.
    const std::size_t prints = printed.all().size();
    ui.click("Print Checks");
    ui.click("Printer");
    EXPECT_EQ(printed.all().size(), prints);
    ui.click("Print Checks");
    ui.click("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("There is nothing to print."));
    EXPECT_EQ(ui.text("CHECK NUMBER"), "900");
    EXPECT_EQ(db.from(acccheck).first()->cknumber, "880");
}

TEST_F(CheckWindows, AKeptFarCheckDateDatesThePrintedChecks)
{
    add(acccheck, checkTo(acme, 75.00_d, today - 3, checkorigin::entry));
    ui.run([] {});
    ui.type("CHECK NUMBER", "900");
    const Date far = keepFarDate("CHECK DATE");
    ui.click("Print Checks");
    ui.click("Printer");
    // The date in the box replaces the check's own date of three days ago, however far off it is.
    EXPECT_EQ(db.from(acccheck).first()->ckdate, far);
}

TEST_F(CheckWindows, ABankChoicePrintsAndPostsOnlyItsOwnChecks)
{
    const Apcustmr other = addPayee("5550000009", "ZETA SUPPLY", [](Apcustmr& payee) {
        payee.bank_acct = "0009998887";
        payee.bank_name = "SECOND NATIONAL";
    });
    add(acccheck, checkTo(acme, 75.00_d, today, checkorigin::entry));
    add(acccheck, checkTo(other, 25.00_d, today, checkorigin::entry));
    ui.run([] {});
    EXPECT_THAT(ui.entries("BANKS"), ElementsAre("ALL", "FIRST CITY CHECKING", "SECOND NATIONAL"));
    ui.choose("BANKS", "SECOND NATIONAL");
    // The grid follows the bank choice, so ACME's check drops out of sight but stays in the queue.
    EXPECT_THAT(queue(), ElementsAre("No Print ZETA SUPPLY 25.00 "));
    ui.type("CHECK NUMBER", "600");
    ui.click("Print Checks");
    ui.click("Printer");
    ui.click("APPEND PRINTED CHECKS TO PAYABLE HISTORY");
    ui.answer();
    // SECOND NATIONAL has no check left after the posting, so it leaves the choices and the box
    // falls back to ALL, which brings ACME's check, still unprinted, back into view.
    EXPECT_THAT(ui.entries("BANKS"), ElementsAre("ALL", "FIRST CITY CHECKING"));
    EXPECT_EQ(ui.text("BANKS"), "ALL");
    EXPECT_THAT(queue(), ElementsAre("No Print ACME SUPPLY 75.00 "));
    // ZETA SUPPLY has no invoices, so its 25.00 check leaves a credit.
    EXPECT_EQ(payeeBalance(db, other.number), -25.00_d);
}

TEST_F(CheckWindows, OnlyAJobThatThePrinterTookMarksTheChecksPrinted)
{
    add(acccheck, checkTo(acme, 75.00_d, today - 3, checkorigin::entry));
    ui.run([] {});
    ui.type("CHECK NUMBER", "700");
    printed.cancelPrinter();
    ui.click("Print Checks");
    ui.click("Printer");
    // A cancelled print job leaves the row as it was, without a number.
    EXPECT_THAT(queue(), ElementsAre("No Print ACME SUPPLY 75.00 "));
    printed.cancelPrinter(false);
    ui.click("Print Checks");
    ui.click("Screen");
    // The screen stamps number 700 and today's date, but the check stays unprinted and the box
    // doesn't advance. The paper run that follows can therefore use 700 again, and only then does
    // the box go to 701.
    EXPECT_THAT(queue(), ElementsAre("No Print ACME SUPPLY 75.00 700"));
    EXPECT_EQ(db.from(acccheck).first()->ckdate, today);
    EXPECT_EQ(ui.text("CHECK NUMBER"), "700");
    ui.click("Print Checks");
    ui.click("Printer");
    EXPECT_THAT(queue(), ElementsAre("Yes Print ACME SUPPLY 75.00 700"));
    EXPECT_EQ(ui.text("CHECK NUMBER"), "701");
}

TEST_F(CheckWindows, TheButtonsKeepToTheirRights)
{
    add(acccheck, checkTo(acme, 75.00_d, today, checkorigin::entry));
    ui.run([] {});
    for (const auto& [right, button] : std::vector<std::pair<Right, const char*>>{
             {Right::AutomaticPayments, "Weekly Payments"},
             {Right::WriteApCheck, "Write A Check"},
             {Right::PrintApChecks, "Print Checks"},
             {Right::AppendApChecks, "APPEND PRINTED CHECKS TO PAYABLE HISTORY"}}) {
        // One right is taken away at a time and given back before the next round, so each refusal
        // comes from the button's own right. The final count shows that no button added or removed
        // a check.
        revoke(right);
        ui.click(button);
        expectNoAccess();
        grant(right);
    }
    EXPECT_EQ(db.from(acccheck).count(), 1);
}

TEST_F(CheckWindows, AWeeklyRunQueuesTheAutomaticPayees)
{
    addPayee("5550000002", "CITY PROPERTIES", [](Apcustmr& payee) {
        payee.pauto = true;
        payee.autoamt = 150.00_d;
    });
    ui.click("Weekly Payments");
    EXPECT_EQ(ui.answer(), "This will add WEEKLY Auto Payables to the check processor -- are you sure you want to "
                           "start this process?");
    EXPECT_THAT(queue(), ElementsAre("No Print CITY PROPERTIES 150.00 "));
    EXPECT_THAT(ui.entries("BANKS"), ElementsAre("ALL", "FIRST CITY CHECKING"));
    ui.click("Print Register");
    ui.click("Screen");
    EXPECT_THAT(printed.of("pckreg").line("CITY PROPERTIES"), HasSubstr("150.00"));
}

TEST_F(CheckWindows, AnAutomaticPayeeWithoutALedgerAccountHeadsItsMemoWithTenBlanks)
{
    addPayee("5550000003", "HARBOR LEASING", [](Apcustmr& payee) {
        payee.pauto = true;
        payee.autoamt = 80.00_d;
        payee.lednum = "999";
        payee.ledname = "LEASES";
    });
    ui.click("Weekly Payments");
    ui.answer();
    // Where a found account would head the memo, as C-530 does for ledger number 530, ten blanks
    // hold its place. They have to survive the queue, the printed form and the history, so
    // trimming the memo at one of these steps would break the match.
    const std::string heading = std::string(10, ' ') + " | LEASES | 03/11/2026 | \rHARBOR LEASING\r";
    EXPECT_THAT(db.from(acccheck).first()->desc, testing::StartsWith(heading));

    ui.type("CHECK NUMBER", "6001");
    ui.click("Print Checks");
    ui.click("Printer");
    EXPECT_THAT(printed.last().text, HasSubstr("\n " + std::string(10, ' ') + " | LEASES | 03/11/2026 |"));
    ui.click("APPEND PRINTED CHECKS TO PAYABLE HISTORY");
    ui.answer();
    EXPECT_THAT(db.from(apsnpsht).where(&Apsnpsht::name, "HARBOR LEASING").first()->desc, testing::StartsWith(heading));
}

} // namespace
} // namespace talvs::payables
