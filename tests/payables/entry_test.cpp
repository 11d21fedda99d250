/*
 * Enters transactions for one payee through the entry window and checks the rows that posting
 * writes: the payee's ledger, the queued checks and, for deposits, the bank side. The usual path
 * is to press a kind, fill in invoice and amount, and post, which the fixture wraps in two
 * helpers. A kind decides the transaction code, the accounts and the sign, while the payee
 * supplies the terms. The last test calls the journal function directly on a database of its own,
 * with no window.
 */
#include "payables/entry.h"
#include "payables_test.h"

namespace talvs::payables {
namespace {

/// AP transaction entry, opened from the payee screen on ACME SUPPLY (terms: due 30 days, net 10, 2%).
class Entry : public PayablesTest {
protected:
    // The payee must be stored before the window opens on it. Its expense account is left at the
    // default of addPayee, which shows up as 520 in the expected rows, while the liability account
    // is set here to 310.
    Entry()
    {
        acme = addPayee("5550000001", "ACME SUPPLY", [](Apcustmr& payee) {
            payee.due = 30;
            payee.netdays = 10;
            payee.disc = 0.02_d;
            payee.llednum = "310";
            payee.lledname = "TRADE PAYABLES";
        });
        open(screens::apinppay_on, {acme.number, acme.name});
    }

    // Fills the form without posting it. The kind is pressed first because it sets up the form,
    // and leaving Amount is what brings in the payee's discount rate.
    void bill(std::int64_t invoice, const std::string& amount, const char* kind = "Invoice Received")
    {
        ui.click(kind);
        ui.type("Invoice #", std::to_string(invoice));
        ui.type("Amount", amount);
    }
    // Returns the text of the message that follows the button, which is either the confirmation of
    // the posting or the refusal, so the same helper serves both outcomes.
    std::string post(const char* button = "Post Transaction")
    {
        ui.click(button);
        return ui.answer();
    }
    // Renders each row as code, amount, expense account and liability account, for example "500
    // 100.00 520/310". An empty account leaves its side of the slash blank.
    std::vector<std::string> ledger()
    {
        std::vector<std::string> rows;
        db.from(aptrans).each([&](const Aptrans& row) {
            rows.push_back(std::string(row.transcode) + " " + row.amount.text(2) + " " + trimmed(row.lednum) + "/" +
                           trimmed(row.llednum));
        });
        return rows;
    }

