/*
 * Drives the bank transaction screen through its buttons and checks the grid, the printed text and
 * the tables behind it. The fixture stores four rows of one account and opens the screen on them,
 * so a test starts with the last row current and moves from there with First, Next and Previous. A
 * void is checked on both sides: the register row goes, while an offsetting payable entry, a void
 * record and a history record appear. A refused void must leave the check and the payable entries
 * as they were.
 */
#include "banking/tables.h"
#include "banking_test.h"
#include "data/code_tables.h"

namespace talvs::banking {
namespace {

/// An account with a posted AP check of 250.00 to a payee who owed 400.00, a payroll, a deposit and a transfer out.
class Register : public BankingTest {
protected:
    // The amounts are chosen so that each running balance differs: 1000, then 1000 - 300 = 700,
    // 700 - 250 = 450 and 450 - 100 = 350. A wrong order or sign therefore shows up in the Balance
    // column.
    Register()
    {
        payee = add(apcustmr, {.number = "5550000001",
                               .name = "ACME SUPPLY",
                               .address1 = "12 MILL ROAD",
                               .city = "SPRINGFIELD",
                               .state = "IL",
                               .zipcode = "627011234"});
        add(aptrans, {.number = payee.number,
                      .transdate = today - 20,
                      .transcode = apcode::invoice,
                      .amount = 400,
                      .invoicenbr = 71});
        deposit = bankRow(first, "500", 1000, today - 10);
        payroll = bankRow(first, "199", 300, today - 5, [](Apsnpsht& row) { row.name = "Temps Payroll"; });
        // The row carries its own copy of the payee's name and address, and the screen shows that
        // copy: the zip test changes only this row and expects the new zip.
        check = bankRow(first, "", 250, today - 3, [&](Apsnpsht& row) {
            row.cknumber = "1001";
            row.name = payee.name;
            row.number = payee.number;
            row.addr1 = payee.address1;
            row.city = payee.city;
            row.state = payee.state;
            row.zip = payee.zipcode;
            row.desc = "Paid invoice 71";
        });
        // The payment that the check made, and another payee's with the same number and amount on another account
        add(aptrans, {.number = "5550000999",
                      .transdate = today - 3,
                      .transcode = apcode::checkPayment,
                      .amount = 250,
                      .bank_acct = savings.number,
                      .cknumber = "1001",
                      .lednum = "120"});
        // Added after its look-alike on purpose. A void that matched on check number, date and
        // amount alone could take the other entry and book ledger 120 instead of 310.
        add(aptrans, {.number = payee.number,
                      .transdate = today - 3,
                      .transcode = apcode::checkPayment,
                      .amount = 250,
                      .invoicenbr = 71,
                      .bank_acct = first.number,
                      .cknumber = "1001",
                      .lednum = "310",
                      .ledname = "TRADE PAYABLES"});
        bankRow(first, "798", 100, today - 1, [](Apsnpsht& row) {
            row.cknumber = "INTER OFF";
            row.ledname = "TO SAVINGS";
        });
        // Comes last, so that the screen opens on the rows and payments stored above.
        open(screens::cktrans, first.number);
    }

