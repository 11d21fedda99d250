/*
 * Drives the invoice editor through a simulated office and checks what reaches the register rows,
 * the ledger and the timecards. The fixture posts two timecards and runs the invoices first, since
 * the run makes the rows under edit. Tests then either click and type in the window or call the
 * Invoice object directly, and read the tables back. Edits go from grid cells to register rows,
 * from there to the recalculated summary rows, and last to the ledger amount.
 */
#include "invoicing/billing_test.h"
#include "invoicing/forms/screens.h"
#include "invoicing/invoice.h"
#include "shell/screens/invoicing.h"
#include "support/office.h"

namespace talvs::invoicing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Invoice 1: 600.00 and 6% on all of it. SMITH has been paid, and the other has not.
class InvoiceEditorTest : public WithBilling<OfficeTest> {
protected:
    // Longer than the 20 characters of a name that the register keeps, so the timecard and its
    // register line disagree on the name.
    static constexpr auto longName = "WOLFESCHLEGELSTEIN, HUBERT";

    InvoiceEditorTest() : WithBilling(registerScreens)
    {
        const Arcustmr bolt = addTaxedClient("10002", "BOLT WORKS");
        // Being paid as well as billed, this timecard is moved to postback by the run, while the
        // unpaid one stays in postempt; the timecard tests need one in each.
        post(bolt, "SMITH", 20, 20, [](Postempt& line) { line.ponumber = "OLD", line.prprocess = true; });
        post(bolt, longName, 10, 20, [](Postempt& line) {
            line.ponumber = "OLD", line.joborder = "10002-0001", line.tookit = "PAT", line.check_id = 5;
        });
        runInvoices();
    }

    // Members are built before the constructor body runs, so invoice 1 does not exist yet here and
    // its rows can only be read when a method is called.
    const Invoice invoice{db, arinvrcd, 1};
};

TEST_F(InvoiceEditorTest, CarriesEachChangeToTheLedgerAndKeepsFoldedCharges)
{
    // Of these two ledger rows only the 499 is folded into the total: 636.00 + 9.00 = 645.00, and
    // the 50.00 stays out.
    add(artrans, {.invoicenbr = 1, .transcode = "499", .amount = 9, .am_updated = true});
    add(artrans, {.invoicenbr = 1, .transcode = "300", .amount = 50});
    open(screens::invedit, 1);
    EXPECT_THAT(ui.grid().column("Total"), ElementsAre("400.00", "200.00"));
    EXPECT_EQ(ui.text({"Total", 2}), "645.00");
    ui.picture("invedit");

    ui.grid().type(0, "Hrs", "20.01");
    // Clearing Bill drops the second line, leaving 20.01 x 20 = 400.20 and a tax of 24.012, kept
    // as 24.01.
    ui.grid().click(1, "Bill");
    ui.click("Calculate");
    EXPECT_EQ(summaryOf(1), "TT 400.2, ST 24.01");
    EXPECT_EQ(ui.text("Total"), "424.21");

    ui.click("Copy Card");
    ui.keys("NEW{Enter}R{Enter}1{Enter}10{Enter}");
    // The copy is taken from the unbilled line and starts unbilled too. Once it is billed and row
    // 0 is deleted, 1 x 100 + 6 tax + the charge of 9 gives 115.
    ui.grid().click(2, "Bill");
    ui.grid().click(0);
    ui.click("Delete Card");
    EXPECT_EQ(ui.answer("OK"), "Are you sure you want to delete this transaction");
    ui.grid().type(1, "Bill Rate", "100");
    ui.close();
    EXPECT_EQ(ledgerRow(1).amount, 115);
    EXPECT_EQ(ledgerRow(1).satax, 6);
}