    Apcustmr acme;
};

TEST_F(Entry, PostsABillOnTheTermsOfThePayee)
{
    EXPECT_EQ(ui.title(), "Account Payable Transactions");
    EXPECT_FALSE(ui.isEnabled("Write The Check"));
    bill(7001, "1250.00");
    EXPECT_EQ(ui.text("Code text"), "BILL RECEIVED");
    // The two terms feed different columns: due (30) gives this date, and netdays (10) gives the
    // discount date, which is checked on the stored row below.
    EXPECT_EQ(ui.text("Due Date"), (today + 30).text());
    EXPECT_EQ(ui.text("Disc (decimal)"), "0.0200");
    ui.type("Comment", "PAPER AND TONER");
    ui.picture("apinppay");
    EXPECT_EQ(post(), "ACME SUPPLY\nInvoice# 7001\nAmount $1250.00");

    const Aptrans row = db.from(aptrans).first().value();
    EXPECT_EQ(row.number, acme.number);
    EXPECT_EQ(row.transcode, "500");
    EXPECT_EQ(row.amount, 1250);
    EXPECT_EQ(row.invoicenbr, 7001);
    EXPECT_EQ(row.duedate, today + 30);
    EXPECT_EQ(row.disdate, today + 10);
    EXPECT_EQ(row.disc, 0.02_d);
    EXPECT_EQ(row.lednum, "520");
    EXPECT_EQ(row.llednum, "310");
    EXPECT_EQ(row.comment, "PAPER AND TONER");
    EXPECT_EQ(row.batchdate, today);
    // Cleared for the next bill of the same kind: a new amount, today's dates, the rate back at 0 until Amount is left
    EXPECT_EQ(ui.text("Amount"), "0.00");
    EXPECT_EQ(ui.text("Disc (decimal)"), "0.0000");
    EXPECT_EQ(ui.text("Invoice #"), "7001");
    ui.type("Amount", "10");
    EXPECT_EQ(ui.text("Disc (decimal)"), "0.0200");
}

TEST_F(Entry, TheAmountKeepsItsSignAndEveryBoxTheDigitsOfItsMask)
{
    // The amount holds eight whole digits, so the ninth of 123456789 is dropped and the sign
    // stays: -12,345,678.50. The invoice number loses its sign, and the rate loses its sign and
    // its fourth whole digit, so -1234.5 becomes 123.5000.
    bill(-42, "-123456789.5");
    ui.type("Disc (decimal)", "-1234.5");
    EXPECT_EQ(ui.text("Invoice #") + " " + ui.text("Amount") + " " + ui.text("Disc (decimal)"),
              "42 -12,345,678.50 123.5000");
    ui.type("Disc (decimal)", "-.015");
    EXPECT_THAT(post(), HasSubstr("Amount $-12345678.50"));
    const Aptrans row = db.from(aptrans).first().value();
    EXPECT_EQ(row.invoicenbr, 42);
    EXPECT_EQ(row.amount, -12345678.5_d);
    EXPECT_EQ(row.disc, 0.015_d);
}

TEST_F(Entry, RefusesAnIncompleteEntryAndWritesNothing)
{
    ui.click("Received Discount");
    ui.type("Amount", "15");
    // The invoice number is missing, so the focus goes there. Once it is filled in, an amount of 0
    // counts as not filled out, and the focus moves to Amount.
    EXPECT_EQ(post(), "This form is not completley filled out!");
    EXPECT_EQ(ui.focused(), "Invoice #");
    ui.type("Invoice #", "3");
    ui.type("Amount", "0");
    EXPECT_EQ(post(), "This form is not completley filled out!");
    EXPECT_EQ(ui.focused(), "Amount");
    EXPECT_TRUE(ledger().empty());
}

TEST_F(Entry, AsksOfADateMoreThanNinetyDaysAway)
{
    // The range is inclusive and runs both ways: 90 days back passes without a question, 91 days
    // ahead asks. Cancel puts today back; OK keeps the far date.
    ui.type("Date", (today - 90).text());
    EXPECT_EQ(ui.message().text, "");
    ui.type("Date", (today + 91).text());
    EXPECT_EQ(ui.answer("Cancel"), "Date outside 90 day range: " + (today + 91).text());
    EXPECT_EQ(ui.text("Date"), today.text());
    ui.type("Date", (today - 120).text());
    ui.answer("OK");
    bill(9, "5");
    post();
    EXPECT_EQ(db.from(aptrans).first()->transdate, today - 120);
}

TEST_F(Entry, AKeptFarDateDatesTheBill)
{
    // The date is set before bill() presses the kind, so the posting also shows that pressing a
    // kind does not put today back.
    const Date far = keepFarDate("Date");
    bill(9, "5");
    post();
    EXPECT_EQ(db.from(aptrans).first()->transdate, far);
}

TEST_F(Entry, WriteTheCheckAddsTheBillsOfThePayeeToItsUnprintedCheck)
{
    bill(11, "100.00");
    // With no check waiting for the payee, the first call creates one. The second finds it and
    // adds to it: 100.00 + 25.50 = 125.50, with the number of the first invoice kept.
    post("Write The Check");
    ui.click("Interest Charge");
    ui.type("Invoice #", "12");
    ui.type("Amount", "25.50");
    post("Write The Check");

    const std::vector<Acccheck> checks = db.from(acccheck).all();
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks[0].amount, 125.50_d);
    EXPECT_EQ(checks[0].invoicenbr, 11);
    EXPECT_EQ(checks[0].autocode, "XX");
    EXPECT_EQ(checks[0].bank_acct, bank.number);
    // Reads the invoice block of the memo back into number and amount pairs, so the block must
    // stay parseable as well as readable.
    EXPECT_THAT(checkmemo::items(checks[0].desc), ElementsAre(InvoiceItem{11, 100}, InvoiceItem{12, 25.50_d}));
    EXPECT_THAT(checks[0].desc, HasSubstr("C-520     Office Supplies\r"));
    EXPECT_THAT(checks[0].desc, HasSubstr("\rInvoice Received\r\rINVOICE #'s\r"));
    EXPECT_THAT(ledger(), ElementsAre("500 100.00 520/310", "300 25.50 520/310"));
}

TEST_F(Entry, WriteTheCheckKeepsWhatFollowsTheInvoiceBlock)
{
    const std::string memo = "HEAD\rINVOICE #'s\r#1 -- $10.00, \rEND INVOICE #'s\rTYPED ON THE CHECK WRITER\r";
    // The new item must go in just before the END line. Appending it to the end of the memo would
    // put it outside the block and behind the typed text.
    add(acccheck, checkTo(acme, 10, today, "XX"), [&](Acccheck& check) { check.desc = memo; });
    bill(2, "5");
    post("Write The Check");
    const Acccheck check = db.from(acccheck).first().value();
    EXPECT_EQ(check.desc,
              "HEAD\rINVOICE #'s\r#1 -- $10.00, \r#2 -- $5.00, \rEND INVOICE #'s\rTYPED ON THE CHECK WRITER\r");
    EXPECT_EQ(check.amount, 15);
}

TEST_F(Entry, WriteTheCheckQueuesANewCheckBesideOneThatItMayNotChange)
{
    // The first unprinted check books its own invoice; a later one, and one without an invoice block, stay alone.
    add(acccheck, checkTo(acme, 40, today, "AU"), [](Acccheck& check) { check.void_ = true; });
    // This check has an invoice block that could take #5, but it is not the payee's first
    // unprinted one, so the 30.00 still gets a check of its own.
    add(acccheck, checkTo(acme, 60, today, "AU"),
        [](Acccheck& check) { check.desc = "INVOICE #'s\r#4 -- $60.00, \rEND INVOICE #'s\r"; });
    bill(5, "30");
    post("Write The Check");
    EXPECT_THAT(valuesOf(acccheck, &Acccheck::amount), ElementsAre(40, 60, 30));

    // Empties the queue so that the payroll check becomes the first unprinted one. Its text has no
    // invoice block to add to and must come through unchanged.
    db.transaction([&] { db.removeAll(acccheck, db.from(acccheck).all()); });
    add(acccheck, checkTo(acme, 70, today, "AU"), [](Acccheck& check) { check.desc = "5000 PAYROLL LIABILITY"; });
    bill(6, "8");
    post("Write The Check");
    EXPECT_THAT(valuesOf(acccheck, &Acccheck::amount), ElementsAre(70, 8));
    EXPECT_EQ(db.from(acccheck).first()->desc, "5000 PAYROLL LIABILITY");
}

TEST_F(Entry, DepositFromExpenseLeavesTheBalanceAndRaisesTheBank)
{
    ui.click("Deposit From Expense");
    ui.pick(bank.name);
    EXPECT_EQ(ui.text("Bank name"), bank.name);
    ui.picture("apinppay_deposit");
    // Passes if the due date is either absent or read-only; a deposit has none to enter.
    EXPECT_FALSE(ui.has("Due Date") && ui.isEditable("Due Date"));
    ui.type("Invoice #", "21");
    ui.type("Amount", "100");
    EXPECT_EQ(post(), "ACME SUPPLY\nInvoice# 21\nAmount $100.00");

    // Both rows are negative, a payment and a bill of -100.00, so they cancel out and the payee's
    // balance stays 0. Account 110 takes the place of the payee's liability account 310.
    EXPECT_THAT(ledger(), ElementsAre("100 -100.00 520/110", "500 -100.00 520/110"));
    EXPECT_EQ(payeeBalance(db, acme.number), 0);
    // The bank side is one positive row without a payee number; it is what raises the bank balance
    // to 100.
    const Apsnpsht deposit = db.from(apsnpsht).first().value();
    EXPECT_EQ(deposit.transcode, "500");
    EXPECT_EQ(deposit.amount, 100);
    EXPECT_EQ(deposit.bank_acct, bank.number);
    EXPECT_EQ(deposit.lednum, "520");
    EXPECT_EQ(deposit.llednum, "110");
    EXPECT_EQ(deposit.number, "");
    EXPECT_EQ(bankBalance(db, bank.number), 100);

    // The bank is chosen again with the kind: a second deposit without it is refused
    ui.type("Amount", "5");
    EXPECT_EQ(post(), "This form is not completley filled out!");
    EXPECT_EQ(ui.focused(), "Deposit From Expense");
}

TEST_F(Entry, DepositFromApOfAPayeeWithoutLiabilityPostsWithoutALedger)
{
    // Clears the liability account in the stored payee. The window is already open on that payee,
    // so it is chosen again below to take up the change.
    db.transaction([&] {
        Apcustmr payee = stored(apcustmr, acme);
        payee.llednum = "";
        payee.lledname = "";
        db.update(apcustmr, payee);
    });
    ui.click("Choose the payee");
    ui.pick("ACME SUPPLY");
    ui.click("Deposit From AP");
    ui.pick(bank.name);
    ui.type("Invoice #", "31");
    ui.type("Amount", "40");
    post();
    // A deposit from AP writes a single row, unlike the pair of a deposit from expense, and the
    // missing account stays blank before the slash.
    EXPECT_THAT(ledger(), ElementsAre("599 40.00 /110"));
    EXPECT_EQ(db.from(apsnpsht).first()->lednum, "");
}

TEST_F(Entry, TheCodeAndLedgerListsFollowTheKind)
{
    ui.click("Purchase Asset");
    EXPECT_EQ(ui.text("Code text"), "Purchase Asset");
    ui.click("Transaction Code");
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("602"));
    ui.pick("602");
    ui.click("Select Ledger Account");
    EXPECT_THAT(ui.grid().column("Number"),
                testing::UnorderedElementsAre("7000", "7050", "7100", "7200", "7250", "7500", "110", "150"));
    ui.pick("OFFICE EQUIPMENT");
    EXPECT_EQ(ui.text("Ledger name"), "OFFICE EQUIPMENT");
    ui.type("Invoice #", "41");
    ui.type("Amount", "250");
    post();
    // After a posting every code and account is offered until a kind is pressed again
    ui.click("Transaction Code");
    EXPECT_GT(ui.grid().count(), 10);
    ui.close();
    EXPECT_EQ(ui.text("Code text"), "ASSET PURCHASE");
}

