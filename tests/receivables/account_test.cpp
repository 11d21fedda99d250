/*
 * Drives the transaction screen of one client and the collections screen opened from it, and
 * checks what they show, print, mail and store. A test enters its ledger rows first and opens the
 * screen afterwards, then works it through the same buttons, grids and dialogs a user has.
 * Statement updates split the entries into accepted and new ones, so where acceptStatements stands
 * among the entries changes the expected figures. Several tests take rights away while a screen is
 * open, to show which controls test a right when pressed and which are disabled.
 */
#include "data/invoices.h"
#include "receivables/ledger_test.h"
#include "receivables/tables.h"
#include "shell/screens/clients.h"

namespace talvs::receivables {
namespace {

class Account : public LedgerTest {
protected:
    void openAccount(const Arcustmr& client) { open(screens::ctrans, {client.number, client.name}); }
};

TEST_F(Account, ShowsAndPrintsANewPaymentAsAPayment)
{
    // The 60.00 of sales tax is part of the 1,060.00, not on top of it.
    enter(acme, 1, "500", 1060, 40, [](Artrans& row) { row.satax = 60, row.po_or_ref = "PO-4471"; });
    enter(acme, 1, "499", 15, 9), enter(acme, 1, "101", 500, 8);
    // The update folds the 499 charge into its invoice, so 1,060.00 becomes 1,075.00 while the
    // 15.00 row stays in the list. Rows entered after this call remain off the statement.
    acceptStatements();
    enter(acme, 2, "500", 200, 12), enter(acme, 2, "300", 7, 6);
    enter(acme, 1, "101", 75, 3);
    enter(bolt, 3, "500", 999);

    openAccount(acme);
    EXPECT_EQ(ui.title(), "ACME TOOL-10001  -- AR Transactions");
    EXPECT_THAT(ui.grid().column("Amount"), ElementsAre("1,075.00", "15.00", "500.00", "75.00", "200.00", "7.00"));
    // Row 3 is the 75.00 payment that no statement update has taken yet.
    ui.grid().click(3);
    ui.picture("ctrans");
    Texts figures;
    for (const Called& box : std::initializer_list<Called>{"Amt Due",
                                                           "Sales Tax",
                                                           "Sub.Total",
                                                           "Amt Paid",
                                                           "Balance",
                                                           "Charges",
                                                           "Payments",
                                                           {"Balance", 2},
                                                           "Days without payment",
                                                           {"Days without payment", 2}})
        figures.push_back(ui.text(box));
    // The upper balance takes off the chosen payment alone: 1,075.00 less 75.00 is 1,000.00. The
    // account's charges are 1,075.00 + 200.00 + 7.00 = 1,282.00, without the folded 15.00 a second
    // time, and its payments 500.00 + 75.00 = 575.00, which leaves 707.00. The last two figures
    // are the age of the invoice, 40 days, and the days since the latest payment, 3.
    EXPECT_THAT(figures, ElementsAre("1,075.00", "60.00", "1,015.00", "75.00", "1,000.00", "1,282.00", "575.00",
                                     "707.00", "40", "3"));
    EXPECT_TRUE(ui.shows("This clients oldest unpaid invoice was mailed 40 days ago."));

    ui.click("Print");
    ui.click("Screen");
    choosePeriod(40);
    EXPECT_EQ(printed.last().line("Total listed"), "Total listed 1,282.00 575.00 707.00");
    ui.click("Print");
    ui.click("Screen");
    choosePeriod(10); // the accepted payment goes by its invoice's date
    // The 500.00 payment was made 8 days ago but counts under its 40-day-old invoice, so it falls
    // outside the period. What remains is the 7.00 charge less the new 75.00 payment.
    EXPECT_EQ(printed.last().line("Total listed"), "Total listed 7.00 75.00 -68.00");

    ui.grid().clickHeader("On Stm.");
    EXPECT_THAT(ui.grid().column("On Stm."), ElementsAre("No", "No", "No", "Yes", "Yes", "Yes"));
}

TEST_F(Account, RereadsAnInvoiceThatWasEditedAndStaysOnIt)
{
    enter(acme, 1, "500", 50, 9);
    enter(acme, 2, "500", 106, 5, [](Artrans& row) { row.satax = 6; });
    // These two rows are the detail behind the 106.00: 10 hours at 10.00, and tax at 0.06 of that.
    // The editor works the invoice out again from them.
    add(arinvbak, {.invcenbr = 2, .transcode = "R", .billrate = 10, .units = 10, .emplname = "SMITH"});
    add(arinvbak, {.invcenbr = 2, .transcode = "ST", .units = 0.06_d, .emplname = "ZZZZZZZZZ"});
    openAccount(acme);
    // The invoice must not be the first row, or staying on it could not be told from a list that
    // jumps back to the top.
    const int edited = ui.grid().rowOf("106.00");
    ASSERT_EQ(edited, 1);
    ui.grid().rightClick(edited, "Inv #");
    ui.grid().type(0, "Hrs", "20");
    ui.type("PO#", "NEW");
    ui.answer("OK");
    ui.close();
    EXPECT_EQ(ui.grid().current(), edited);
    // 20 hours at 10.00 make 200.00, and 0.06 of that is 12.00 of tax.
    EXPECT_EQ(ui.text("Sub.Total"), "200.00");
    EXPECT_EQ(ui.text({"Sales Tax", 2}), "12.00");
    EXPECT_EQ(ui.grid().cell(edited, "PO"), "NEW");
}

TEST_F(Account, WithoutRowsStillKeepsTheClientAndTestsEachRight)
{
    openAccount(bolt);
    EXPECT_EQ(ui.text({"Days without payment", 2}), "N/A");
    ui.tick("Do Not Service");
    ui.click("Credit");
    ui.keys("25{Enter}");
    ui.answer("OK");
    EXPECT_EQ(ui.text("Credit balance"), "25.00");
    EXPECT_TRUE(stored(arcustmr, bolt).overcred);
    ui.click("Collect");
    EXPECT_EQ(ui.title(), "Collections -- BOLT WORKS");
    ui.close();

    // The rights go while the screen is still open, so the refusals below show that each button
    // tests them when it is pressed.
    station.rights = Rights{};
    for (const char* button : {"Credit", "Collect"}) {
        ui.click(button);
        expectNoAccess();
    }
    // The grid has no rows here, yet the right is tested before anything else is made of the
    // click.
    ui.grid().rightClick(0, "Inv #");
    expectNoAccess();
    EXPECT_FALSE(ui.isEnabled("Do Not Service"));
}

TEST_F(Account, EachControlTestsItsOwnRight)
{
    enter(acme, 1, "500", 106, 5);
    station.rights = Rights::administrator().without(Right::ClientCredit);
    openAccount(acme);
    const std::string account = ui.title();
    // Collect depends on the same right as Credit, so both are refused with ClientCredit alone
    // missing.
    for (const char* button : {"Credit", "Collect"}) {
        ui.click(button);
        expectNoAccess();
    }
    EXPECT_TRUE(ui.isEnabled("Do Not Service"));
    ui.grid().rightClick(0, "Inv #");
    EXPECT_NE(ui.title(), account) << "the invoice editor is up";
    // The first close leaves the invoice editor, the second the account, which is opened again
    // below under other rights.
    ui.close();
    ui.close();

    station.rights = Rights::administrator().without(Right::DoNotService).without(Right::EditInvoice);
    openAccount(acme);
    EXPECT_FALSE(ui.isEnabled("Do Not Service"));
    ui.grid().rightClick(0, "Inv #");
    expectNoAccess();
    EXPECT_EQ(ui.title(), account);
    ui.click("Collect");
    EXPECT_EQ(ui.title(), "Collections -- ACME TOOL");
}

// A client with invoices on both sides of the 30, 45 and 60 day limits, and its collections screen
// already open. Still owed are 624.00 at 60 days, 450.00 at 45, 300.00 at 30 and 290.00 at 29,
// while invoice 4090 is overpaid by 1.00. The rows are entered before the screen is opened.
class Collections : public LedgerTest {
protected:
    Collections()
    {
        enter(acme, 4060, "500", 1600, 60, [](Artrans& row) { row.po_or_ref = "PO-4471"; });
        enter(acme, 4060, "499", 24, 20), enter(acme, 4060, "101", 1000, 15);
        acceptStatements();
        enter(acme, 4045, "500", 450, 45);
        enter(acme, 4030, "500", 300, 30);
        enter(acme, 4029, "500", 290, 29);
        enter(acme, 4090, "500", 100, 90), enter(acme, 4090, "100", 101);
        open(screens::arcollect, {acme.number, acme.name});
    }

