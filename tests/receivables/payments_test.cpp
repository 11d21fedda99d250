/*
 * Drives the payment entry screen from finding a client to posting the batch, and calls
 * postPayments directly for what the screen cannot show. Marked entries stay in the batch while
 * other clients are looked up, and one posting writes them to the ledger, the cash receipts and
 * the clients' credit. A batch can also be saved and restored, and posting removes from the saved
 * copy only the invoices it has posted.
 */
#include "data/clients.h"
#include "platform/store/write_hook.h"
#include "receivables/ledger_test.h"
#include "receivables/payments.h"
#include "receivables/tables.h"

namespace talvs::receivables {
namespace {

/// ACME TOOL owes 100.00 on invoice 1 and 210.00 on 2, and has overpaid 4 by 5.00. BOLT WORKS owes 80.00 on 5.
class Payments : public LedgerTest {
protected:
    // The number of rows the constructor enters, which ledger(entered) skips to show only what a
    // test posted. It must change along with those rows.
    static constexpr int entered = 8;

    // Invoice 3 is paid in full, so it does not appear among the open ones. The screen is opened
    // last, with the ledger complete.
    Payments()
    {
        enter(acme, 1, "500", 100);
        enter(acme, 2, "500", 200), enter(acme, 2, "499", 10);
        enter(acme, 3, "500", 70), enter(acme, 3, "100", 70);
        enter(acme, 4, "500", 20), enter(acme, 4, "100", 25);
        enter(bolt, 5, "500", 80);
        open(screens::arpaywho);
    }

    void find(const Arcustmr& client)
    {
        ui.click("Find Client");
        ui.pick(client.name);
    }
    // For buttons that ask before they act: the question is answered with OK.
    void press(const char* button)
    {
        ui.click(button);
        ui.answer("OK");
    }
    Texts invoices() { return ui.grid().column("Invoice#"); }
};

TEST_F(Payments, PostsTheMarkedEntriesOfSeveralClients)
{
    find(acme);
    EXPECT_EQ(ui.title(), "ACME TOOL -- 10001");
    EXPECT_THAT(ui.grid().column("Balance"), ElementsAre("100.00", "210.00", "-5.00"));
    ui.grid().type(1, "Amount", "120");
    // The keys fill the rest of the row: check number 8841, credit 60, discount 4 with its code
    // 200, and charges 7.
    ui.keys("{Tab}8841{Tab}60{Tab}4{Tab}200{Tab}7{Tab}");
    ui.grid().click(1, "Pay");
    // Marking the entry picks the code. Part of the invoice stays open, so it is 101, while the
    // entries paid to zero are posted below as 100.
    EXPECT_EQ(ui.grid().cell(1, "Code"), "101");
    EXPECT_FALSE(ui.grid().isEditable(1, "Amount"));
    // The invoice is left with 210.00 + 7.00 - 120.00 - 60.00 - 4.00 = 33.00, and the client with
    // 100.00 + 33.00 - 5.00 = 128.00. The 60.00 of credit exceeds the 50.00 at hand, hence -10.00.
    EXPECT_EQ(ui.text("Balance"), "33.00");
    EXPECT_EQ(ui.text({"Balance", 2}), "128.00");
    EXPECT_EQ(ui.text("Credit Avl"), "-10.00");
    EXPECT_EQ(ui.grid().wash(2, "Amount"), "Alert");
    ui.picture("arpaywho");
    ui.grid().click(2, "Pay");
    ui.grid().type(0, "Amount", "1"); // never marked
    ui.click("Report");
    // The first figure adds up all three balances, but the payments are those of the marked
    // entries: 120.00 - 5.00 = 115.00. The 1.00 typed on the unmarked row is not in it, and 305.00
    // + 7.00 - 115.00 - 60.00 - 4.00 = 133.00.
    EXPECT_EQ(preview().line("Total"), "Total 305.00 115.00 60.00 4.00 7.00 133.00");

    find(acme);
    // Invoices 2 and 4 are marked and already in the batch, so a second look at the client does
    // not offer them again.
    EXPECT_THAT(invoices(), ElementsAre("1"));
    find(bolt);
    ui.click("Pay All Unpaid Invoices");
    ui.type("DATE", (today - 1).text());
    // The refused posting must keep the batch, since the next press posts it after the right is
    // granted.
    revoke(Right::PostArTransactions);
    press("Post Transactions");
    expectNoAccess();
    grant(Right::PostArTransactions);
    press("Post Transactions");

    // One entry becomes a row for each amount it holds, so invoice 2 gives four.
    EXPECT_THAT(ledger(entered),
                ElementsAre("2 101 120.00", "2 150 60.00", "2 200 4.00", "2 300 7.00", "4 100 -5.00", "5 100 80.00"));
    // Only money received becomes a cash receipt. Credit, discount and charges do not.
    EXPECT_THAT(valuesOf(cashrecp, &Cashrecp::amount), ElementsAre(120, -5, 80));
    EXPECT_EQ(db.from(cashrecp).first()->po_or_ref, "8841");
    EXPECT_EQ(db.from(cashrecp).first()->batchdate, today - 1);
    EXPECT_EQ(stored(arcustmr, acme).parpay, -10);
    EXPECT_EQ(ui.grid().count(), 0);

    find(bolt);
    EXPECT_EQ(ui.answer(), "This Client Has No Balance Due!");
}

TEST_F(Payments, PicksCodesAndRefusesOnesOfAnotherKind)
{
    find(acme);
    ui.grid().type(0, "Amount", "30");
    ui.grid().rightClick(0, "Code");
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("100", "101"));
    ui.close();
    EXPECT_EQ(ui.grid().cell(0, "Amount"), "30.00");