TEST(JournalLines, TheCreditOfAnEntryWithoutLiabilityIsAccountsPayable)
{
    // The entry names no liability account, so the credit must fall back to 3999. The test inserts
    // no ledger row for that number, whereas the type of account 150 is in the row that it does
    // insert.
    ApEntry entry{.kind = Kind::PurchaseAsset, .amount = 250, .ledger = {"150", "OFFICE EQUIPMENT"}};
    TestDatabase db{agencySchema()};
    db.insert(gl, {.glno = "150", .name = "OFFICE EQUIPMENT", .gltype = "ASSET"});
    const JournalLines lines = journalOf(db, entry);
    // The extra parentheses keep the macro from reading the comma inside the braces as the start
    // of another argument.
    EXPECT_EQ(lines.debit.account, (Account{"150", "OFFICE EQUIPMENT"}));
    EXPECT_EQ(lines.debit.type, "ASSET");
    EXPECT_EQ(lines.credit.account, (Account{"3999", "ACCOUNTS PAYABLE"}));
    EXPECT_EQ(lines.credit.type, "LIABILITIES");

    // For this kind the debit comes from offset and the credit from ledger, whereas the purchase
    // above debits its ledger account.
    entry.kind = Kind::DepositFromAp;
    entry.offset = {"150", "OFFICE EQUIPMENT"};
    entry.ledger = {"310", "TRADE PAYABLES"};
    EXPECT_EQ(journalOf(db, entry).debit.account.number, "150");
    EXPECT_EQ(journalOf(db, entry).credit.account.number, "310");
}

} // namespace
} // namespace talvs::payables