TEST_F(InvoiceEditorTest, AnInvoicePrintedFromBehindTheEditorAddsUp)
{
    open(screens::invoice);
    ui.grid().rightClick(0, "Print");
    ui.grid().type(0, "Hrs", "30");
    ui.grid().click(1, "Hrs");
    ui.keys("77"); // not stored until the cell is left
    ui.toWindow("Invoice Printer");
    ui.grid().click(0, "Print");
    ui.click("Screen");
    // 30 x 20 + 10 x 20 = 800, so the finished cell counts and the 77 still being typed does not.
    EXPECT_THAT(printed.last().line("Subtotal"), HasSubstr("800.00"));
    EXPECT_THAT(printed.last().text, HasSubstr("$848.00"));
    EXPECT_EQ(ledgerRow(1).amount, 848);
}

TEST_F(InvoiceEditorTest, SetsUpAndDeletesSalesTax)
{
    open(screens::invedit, 1);
    EXPECT_FALSE(ui.isEditable("Non Taxable"));
    ui.click("Edit/Create Sales Tax");
    EXPECT_EQ(ui.answer("OK"), "Are you sure you want to Add/Edit sales tax information");
    ui.keys("100{Tab}.07{Tab}");
    EXPECT_EQ(summaryOf(1), "TT 600, ST 35, NT 100, TX 500");
    EXPECT_FALSE(ui.isEditable("Non Taxable"));
    EXPECT_FALSE(ui.isEditable("Sales Tax %"));
    EXPECT_EQ(ledgerRow(1).amount, 635);
    ui.click("Edit/Create Sales Tax");
    ui.answer("OK");
    ui.keys("{Tab}-.05{Tab}");
    EXPECT_EQ(summaryOf(1), "TT 600, ST 25, NT 100, TX 500") << "the rate takes no sign";

    ui.click("Delete Sales Tax");
    EXPECT_EQ(ui.answer("OK"), "Are you sure you want to delete sales tax information");
    EXPECT_EQ(summaryOf(1), "TT 600");
    EXPECT_EQ(ledgerRow(1).amount, 600);
}

TEST_F(InvoiceEditorTest, TheTaxIsNegativeOnlyOnACreditThatIsTaxedWhole)
{
    invoice.addSalesTaxRows();
    // 700 is more than the 600 billed, and the negative taxable part yields no tax. The credit
    // below is 2 lines x -1 x 20 = -40, taxed whole at 6% until method B is chosen.
    EXPECT_EQ(invoice.setNonTaxable(700).salesTax, 0);
    db.from(arinvrcd).where(invoice.timeLines()).update({{&Arinvrcd::units, -1}});
    EXPECT_EQ(invoice.setNonTaxable(0).salesTax, -2.40_d);
    changeCompany([](Prclient& company) { company.calsatax = "B"; });
    EXPECT_EQ(invoice.dototal().salesTax, 0);
}

TEST_F(InvoiceEditorTest, TheRateTextHoldsOverTheUnitsUnlessItIsZero)
{
    const auto taxRow = db.from(arinvrcd).where(&Arinvrcd::transcode, "ST");
    taxRow.update({{&Arinvrcd::units, 0.07_d}});
    // The text still says 6%, so 600 gives 36; with the text at zero the 7% in the units gives 42,
    // and dototal writes that rate back into the text.
    EXPECT_EQ(invoice.dototal().salesTax, 36);
    taxRow.update({{&Arinvrcd::rate, "0.0000"}});
    EXPECT_EQ(invoice.dototal().salesTax, 42);
    EXPECT_EQ(taxRow.first()->rate, " 7.0000");
}

TEST_F(InvoiceEditorTest, AnInvoiceOfTheOtherTableOpensEmptyAndKeepsItsAmount)
{
    const std::string before = dump(db);
    // This editor works on arinvbak, while invoice 1 is still in arinvrcd.
    open(screens::einvedit, 1);
    EXPECT_EQ(ui.grid().count(), 0);
    ui.click("Timecards");
    ui.click("Copy Card");
    ui.close();
    EXPECT_EQ(dump(db), before);
}