    // The actions in the collections log, one text for each entry, so a test can check both what
    // was logged and what was not.
    Texts logged() { return valuesOf(arcollect, &Arcollect::action); }
};

TEST_F(Collections, EachLetterListsItsInvoicesAndIsLogged)
{
    ui.click("30 Day Letter");
    ui.click("Screen");
    ui.type("Signed By", "Dana Reyes");
    ui.type("Position Title", "Credit Manager");
    ui.click("Continue");
    // An invoice of exactly 30 days is included and one of 29 is not: 624.00 + 450.00 + 300.00 =
    // 1,374.00.
    EXPECT_EQ(printed.last().line("Total unpaid"), "Total unpaid $1,374.00");
    EXPECT_EQ(printed.last().line("PO-4471"), "4060 01/10/2026 PO-4471 60 1,600.00 24.00 1,000.00 $624.00");
    EXPECT_THAT(printed.last().text, HasSubstr("a credit of $50.00"));
    // Each longer limit drops the youngest invoice: 1,374.00 less 300.00 is 1,074.00, and less
    // 450.00 is 624.00. The signature is not typed again.
    for (const auto& [button, total] : {std::pair{"45 Day Letter", "$1,074.00"}, {"60 Day Letter", "$624.00"}}) {
        ui.click(button);
        ui.click("Screen");
        ui.click("Continue");
        EXPECT_THAT(printed.last().line("Total unpaid"), HasSubstr(total));
    }
    ui.picture("arcollect");
    ui.close();

    // The screen is opened anew to show that the signature outlives it.
    open(screens::arcollect, {acme.number, acme.name});
    ui.click("10 Day Demand");
    // The demand takes in the 29-day invoice too, 1,374.00 + 290.00 = 1,664.00, but not the
    // overpaid 4090. Today is March 11, 60 days after January 10, so ten days run to March 21.
    EXPECT_THAT(preview().text, AllOf(HasSubstr("$1,664.00 is required by March 21, 2026"), HasSubstr("Dana Reyes"),
                                      HasSubstr("Attn: PAT MORGAN"), Not(HasSubstr("4090"))));
    EXPECT_THAT(logged(), ElementsAre("Sent 30 day letter.", "Sent 45 day letter.", "Sent 60 day letter.",
                                      "Sent 10 day demand letter."));
    const Arcollect entry = *db.from(arcollect).first();
    EXPECT_EQ(entry.intial + entry.talvs_user + entry.ctime, "TESTES09:30:00");
    EXPECT_FALSE(entry.g_p);

    ui.click("Print");
    ui.click("Screen");
    EXPECT_EQ(ui.text("Start Date") + " " + ui.text("End Date"), today.text() + " " + today.text());
    choosePeriod(0);
    EXPECT_THAT(printed.of("arcollect").text, HasSubstr("Sent 45 day letter."));
}

// However the signature dialog is closed, by Escape too, the letters print what was typed.
TEST_F(Collections, EscapeInTheSignatureKeepsTheTitleBeingTyped)
{
    // The title is typed with bare keys and Escape follows at once, so the letter has to take a
    // value whose box was never left.
    ui.click("30 Day Letter");
    ui.click("Screen");
    ui.type("Signed By", "Dana Reyes");
    ui.click("Position Title");
    ui.keys("Credit Manager{Escape}");
    EXPECT_THAT(printed.last().text, AllOf(HasSubstr("Dana Reyes"), HasSubstr("Credit Manager")));
}

TEST_F(Collections, ALetterWithNothingOverdueDemandsNothingAndIsLoggedAllTheSame)
{
    // The screen is already open, so the letter has to read the ledger when its button is pressed.
    db.from(artrans).remove();
    ui.click("10 Day Demand");
    EXPECT_THAT(preview().text,
                AllOf(HasSubstr("no invoice on your account"), Not(HasSubstr("DEMAND")), Not(HasSubstr("$"))));
    EXPECT_THAT(logged(), ElementsAre("Sent 10 day demand letter."));
}

TEST_F(Collections, ALongLetterNumbersItsPagesAndGoesToThePayablesContact)
{
    // The contact of the "ap" department takes the place of the client's own contact, PAT MORGAN,
    // in the address and the greeting.
    add(arcldept, {.number = acme.number, .deptname = "ap", .contact = "LEE CHAN"});
    for (int invoice = 1; invoice <= 25; ++invoice)
        enter(acme, invoice, "500", 12345.67_d, 70, [](Artrans& row) { row.po_or_ref = "4500-0019-2231"; });
    ui.click("10 Day Demand");
    const Texts pages = preview().pages;
    // This must stop the test on failure, because the second page is read by its index below.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[0], AllOf(HasSubstr("Attn: LEE CHAN"), HasSubstr("Dear Lee Chan,")));
    // 25 invoices of 12,345.67 make 308,641.75, and the 1,664.00 from the fixture brings the total
    // to 310,305.75.
    EXPECT_THAT(pages[1], AllOf(HasSubstr("Page 2 of 2"), HasSubstr("$310,305.75")));
}

TEST_F(Collections, ACancelledPrintIsNotLoggedAndSomeButtonsNeedAnEntry)
{
    ui.click("30 Day Letter");
    ui.click("Cancel");
    printed.cancelPrinter();
    ui.click("10 Day Demand");
    ui.click("Printer");
    EXPECT_THAT(logged(), ElementsAre());
    // With no entry in the log there is nothing for the button to work on. The comment added below
    // enables it.
    EXPECT_FALSE(ui.isEnabled("Department"));

    const auto& openings = standIn(screens::clidept);
    ui.click("Add Comment");
    ui.click("View");
    EXPECT_THAT(desktop.opened(), ElementsAre(testing::EndsWith("Newdocument1.doc")));
    ui.click("Department");
    EXPECT_EQ(openings.size(), 1);
    // Losing the right does not disable the button. The press itself is refused.
    revoke(Right::ClientDepartments);
    ui.click("Department");
    expectNoAccess();
}

TEST_F(Collections, MailsRequestsToThePartnerOnceItsMailboxIsKnown)
{
    // Leaving the mailbox dialog by Cancel gives up the whole request: no mail is made, and the
    // log at the end has no entry for it.
    ui.click("Send To Collections");
    ui.answer("OK");
    ui.click("Cancel");
    EXPECT_TRUE(desktop.mails().empty());

    ui.click("Send To Collections");
    ui.answer("OK");
    ui.type("Mailbox", "claims@partner.example");
    ui.type("Telephone", "800-555-0199");
    ui.click("OK");
    EXPECT_THAT(ui.tip("Get Credit Report"), HasSubstr("collection services. Call 800-555-0199"));
    const MailDraft request = desktop.mails().at(0);
    EXPECT_THAT(request.to, ElementsAre("claims@partner.example"));
    // The blanks and line breaks are compared exactly, including the empty fax number. The
    // referred balance is the same 1,664.00 that the ten day letter demands.
    EXPECT_THAT(request.body,
                AllOf(HasSubstr("action:\n\nNorth Side Staffing\n410 Market Street\n(610)555-0100 ph \n fx \n\n\n"),
                      HasSubstr("     Media, Pa 19063\n     (610)555-0177 ph \n\n     Invoice Detail:\n"),
                      HasSubstr("           4060     01/10/2026     $      624.00\n"
                                "           REFERRED BALANCE: $     1664.00\nSincerely,\n\n\nNorth")));

    ui.click("Get Credit Report");
    ui.answer("OK");
    EXPECT_EQ(desktop.mails().at(1).subject, "TALVS Generated - Credit Check Request");

    // With no mail program the request fails with a message and is not logged, so the log holds
    // one credit report although two were asked for.
    desktop.removePrograms();
    ui.click("Get Credit Report");
    ui.answer("OK");
    EXPECT_EQ(ui.answer(), "There was a problem running Outlook");
    EXPECT_THAT(logged(), ElementsAre("Sent To Collections.", "Credit Report Requested."));
}

} // namespace
} // namespace talvs::receivables