    // The three code columns belong to the payment, the discount and the charge. Each refuses a
    // code of another kind or one that is no number, and is left empty.
    for (const auto& [nth, code] : {std::pair{1, "500"}, {2, "100"}, {3, "299"}, {1, "ABC"}}) {
        ui.grid().type(0, {"Code", nth}, code);
        EXPECT_THAT(ui.answer(), HasSubstr("code must be a number from"));
        ui.keys("{Tab}");
        EXPECT_EQ(ui.grid().cell(0, {"Code", nth}), "");
    }
    ui.grid().type(0, {"Code", 3}, "450");
    ui.grid().type(0, "Charges", "5");
    ui.grid().type(0, "Discount", "2");
    ui.grid().rightClick(0, "Code");
    ui.pick("100");
    // Picking 100 marks the entry and pays the whole 100.00 in place of the 30.00 typed. The typed
    // charge goes back to zero, while the discount and the charge code stay.
    EXPECT_THAT(ui.grid().row(0),
                ElementsAre("Yes", "1", "100.00", "100.00", "100", "", "0.00", "2.00", "", "0.00", "450"));

    ui.rightClick("Pay All Unpaid Invoices");
    EXPECT_EQ(ui.text("Amount Of Check"), "0.00");
    // The posting checks the codes itself, so a batch that did not come through the screen is
    // refused as well.
    EXPECT_THROW(postPayments(db, {{.payit = true, .amount = 1, .paycode = "300"}}, today), Refusal);
}

TEST_F(Payments, FindsAClientByInvoiceAndNoChoiceLoadsNothing)
{
    enter(addClient("10003", "HIDDEN", [](Arcustmr& client) { client.location = "RESTRICTED"; }), 6, "500", 1);
    revoke(Right::ViewStaff);
    ui.click("Find Invoice");
    // Invoice 6 is left out because its client is restricted and the right to see such clients is
    // gone. The fully paid invoice 3 is still listed.
    EXPECT_THAT(ui.grid().column("Invoice"), ElementsAre("1", "2", "3", "4", "5"));
    ui.picture("locateinv");
    ui.close();
    EXPECT_EQ(ui.grid().count(), 0);

    ui.click("Find Invoice");
    ui.choose("Invoice", "5   BOLT WORKS   10002");
    ui.click("Select");
    EXPECT_THAT(invoices(), ElementsAre("5"));

    ui.type("DATE", (today - 3).text());
    ui.rightClick("Find Invoice");
    ui.keys("2{Enter}");
    EXPECT_EQ(ui.title(), "ACME TOOL -- 10001");
    // Finding a client this way sets the date back to today, so the date typed before does not
    // carry over.
    EXPECT_EQ(ui.text("DATE"), today.text());
}

TEST_F(Payments, FindClientByNumberWithNoClientToShowListsOneEmptyRowThatChangesNothing)
{
    find(acme);
    db.from(arcustmr).update({{&Arcustmr::location, "RESTRICTED"}});
    revoke(Right::ViewStaff);
    // The three ways to leave the list, by Enter, double click and close, must all count as no
    // choice when its one row is empty.
    const std::function<void()> endings[] = {[&] { ui.keys("{Enter}"); }, [&] { ui.grid().doubleClick(0); },
                                             [&] { ui.close(); }};
    for (const auto& end : endings) {
        ui.rightClick("Find Client");
        EXPECT_EQ(ui.title(), "Locate A Client");
        EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"", "", ""}));
        end();
        EXPECT_EQ(ui.message().text, "");
        EXPECT_EQ(ui.title(), "ACME TOOL -- 10001");
        EXPECT_THAT(invoices(), testing::IsEmpty()) << "the move to the batch empties the list, and nothing is loaded";
    }
    ui.click("Find Client");
    EXPECT_EQ(ui.grid().count(), 0) << "the twin by name lists nothing";
    ui.close();
}