    Apcustmr payee;
    Apsnpsht deposit, payroll, check;
};

TEST_F(Register, ShowsTheRowsWithTheirRunningBalanceAndTheCurrentRow)
{
    EXPECT_EQ(ui.title(), "Bank Transactions");
    EXPECT_THAT(ui.grid().column("Balance"), ElementsAre("1,000.00", "700.00", "450.00", "350.00"));
    EXPECT_THAT(ui.grid().column("Deposit"), ElementsAre("1,000.00", "", "", ""));
    EXPECT_THAT(ui.grid().column("Acct/Desc"), ElementsAre("", "Temps Payroll", "ACME SUPPLY", "TO SAVINGS"));
    EXPECT_EQ(ui.text("Acct Balance"), "350.00");
    // The index counts from 0, so 3 is the newest of the four rows, the transfer.
    EXPECT_EQ(ui.grid().current(), 3);
    EXPECT_EQ(ui.text("Ck#"), ""); // INTER OFF is no number
    EXPECT_EQ(ui.text("Name"), "");
    ui.click("Previous");
    EXPECT_EQ(ui.text("Ck#"), "1001");
    EXPECT_EQ(ui.text("Type"), "CHECK");
    EXPECT_EQ(ui.text("Name"), "ACME SUPPLY");
    EXPECT_EQ(ui.text("Zip"), "62701 1234");
    ui.picture("cktrans");
    ui.click("View Description");
    EXPECT_EQ(ui.text("Description"), "Paid invoice 71");
    ui.close();
    ui.click("Previous");
    EXPECT_EQ(ui.text("Type"), "PAYROLL");
    ui.click("First");
    ui.click("Previous"); // from the first row to the last
    EXPECT_EQ(ui.grid().current(), 3);

    ui.grid().clickHeader("Check #"); // what is no number comes first
    EXPECT_THAT(ui.grid().column("Check #"), ElementsAre("", "", "INTER OFF", "1001"));
    // The index is 3 as before the sort, but that row is now the check; the transfer stands at 2.
    EXPECT_EQ(ui.grid().current(), 3);
}

TEST_F(Register, ShowsTheZipApartAfterItsFifthCharacterHoweverManyBytesTheyTake)
{
    // In UTF-8 the first letter takes two bytes and the second four, so the five characters before
    // the space are 6 and 8 bytes long. A split after five bytes would put the space after the
    // fourth or the second character.
    for (const auto& [stored, shown] :
         {std::pair{"\u00C927011234", "\u00C92701 1234"}, std::pair{"\U0001D54C27011234", "\U0001D54C2701 1234"}}) {
        db.from(apsnpsht).where(rowId() == check.rowId).update({{&Apsnpsht::zip, std::string(stored)}});
        // The register is opened afresh so that it reads the changed zip; Previous then leads from
        // the last row to the check.
        ui.close();
        open(screens::cktrans, first.number);
        ui.click("Previous");
        EXPECT_EQ(ui.text("Name"), "ACME SUPPLY");
        EXPECT_EQ(ui.text("Zip"), shown);
    }
}

TEST_F(Register, PrintsTheRowsOfAPeriod)
{
    ui.click("Print");
    ui.click("Screen");
    // Six days back leaves out the deposit of ten days ago and keeps the other three rows: 300 +
    // 250 + 100 = 650.
    ui.type("Start Date", (today - 6).text());
    ui.click("OK");
    EXPECT_EQ(printed.last().line("Total listed"), "Total listed 650.00");
    EXPECT_THAT(printed.last().text, HasSubstr("FIRST CITY CHECKING (0001112223)"));
    EXPECT_THAT(printed.last().text, testing::Not(HasSubstr("1,000.00")));
    // Printing leaves the first row current, where the last one was before.
    EXPECT_EQ(ui.grid().current(), 0);
}

TEST_F(Register, VoidsAPostedCheckAndGivesThePayeeItsBalanceBack)
{
    const Decimal owedBefore = payeeBalance(db, payee.number) + 250; // as it stood before the check
    ui.click("Previous");
    ui.click("Void");
    EXPECT_EQ(ui.answer("Cancel"), "Are you sure you want to void this check?");
    // Cancel must leave the stored row alone; the same button is then pressed again and confirmed.
    EXPECT_TRUE(db.reread(apsnpsht, check.rowId));

    ui.click("Void");
    ui.answer("OK");
    // Chooses where the void's own report goes, which is offered after the confirmation.
    ui.click("Screen");
    EXPECT_EQ(printed.last().line("Check# - 1001"),
              "Check# - 1001 5550000001 -- ACME SUPPLY FIRST CITY CHECKING 250.00");
    EXPECT_FALSE(db.reread(apsnpsht, check.rowId));
    // The 250 of the check comes back on top of 350.
    EXPECT_EQ(bankBalance(db, first.number), 600);
    EXPECT_EQ(ui.text("Acct Balance"), "600.00");
    EXPECT_EQ(ui.grid().rows().size(), 3u);
    EXPECT_EQ(payeeBalance(db, payee.number), owedBefore);

    // The void adds an entry of the opposite sign under code 110 and takes ledger and invoice from
    // the payment it offsets.
    const Aptrans offset = db.from(aptrans).where(&Aptrans::transcode, "110").first().value();
    EXPECT_EQ(offset.amount, -250);
    EXPECT_EQ(offset.reference, "Vd Ap Ck -- 1001");
    EXPECT_EQ(offset.bank_acct, first.number); // the payee's own payment, not the other account's
    EXPECT_EQ(offset.lednum, "310");
    EXPECT_EQ(offset.invoicenbr, 71);
    // Equals the running balance on the check's row, 1000 - 300 - 250, and not the account's
    // balance of 350 at the time of the void.
    EXPECT_EQ(db.from(voidapck).first().value().currcrd, 450);
    EXPECT_EQ(db.from(voidapck).first().value().desc, "");
    EXPECT_EQ(db.from(apvdhist).count(), 1);
    for (const char* code : {"110", "506"})
        EXPECT_EQ(db.find(aptrnscd, &TransactionCode::code, std::string(code))->text, "VOID AP CHECK");
}

TEST_F(Register, VoidsOnlyAPostedCheckThatIsStillAsItWasRead)
{
    ui.click("Void"); // the transfer
    EXPECT_EQ(ui.answer("OK"), "This transaction can not be voided automatically! - 798");
    // First and Next lead to the payroll, the second row.
    ui.click("First");
    ui.click("Next");
    ui.click("Void");
    EXPECT_EQ(ui.answer("OK"), "This transaction can not be voided automatically! - 199");

    // Changes the stored row behind the open screen, which still holds the row as it was read. The
    // void must compare the two and refuse.
    db.from(apsnpsht).where(&Apsnpsht::cknumber, "1001").update({{&Apsnpsht::r, 7}}); // a reconciliation stamped it
    ui.click("Next");
    ui.click("Void");
    // The confirmation is still asked; the refusal comes only when the void is carried out.
    ui.answer("OK");
    EXPECT_EQ(ui.answer(), "Error Check Not Found");
    EXPECT_TRUE(db.reread(apsnpsht, check.rowId));
    EXPECT_FALSE(db.from(aptrans).where(&Aptrans::transcode, "110").exists());
    EXPECT_FALSE(db.from(apvdhist).exists());
    EXPECT_EQ(ui.grid().rows().size(), 4u);
}

TEST_F(Register, WithoutAMatchingPaymentTheVoidBooksTheAccountsOwnLedger)
{
    // Removes both payments, the payee's own and the look-alike, so that the void has nothing to
    // copy from.
    db.from(aptrans).where(&Aptrans::transcode, apcode::checkPayment).remove();
    ui.click("Previous");
    ui.click("Void");
    ui.answer("OK");
    // Turns down the report, and the offset must be in the table all the same.
    ui.click("Cancel");
    const Aptrans offset = db.from(aptrans).where(&Aptrans::transcode, "110").first().value();
    EXPECT_EQ(offset.bank_acct, first.number);
    // This 110 is the ledger of the bank account, while the 110 in the search above is a
    // transaction code. With no payment to copy from, no invoice is named either.
    EXPECT_EQ(offset.lednum, "110");
    EXPECT_EQ(offset.invoicenbr, 0);
}

TEST_F(Register, ReconStartsFromTheBuiltOrderWhateverTheGridsOrder)
{
    // Puts the rows out of date order, in which the running balances would no longer follow from
    // one row to the next.
    ui.grid().clickHeader("Check #");
    ui.click("Recon");
    // Two closes are needed to get back to the register's grid.
    ui.close();
    ui.close();
    EXPECT_THAT(ui.grid().column("Balance"), ElementsAre("1,000.00", "700.00", "450.00", "350.00"));
    EXPECT_EQ(ui.grid().current(), 3);
}

TEST_F(Register, VoidAndReconAskTheirRights)
{
    // The rights are taken away while the screen is closed. It must still open without them, and
    // refuse only when the buttons are pressed.
    ui.close();
    revoke(Right::VoidBankCheck);
    revoke(Right::BankReconciliation);
    open(screens::cktrans, first.number);
    ui.click("Void");
    expectNoAccess();
    ui.click("Recon");
    expectNoAccess();
}

TEST_F(BankingTest, AnEmptyRegisterHasNoRowsToMoveTo)
{
    // Uses the plain banking fixture, where the savings account has no rows; Next then answers
    // with a message instead of moving.
    open(screens::cktrans, savings.number);
    EXPECT_EQ(ui.text("Acct Balance"), "0.00");
    ui.click("Next");
    EXPECT_EQ(ui.answer(), "There are no records for this customer!");
    EXPECT_FALSE(ui.isEnabled("Void"));
}

} // namespace
} // namespace talvs::banking
