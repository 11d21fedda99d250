/*
 * Drives the check writer window as a user would and compares what it shows with the rows that it
 * leaves in the database. The fixture queues two checks before anything opens; a test then opens
 * the window on one of them, or on row 0 when it begins with Add. Add leads through a confirmation
 * and a payee list to the invoice selection, whose ticked total becomes the amount of the new
 * check once the selection is closed. Stored values are reread from the database, because the
 * fixture's members keep what they held at construction.
 */
#include "data/deductions.h"
#include "payables_test.h"
#include "platform/store/query.h"

namespace talvs::payables {
namespace {

/// The check writer over a queue of two checks: ACME SUPPLY (1,000.00) and BETA SERVICES (0.45).
class CheckWriterWindow : public PayablesTest {
protected:
    // The order of the two checks matters: Next must lead from ACME to BETA, and deleting BETA,
    // the last, must land on ACME. The second bank account is there to be picked by the bank
    // button.
    CheckWriterWindow()
    {
        acme = addPayee("5550000001", "ACME SUPPLY");
        beta = addPayee("5550000002", "BETA SERVICES");
        second = add(cacct, {.number = "0009998887", .name = "SECOND NATIONAL", .lednum = "110"});
        acmeCheck = add(acccheck, checkTo(acme, 1000.00_d, today, checkorigin::checkWriter));
        betaCheck = add(acccheck, checkTo(beta, 0.45_d, today, checkorigin::checkWriter));
    }
    // Takes the row id of a check; tests that begin with Add pass 0, since they need no particular
    // check.
    void openOn(RowId check) { open(screens::wcheck, check); }
    /// The check writer's Add, up to the invoice selection of the payee.
    GridDriver selectInvoicesOf(const std::string& payee)
    {
        // The order is fixed by the screens: Add first asks for confirmation, and the payee list
        // can be picked from only once that question is answered.
        openOn(0);
        ui.click("Add");
        ui.answer();
        ui.pick(payee);
        return ui.grid("Invoices");
    }
    /// BETA owes invoice 30 (100.00), 31 (40.00) and 32 (30.00).
    void betaOwesThree()
    {
        // The last argument is the age of the row in days. Dates and invoice numbers rise together
        // while the amounts fall, so sorting by amount turns the list exactly around and a test
        // can tell the two orders apart.
        enter(beta, 30, "500", 100.00_d, 9);
        enter(beta, 31, "500", 40.00_d, 7);
        enter(beta, 32, "500", 30.00_d, 6);
    }