TEST_F(Payments, AddsToTheCreditOfTheClientShown)
{
    ui.click("Credit");
    ui.close();
    // No client is shown, yet the question still comes. The missing record is noticed only after
    // OK.
    EXPECT_EQ(ui.answer("OK"), "Add $0.00 to the credit");
    EXPECT_EQ(ui.answer(), "Can't find master Record");

    find(acme);
    ui.click("Credit");
    ui.keys("-12.5{Enter}");
    EXPECT_EQ(ui.answer("OK"), "Add $-12.50 to the credit");
    EXPECT_EQ(ui.text("Credit Avl"), "37.50");
    // A negative amount takes credit away: 50.00 - 12.50 = 37.50.
    EXPECT_EQ(stored(arcustmr, acme).parpay, 37.5_d);

    revoke(Right::ArCredit);
    ui.click("Credit");
    expectNoAccess();
}

// The credit prompt has no Cancel: closed by Escape or its close box, it gives the amount its box holds.
TEST_F(Payments, TheCreditPromptGivesWhatItsBoxHoldsHoweverItCloses)
{
    find(acme);
    ui.click("Credit");
    EXPECT_FALSE(ui.has("Cancel"));
    ui.picture("getcre");
    ui.keys("10{Escape}");
    EXPECT_EQ(ui.answer("OK"), "Add $10.00 to the credit");
    ui.click("Credit");
    ui.keys("2.5");
    ui.close();
    EXPECT_EQ(ui.answer("OK"), "Add $2.50 to the credit");
    // 50.00 + 10.00 + 2.50.
    EXPECT_EQ(stored(arcustmr, acme).parpay, 62.5_d);
    ui.click("Credit");
    ui.keys("7{Escape}");
    EXPECT_EQ(ui.answer("Cancel"), "Add $7.00 to the credit");
    EXPECT_EQ(stored(arcustmr, acme).parpay, 62.5_d) << "the question's Cancel still adds nothing";
}

TEST_F(Payments, APostingTakesOnlyItsOwnInvoicesFromTheSavedBatch)
{
    find(acme);
    ui.click("Pay All Unpaid Invoices");
    press("Save");
    press("Save");
    EXPECT_EQ(ui.message().text, "");
    ui.close();

    open(screens::arpaywho);
    // Nothing is marked on the fresh screen, so this must leave the saved batch as it was. Restore
    // brings it back below.
    press("Post Transactions");
    find(bolt);
    ui.grid().click(0, "Pay");
    press("Save");
    EXPECT_THAT(ui.answer("Cancel"), HasSubstr("Do you want to replace it?"));
    press("Restore");
    EXPECT_THAT(invoices(), ElementsAre("1", "2", "4"));
    ui.picture("arpaywho-batch");

    // The restored entries are already marked, so this click takes the mark off invoice 2. It is
    // then neither posted nor removed from the saved batch.
    ui.grid().click(1, "Pay");
    press("Post Transactions");
    EXPECT_THAT(ledger(entered), ElementsAre("1 100 100.00", "4 100 -5.00"));
    EXPECT_THAT(valuesOf(arpayments, &Arpayment::invoicenbr), ElementsAre(2));
}

TEST_F(Payments, ABatchIsPostedWholeAndOnceButAnotherCheckForItsInvoiceIsTaken)
{
    Entries batch = openInvoices(db, acme.number);
    batch[0].payit = true, batch[0].amount = 30, batch[0].credit = 20, batch[0].checknum = "1";
    const std::string before = dump(db);
    // The failure is raised at two of the writes and at the commit itself, and the whole database
    // must read as before each time.
    for (const std::string failing : {"cashrecp", "arcustmr", "commit"}) {
        const WriteHook hook([&](const std::string& step) {
            if (step == failing)
                throw Error("disk full");
        });
        EXPECT_THROW(postPayments(db, batch, today), Error);
        EXPECT_EQ(dump(db), before);
    }

    postPayments(db, batch, today);
    // The same batch sent again over another connection is refused, so a repeated posting cannot
    // pay twice.
    EXPECT_THROW(postPayments(db.connect(), batch, today), Stale);
    // Only the check number differs now, which is enough to make it a new payment.
    batch[0].checknum = "2";
    postPayments(db, batch, today);
    EXPECT_THAT(ledger(entered), ElementsAre("1 100 30.00", "1 150 20.00", "1 100 30.00", "1 150 20.00"));
}

} // namespace
} // namespace talvs::receivables