TEST_F(InvoiceEditorTest, ChangesThePurchaseOrderWhenConfirmed)
{
    open(screens::invedit, 1);
    ui.type("PO#", "NEW");
    EXPECT_EQ(ui.answer("Cancel"), "Do you want to change the PO# From: OLD To: NEW");
    EXPECT_EQ(ui.text("PO#"), "OLD");
    ui.type("PO#", " NEW");
    ui.answer("OK");
    // The two time lines change; the two summary rows after them keep the old number.
    EXPECT_THAT(valuesOf(arinvrcd, &Arinvrcd::ponumber), ElementsAre("NEW", "NEW", "OLD", "OLD"));
    EXPECT_EQ(ledgerRow(1).po_or_ref, "NEW");
    EXPECT_EQ(ui.text("PO#"), "NEW");
}

TEST_F(InvoiceEditorTest, PicksACodeAndAnEmployeeAndNoChoiceChangesNothing)
{
    addEmployee("222334444", "BAKER, JO");
    // With nothing new to bill, this run moves invoice 1 to arinvbak, where einvedit finds it.
    runInvoices();
    open(screens::einvedit, 1);
    const std::string before = dump(db);
    for (const char* cell : {"Code", "Employee Name"}) {
        ui.grid().rightClick(0, cell);
        ui.close();
    }
    EXPECT_EQ(dump(db), before);

    ui.grid().rightClick(0, "Code");
    ui.picture("loctrans");
    ui.click("OT");
    ui.grid().rightClick(0, "Employee Name");
    ui.pick("BAKER, JO");
    const Arinvrcd line = *db.from(arinvbak).first();
    EXPECT_EQ(line.transcode + " " + line.emp_number + " " + line.emplname, "OT 222334444 BAKER, JO");
}

TEST_F(InvoiceEditorTest, CorrectsOnlyTheEditedFieldsOfATimecardAndAddsCopiesAsBilled)
{
    open(screens::invedit, 1);
    ui.grid().click(1);
    ui.click("Timecards");
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre(longName));
    ui.grid().type(0, "Reference", "dock");
    ui.click("Copy Card");
    ui.keys("gray{Enter}ot{Enter}2{Enter}");
    ui.picture("edincard");
    // Another connection changes the hours while the window is open. Update must write the edited
    // reference alone, or the 11 would be overwritten.
    db.connect().from(postempt).update({{&Postempt::units, 11}});
    ui.click("Update");

    const std::vector<Postempt> lines = db.from(postempt).all();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].reference, "DOCK");
    EXPECT_EQ(lines[0].units, 11);
    const Postempt& added = lines[1];
    EXPECT_EQ(joined({added.timecard, added.emplname, added.ponumber, added.joborder, added.tookit}, " "),
              "IADD GRAY OLD 10002-0001 PAT");
    // Marked as billed, the copy is passed over by the next run. The check number 5 of its source
    // is not carried over.
    EXPECT_TRUE(added.arprocess);
    EXPECT_EQ(added.check_id, 0);
    EXPECT_EQ(ledgerRow(1).amount, 636);
}

TEST_F(InvoiceEditorTest, DeletesATimecardAtOnceAndSaysWhenAnEditedOneIsGone)
{
    open(screens::invedit, 1);
    ui.rightClick("Timecards");
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("SMITH"));
    ui.click("Copy Card");
    // The first deletion takes the copy and leaves the stored timecard; the second removes that
    // one without waiting for Update.
    ui.click("Delete Card");
    ui.answer("OK");
    EXPECT_EQ(db.from(postback).count(), 1);
    ui.click("Delete Card");
    ui.answer("OK");
    EXPECT_EQ(db.from(postback).count(), 0);
    ui.close();

    ui.grid().click(1);
    ui.click("Timecards");
    ui.grid().type(0, "Hrs", "9");
    db.from(postempt).remove();
    ui.click("Update");
    EXPECT_THAT(ui.answer(), HasSubstr("has been deleted or moved"));
    ui.click("Delete Card");
    ui.answer("OK");
    EXPECT_THAT(ui.answer(), HasSubstr("nothing was deleted"));
}

} // namespace
} // namespace talvs::invoicing