    // Filled by the constructor and used for their keys and row ids; a change made through the
    // window does not show in them.
    Apcustmr acme, beta;
    Cacct second;
    Acccheck acmeCheck, betaCheck;
};

TEST_F(CheckWriterWindow, ShowsTheAmountInDigitsAtOpeningAndThenInWords)
{
    openOn(acmeCheck.rowId);
    EXPECT_EQ(ui.text("Name"), "ACME SUPPLY");
    EXPECT_EQ(ui.text("Words"), "THE SUM OF One Thousand and 00/100");
    // At opening this line spells the amount in digits, with a trailing space that belongs to the
    // expected text. After Next the same line holds words, as for 0.45 below.
    EXPECT_EQ(ui.text("THE SUM OF"), "THE SUM OF 1000 DOLLARS AND 00 CENTS ");
    EXPECT_EQ(ui.tip("Next"), "Next Record");
    ui.click("Next");
    EXPECT_EQ(ui.text("THE SUM OF"), "THE SUM OF Zero and 45/100");
    // An amount of exactly zero has its own wording, "Zero Only.", where 0.45 gives "Zero and
    // 45/100". The typed value reaches the stored row without a separate save.
    ui.type("Amount", "0");
    EXPECT_EQ(ui.text("Words"), "THE SUM OF Zero Only.");
    EXPECT_EQ(db.reread(acccheck, betaCheck.rowId)->amount, 0.00_d);
}

TEST_F(CheckWriterWindow, AFarCheckDateIsQuestionedAndAnEmptyOneIsToday)
{
    openOn(acmeCheck.rowId);
    // The limit is inclusive: 90 days ahead passes without a question and 91 is the first that
    // asks. Cancel must leave the stored date as it was, which the reread checks.
    ui.type("Check Date", (today + 90).text());
    EXPECT_EQ(ui.message().text, "");
    ui.type("Check Date", (today + 91).text());
    EXPECT_EQ(ui.answer("Cancel"), "Date outside 90 day range: " + (today + 91).text());
    EXPECT_EQ(db.reread(acccheck, acmeCheck.rowId)->ckdate, today);
    ui.type("Check Date", "");
    EXPECT_EQ(ui.text("Check Date"), today.text());
}

TEST_F(CheckWriterWindow, AKeptFarCheckDateIsNotQuestionedAgain)
{
    openOn(acmeCheck.rowId);
    // The helper returns the date that it left in the box, and the row must hold that same date.
    const Date far = keepFarDate("Check Date");
    EXPECT_EQ(db.reread(acccheck, acmeCheck.rowId)->ckdate, far);
}

TEST_F(CheckWriterWindow, AnAddWithNothingTickedLeavesNoCheck)
{
    // Gives ACME an open invoice, so the selection has something that could be ticked and the
    // missing check comes from not ticking it.
    enter(acme, 17, "500", 400.00_d);
    openOn(0);
    ui.click("Add");
    ui.answer();
    ui.pick("ACME SUPPLY");
    ui.close(); // the invoice selection, with nothing ticked
    EXPECT_EQ(ui.title(), "Check Writer");
    // The count is still the two checks of the fixture: backing out of the selection must not
    // leave an empty third one.
    EXPECT_EQ(db.from(acccheck).count(), 2);

    ui.click("Add");
    // Cancel stops one step earlier, before the payee list, so the check writer itself is still
    // the front window.
    EXPECT_EQ(ui.answer("Cancel"), "Are your sure you want to add a new check?");
    EXPECT_EQ(ui.title(), "Check Writer");
}

TEST_F(CheckWriterWindow, DeletingTheLastCheckMovesToTheFirst)
{
    openOn(betaCheck.rowId);
    ui.click("Del");
    EXPECT_EQ(ui.answer(), "Are you sure you want to delete this check?");
    EXPECT_EQ(ui.text("Name"), "ACME SUPPLY");
    // The second deletion empties the queue. With no check to act on, Del and Find must be
    // disabled instead of working on a row that is gone.
    ui.click("Del");
    ui.answer();
    EXPECT_FALSE(ui.isEnabled("Del"));
    EXPECT_FALSE(ui.isEnabled("Find"));
    EXPECT_EQ(db.from(acccheck).count(), 0);
}

TEST_F(CheckWriterWindow, TheBankButtonChangesBothTheNumberAndTheName)
{
    openOn(acmeCheck.rowId);
    ui.click("?");
    ui.pick("SECOND NATIONAL");
    // The check carries its own copy of the bank's number and name. Both must change in one step,
    // or the check would name one bank and carry the account of the other.
    const Acccheck stored = db.reread(acccheck, acmeCheck.rowId).value();
    EXPECT_EQ(stored.bank_acct, second.number);
    EXPECT_EQ(stored.bank_name, second.name);
    EXPECT_EQ(ui.text("Bank Name"), "SECOND NATIONAL");
}

TEST_F(CheckWriterWindow, ItsControlsKeepToTheirRights)
{
    // This right is taken away before the window opens and shows as a disabled box. The others
    // below are revoked while the window is open and are refused at the click, so they have to be
    // looked up at the time of use.
    revoke(Right::ApCheckPrinted);
    openOn(acmeCheck.rowId);
    EXPECT_FALSE(ui.isEnabled("Check Printed"));
    revoke(Right::ApCheckBank);
    ui.click("?");
    expectNoAccess();
    revoke(Right::ApCheckPayments);
    ui.rightClick("Add");
    expectNoAccess();
    revoke(Right::PrintApChecks);
    ui.click("Find");
    ui.grid().click(0, "Print");
    expectNoAccess();
}

TEST_F(CheckWriterWindow, TheCheckListPrintsOnlyANumberedCheckAndNeverAPrintedOneToPaper)
{
    openOn(acmeCheck.rowId);
    ui.click("Find");
    EXPECT_EQ(ui.title(), "Accounts Payable Checks");
    // The check has no number yet, so Print moves to the "CK #" cell to have one typed and prints
    // nothing.
    ui.grid().click(0, "Print");
    EXPECT_EQ(ui.grid().currentColumn(), "CK #");
    EXPECT_TRUE(printed.all().empty());

    ui.grid().type(0, "CK #", "3001");
    ui.grid().click(0, "Print");
    ui.click("Printer");
    EXPECT_THAT(printed.last().text, HasSubstr("No. 3001"));
    EXPECT_TRUE(db.reread(acccheck, acmeCheck.rowId)->printit);
    // The first paper print set printit, so a second one is stopped with a message after the
    // printer is chosen. The screen stays open to a printed check.
    ui.grid().click(0, "Print");
    ui.click("Printer");
    EXPECT_EQ(ui.answer(), "This check has already been printed to paper!");
    ui.grid().click(0, "Print");
    ui.click("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("No. 3001"));
    ui.picture("edpachk");
}

TEST_F(CheckWriterWindow, OpensThePayeeAndTheTransactionEntry)
{
    openOn(betaCheck.rowId);
    ui.rightClick("Add");
    EXPECT_EQ(ui.title(), "Account Payable Transactions");
    ui.close();
    ui.click("AP");
    EXPECT_EQ(ui.text("Name"), "BETA SERVICES");
    // The check writer has a Name box too, so the name alone would not prove that another window
    // came to the front.
    EXPECT_NE(ui.title(), "Check Writer");
}

TEST_F(CheckWriterWindow, OffersOnlyPayeesWhoseExpenseAccountIsInTheChart)
{
    // Account 999 is not in the chart, which must keep this payee off the list. The other
    // expectation asks for a superset, so further payees in the list do no harm.
    addPayee("5550000003", "CHARTLESS", [](Apcustmr& payee) { payee.lednum = "999"; });
    openOn(0);
    ui.click("Add");
    ui.answer();
    const Texts offered = ui.grid().column("Name");
    EXPECT_THAT(offered, testing::IsSupersetOf({"ACME SUPPLY", "BETA SERVICES"}));
    EXPECT_THAT(offered, testing::Not(testing::Contains("CHARTLESS")));
}

TEST_F(CheckWriterWindow, AnInvoiceWhenPaidCheckTakesItsInvoiceFromTheDialog)
{
    // The void_ flag is what makes this check one that books its own invoice when paid. It is set
    // on a copy, and the update names that one column.
    Acccheck check = acmeCheck;
    check.void_ = true;
    db.update(acccheck, check, {&Acccheck::void_});
    openOn(acmeCheck.rowId);
    ui.click("Invoice Amount/Number");
    EXPECT_EQ(ui.title(), "Enter Invoice Amount/Number");
    ui.type("Amount", "150.00");
    ui.type("#", "8123");
    ui.click("OK");
    const Acccheck stored = db.reread(acccheck, acmeCheck.rowId).value();
    EXPECT_EQ(stored.ainvamt, 150.00_d);
    EXPECT_EQ(stored.invoicenbr, 8123);

    // The boxes are bound to the check: a first Escape gives back the stored value, a second closes with what is shown.
    ui.click("Invoice Amount/Number");
    ui.click("Amount");
    ui.keys("99{Escape}");
    EXPECT_EQ(ui.title(), "Enter Invoice Amount/Number");
    EXPECT_EQ(ui.text("Amount"), "150.00");
    ui.keys("{Escape}");
    EXPECT_EQ(ui.title(), "Check Writer");
    EXPECT_EQ(db.reread(acccheck, acmeCheck.rowId).value().ainvamt, 150.00_d);
}

TEST_F(CheckWriterWindow, TheDeductionListIsEditedAndPrinted)
{
    // Two rows for one employee with dates on either side of a new year, entered in calendar
    // order, so that the printed order below must come from sorting. The row for BETA must stay
    // out of ACME's list, which therefore counts 2 and, after Add, 3.
    add(aplist, {.apcode = acme.number,
                 .ded_name = "DOE, JANE",
                 .ded_empnum = "123456789",
                 .ded_amount = 12.50_d,
                 .ckdate = {2025, 12, 19}});
    add(aplist, {.apcode = acme.number,
                 .ded_name = "DOE, JANE",
                 .ded_empnum = "123456789",
                 .ded_amount = 13.00_d,
                 .ckdate = {2026, 1, 2}});
    add(aplist, {.apcode = beta.number, .ded_name = "ROE, RICK", .ded_amount = 9.00_d});
    openOn(acmeCheck.rowId);
    ui.click("List");
    EXPECT_EQ(ui.title(), "Edit Employee Deduction List");
    EXPECT_EQ(ui.grid().count(), 2);
    ui.click("Add");
    EXPECT_EQ(ui.answer(), "Are your sure you want to add a record?");
    EXPECT_EQ(ui.grid().count(), 3);
    ui.picture("apelist");
    ui.close();
    EXPECT_EQ(ui.answer(), "Do you want to print this list?");
    ui.click("Screen");
    const auto& list = printed.of("palist");
    EXPECT_THAT(list.text, HasSubstr("ACME SUPPLY - Deduction List"));
    // One employee's checks by the month-first text of their date: January's before December's of the year before
    EXPECT_LT(list.text.find("01/02/2026"), list.text.find("12/19/2025"));
    EXPECT_EQ(db.from(aplist).where(&Aplist::apcode, acme.number).count(), 3);
}

TEST_F(CheckWriterWindow, SplittingAnOverpaymentInTheSelection)
{
    // A payment of 250.00 on invoice 0 belongs to no bill, and invoice 12 owes 400.00. The split
    // moves the payment to invoice 12, which leaves 400.00 - 250.00 = 150.00 in a single row.
    enter(beta, 0, "100", 250.00_d, 5);
    enter(beta, 12, "500", 400.00_d, 3);
    GridDriver invoices = selectInvoicesOf("BETA SERVICES");
    invoices.click(invoices.rowOf("12"), "Invoice#");
    // Splitting is offered on a row that is overpaid; invoice 12 still owes money, so the button
    // is disabled there.
    EXPECT_FALSE(ui.isEnabled("Split Overpayment"));
    invoices.click(invoices.rowOf("0"), "Invoice#");
    ui.click("Split Overpayment");
    EXPECT_EQ(ui.answer(), "Are you sure you want to continue?");
    EXPECT_THAT(ui.grid("Invoices").column("Amount"), ElementsAre("150.00"));
    ui.grid("Invoices").click(0, "Pay");
    EXPECT_EQ(ui.text("Amount Of Check"), "150.00");
    ui.close();
    EXPECT_EQ(ui.text("Amount"), "150.00");
    // The balance is still 150.00 after the check is queued: ticking an invoice and writing its
    // check does not yet book a payment against it.
    EXPECT_EQ(payeeBalance(db, beta.number, 12), 150.00_d);
}

// BETA is owed invoice 30 (100.00, paid 150.00), 31 (40.00) and 32 (30.00). The overpayment of 50.00 goes to the
// other invoices in the order that the list shows at the moment of the split: sorted by "Amount", 32 takes 30.00 and
// 31 the 20.00 left; in the order of invoice numbers, 31 takes 40.00 and 32 10.00.
TEST_F(CheckWriterWindow, ASplitOverpaymentFollowsTheOrderThatTheListShows)
{
    // Each case holds whether to sort first, the invoices as listed before the split, and the
    // payment rows expected after it. Invoice 30 leads in both, because its balance of -50.00 is
    // also the smallest amount.
    const std::vector<std::tuple<bool, Texts, Texts>> cases{
        {true, {"30", "32", "31"}, {"100 30 100.00", "100 32 30.00", "100 31 20.00"}},
        {false, {"30", "31", "32"}, {"100 30 100.00", "100 31 40.00", "100 32 10.00"}},
    };
    for (const auto& [sorted, shown, written] : cases) {
        SCOPED_TRACE(sorted ? "sorted by Amount" : "as built");
        // Both rounds run on one database, so the payments of the first must go before the second
        // is set up.
        db.from(aptrans).remove();
        betaOwesThree();
        enter(beta, 30, "100", 150.00_d, 8);
        GridDriver invoices = selectInvoicesOf("BETA SERVICES");
        if (sorted)
            invoices.clickHeader("Amount");
        EXPECT_EQ(invoices.column("Invoice#"), shown);
        invoices.click(invoices.rowOf("30"), "Invoice#");
        ui.click("Split Overpayment");
        EXPECT_EQ(ui.answer("OK"), "Are you sure you want to continue?");

        Texts payments;
        // Row id order is the order of writing, so this checks the sequence in which the
        // overpayment was handed out as well as the amounts. The payment on invoice 30 itself is
        // cut from 150.00 to the 100.00 billed.
        db.from(aptrans).where(&Aptrans::transcode, "100").orderBy({rowId()}).each([&](const Aptrans& row) {
            payments.push_back("100 " + std::to_string(row.invoicenbr) + " " + row.amount.text(2));
        });
        EXPECT_EQ(payments, written);
        // Invoice 30 is settled and leaves the list; the others show what they still owe.
        const GridDriver after = ui.grid("Invoices");
        EXPECT_EQ(after.column("Invoice#"), Texts(shown.begin() + 1, shown.end()));
        EXPECT_EQ(after.cell(after.rowOf("31"), "Amount"), sorted ? "20.00" : "0.00");
        EXPECT_EQ(after.cell(after.rowOf("32"), "Amount"), sorted ? "0.00" : "20.00");
        // and the list goes to the first row that it shows
        EXPECT_EQ(after.current(), 0);
        EXPECT_EQ(ui.text("Invoice"), shown[1]);
        ui.close();
        ui.close(); // the check writer, which had nothing to write
    }
}

// The list is rebuilt from the selection after each tick; the row that was ticked stays current.
TEST_F(CheckWriterWindow, ATickAndPayAllStayOnTheirRow)
{
    betaOwesThree();
    GridDriver invoices = selectInvoicesOf("BETA SERVICES");
    invoices.click(2, "Pay");
    EXPECT_EQ(ui.grid("Invoices").current(), 2);
    EXPECT_EQ(ui.text("Amount Of Check"), "30.00");
    // Invoice 32 is already ticked and must not be counted twice: 100.00 + 40.00 + 30.00 = 170.00,
    // not 200.00.
    ui.click("Pay All Unpaid Invoices");
    EXPECT_EQ(ui.grid("Invoices").current(), 2);
    EXPECT_EQ(ui.text("Amount Of Check"), "170.00");
}

// A heading sorts the list and goes to its first row; the ticks stay on their invoices.
TEST_F(CheckWriterWindow, AHeadingSortsTheSelectionAndGoesToItsFirstRow)
{
    betaOwesThree();
    GridDriver invoices = selectInvoicesOf("BETA SERVICES");
    invoices.click(invoices.rowOf("31"), "Pay");
    invoices.clickHeader("Amount");
    const GridDriver sorted = ui.grid("Invoices");
    // Ascending by amount, 30.00, 40.00 and 100.00, which is the reverse of the order as built.
    EXPECT_EQ(sorted.column("Invoice#"), Texts({"32", "31", "30"}));
    EXPECT_EQ(sorted.current(), 0);
    EXPECT_EQ(ui.text("Invoice"), "32");
    EXPECT_EQ(sorted.column("Pay"), Texts({"No", "Yes", "No"}));
}

} // namespace
} // namespace talvs::payables
