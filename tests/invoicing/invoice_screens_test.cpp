/*
 * Opens the invoice list, its history counterpart, the sales tax report and the web password form,
 * and checks what they show, print and store. postWeek sets up time for three clients,
 * openWithInvoices adds a run and opens the list, and print sends a button's output to the screen,
 * where it is captured. The recurring list order 1, 3, 2 is that of the client names, not of the
 * numbers. Many expected figures trace back to postWeek's lines, so a change there has to be
 * carried through the tests.
 */
#include "data/code_tables.h"
#include "data/pay_cycle.h"
#include "invoicing/billing_test.h"
#include "invoicing/forms/screens.h"
#include "invoicing/invoice.h"
#include "platform/printing/layout/library.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/profitability.h"
#include "support/office.h"

namespace talvs::invoicing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class InvoiceScreens : public WithBilling<OfficeTest> {
protected:
    InvoiceScreens() : WithBilling(registerScreens) {}

    /// Invoices 1 (ACME TOOL), 2 (ZENITH FOODS, taxed) and 3 (BOLT WORKS).
    void postWeek()
    {
        // Method A with 0.5 taxes half: ZENITH's 800 + 60 = 860 leaves 430 taxable, and 6.25% of
        // that is 26.875, billed as 26.88. With 720 and 150 from the other clients the run comes
        // to 1,756.88.
        changeCompany([](Prclient& company) {
            company.calsatax = "A", company.taxaper = 0.5_d, company.invcont = true;
            company.permmess = "Pleased with one of our people? Ask us about hiring them permanently.";
        });
        const Arcustmr zenith = addClient("10002", "ZENITH FOODS", [](Arcustmr& client) {
            client.salestax = true, client.staxper = 0.0625_d, client.chgdaysold = 30;
            client.bname = "PAT MORGAN", client.baddress = "PO BOX 77";
        });
        const auto onOrder = [](Postempt& line) { line.ponumber = "PO-4471"; };
        post(acme, "SMITH, ANN", 40, 18);
        // The name starts with a two-byte UTF-8 letter, which in byte order comes after ZZZZ, the
        // name on the summary rows; the printed line must still stand above the subtotal.
        post(zenith, "\xC3\x89VORA, LUIS", 40, 20,
             [&](Postempt& line) { onOrder(line), line.reference = "Cold room"; });
        post(zenith, "JONES, BO", 2, 30, [&](Postempt& line) { onOrder(line), line.transcode = "OT"; });
        // Pay-no-bill time: its 80.00 is reported apart and is in no amount due, though the
        // registers count its 4 hours.
        post(zenith, "KIM, SUE", 4, 20, [&](Postempt& line) { onOrder(line), line.pay_bill = true; });
        post(addClient("10003", "BOLT WORKS"), "LEE, AL", 10, 15);
    }
    void openWithInvoices()
    {
        postWeek();
        runInvoices();
        open(screens::invoice);
    }
    void print(const char* button)
    {
        ui.click(button);
        ui.click("Screen");
    }
    Texts listed() { return ui.grid().column("Invoice"); }
};

TEST_F(InvoiceScreens, GeneratesAndLeavesLaterTimeForTheNextRun)
{
    postWeek();
    open(screens::invoice);
    EXPECT_TRUE(ui.shows("0 INVOICES GENERATED FOR $      0.00"));
    ui.type("TODAY'S DATE", (today + 91).text());
    EXPECT_EQ(ui.answer("Cancel"), "Date outside 90 day range: 06/10/2026");
    // 90 days ahead is the last date taken without a question.
    ui.type("TODAY'S DATE", (today + 90).text());

    revoke(Right::GenerateInvoices);
    // The right is tested after the question has been answered, not when the button is pressed.
    ui.click("GENERATE INVOICES");
    EXPECT_EQ(ui.answer("OK"), "Are you ready to generate the new invoices?");
    expectNoAccess();
    grant(Right::GenerateInvoices);
    ui.click("GENERATE INVOICES");
    ui.answer("OK");
    EXPECT_EQ(ui.title(), "Invoice Total Window");
    EXPECT_TRUE(ui.shows("     3 INVOICES GENERATED FOR $   1756.88"));
    EXPECT_TRUE(ui.shows("  1 PAY NO BILL INVOICES FOR      80.00"));
    ui.picture("invinf");
    // Posted while the totals are still on view, so closing them must not mark it as billed.
    const Postempt late = post(acme, "LATE", 1, 10);
    ui.click("OK");

    EXPECT_FALSE(stored(postempt, late).arprocess);
    EXPECT_EQ(ledgerRow(1).transdate, today + 90);
    EXPECT_THAT(listed(), ElementsAre("1", "3", "2"));
    EXPECT_TRUE(ui.shows("TAXABLE AMOUNT IS $    430.00"));
    ui.picture("invoice");
}

TEST_F(InvoiceScreens, AKeptFarRunDateDatesTheInvoices)
{
    postWeek();
    open(screens::invoice);
    const Date far = keepFarDate("TODAY'S DATE");
    ui.click("GENERATE INVOICES");
    EXPECT_EQ(ui.answer("OK"), "Are you ready to generate the new invoices?");
    EXPECT_EQ(ui.title(), "Invoice Total Window");
    ui.click("OK");
    EXPECT_EQ(ledgerRow(1).transdate, far);
}

TEST_F(InvoiceScreens, OpeningRewritesOnlyTheClientNamesThatChanged)
{
    postWeek();
    runInvoices();
    // Maps each register row to its version, which tells a row written again from one left alone
    // even when the contents are the same.
    const auto versions = [&] {
        std::map<RowId, std::int64_t> rows;
        for (const Arinvrcd& row : db.from(arinvrcd).all())
            rows[row.rowId] = row.rowVersion;
        return rows;
    };
    const auto reopen = [&] {
        open(screens::invoice);
        ui.close();
    };
    // The first opening may still fill in names, so the baseline is taken after it.
    reopen();
    const auto before = versions();
    reopen();
    EXPECT_EQ(versions(), before);

    db.from(arcustmr).where(&Arcustmr::number, "10003").update({{&Arcustmr::name, "BOLT WORKS INC"}});
    reopen();
    Texts rewritten;
    for (const Arinvrcd& row : db.from(arinvrcd).all()) {
        if (row.rowVersion != before.at(row.rowId))
            rewritten.push_back(row.emplname + " " + row.c_name);
    }
    // The client name is stored on every row of the invoice, so the summary row is rewritten along
    // with the time line.
    EXPECT_THAT(rewritten, ElementsAre("LEE, AL BOLT WORKS INC", "ZZZZ BOLT WORKS INC"));
}

TEST_F(InvoiceScreens, PrintsTheQualifyingTimeAndAsksForMissingPayDates)
{
    postWeek();
    post(acme, "NO RATE", 8, 0);
    open(screens::invoice);
    ui.click("QUALIFYING TRANSACTION");
    EXPECT_EQ(ui.title(), "Select Week Ending Date");
    // No pay dates are saved yet, so the report asks for one and stores it as the check date
    // before printing.
    ui.type("Date", weekEnding.text());
    ui.close();
    ui.close();
    ui.click("Screen");
    EXPECT_EQ(savedPayDates(db).checkDate, weekEnding);
    // 40 + 40 + 2 + 4 + 10 = 96 hours, KIM's pay-no-bill time among them, but her 80.00 is not in
    // the 1,730.00. The 8 hours without a rate are in neither.
    EXPECT_THAT(printed.of("arqual").line("employees"), HasSubstr("96.00 1,730.00"));
    EXPECT_THAT(printed.text(), Not(HasSubstr("NO RATE")));

    revoke(Right::QualifyingTransactions);
    ui.click("QUALIFYING TRANSACTION");
    expectNoAccess();
}

TEST_F(InvoiceScreens, FiltersTheList)
{
    openWithInvoices();
    // Marking a row hides nothing until Activate Skip is ticked.
    ui.grid().click(0, "Skip");
    EXPECT_THAT(listed(), ElementsAre("1", "3", "2"));
    ui.tick("Activate Skip");
    EXPECT_THAT(listed(), ElementsAre("3", "2"));
    ui.type("First invoice", "3");
    EXPECT_THAT(listed(), ElementsAre("3"));

    // The list starts at invoice 3 here, so 2 is not found. The failed search also brings the
    // whole list back, after which 2 can be chosen.
    ui.type("ONE INVOICE", "2");
    EXPECT_EQ(ui.answer(), "Invoice Number Was Not Found");
    EXPECT_THAT(listed(), ElementsAre("1", "3", "2"));
    ui.choose("ONE INVOICE", "2");
    EXPECT_THAT(listed(), ElementsAre("2"));
    ui.click("ALL INVOICES");
    EXPECT_THAT(listed(), ElementsAre("1", "3", "2"));
    // Invoice 1 is missing again, so its Skip mark has outlasted ALL INVOICES.
    ui.tick("Display Invoices From", false);
    EXPECT_THAT(listed(), ElementsAre("3", "2"));

    const auto& openings = standIn(screens::gmgpin);
    ui.click("PRINT GMGP");
    EXPECT_EQ(openings.size(), 1);
    EXPECT_THAT(listed(), ElementsAre("1", "3", "2"));
}

TEST_F(InvoiceScreens, PrintsTheListedInvoicesAndRegisters)
{
    openWithInvoices();
    ui.grid().click(1, "Skip");
    ui.tick("Activate Skip");

    print("PRINT INVOICES");
    const PrintCapture::Printout invoices = printed.of("invoice2");
    ASSERT_EQ(invoices.pages.size(), 2);
    EXPECT_THAT(invoices.pages[0], HasSubstr("$720.00"));
    for (const char* text :
         {"Attn: PAT MORGAN", "PO BOX 77", "Net 30 days", "04/10/2026", "PO-4471", "$886.88", "hiring them"})
        EXPECT_THAT(invoices.pages[1], HasSubstr(text));
    EXPECT_EQ(invoices.line("KIM"), "KIM, SUE Regular Hours 4.00 20.00 80.00 **");
    // The hours billed are 40 + 2, without KIM's 4 on the line marked **. The register below does
    // count them, 40 + 46 = 86, while the money stays 720 + 886.88.
    EXPECT_THAT(invoices.pages[1], testing::ContainsRegex("Hours billed +42.00 +Subtotal +860.00"));
    EXPECT_EQ(invoices.line("Sales tax"), "Sales tax at 6.25% 26.88");
    EXPECT_LT(invoices.pages[1].find("VORA"), invoices.pages[1].find("Subtotal"));

    print("PRINT INV REG");
    EXPECT_EQ(printed.of("invreg").line("Total invoiced"), "Total invoiced 86.00 1,606.88");
    print("PRINT INV SUM");
    EXPECT_EQ(printed.of("invregs").line("Total of"), "Total of 2 listed 1,580.00 26.88 1,606.88");

    // The registers come up empty once artrnscd has no rows, although the invoices themselves are
    // still there.
    db.from(artrnscd).remove();
    for (const char* button : {"PRINT INV REG", "PRINT INV SUM"}) {
        ui.click(button);
        EXPECT_EQ(ui.answer(), "There are no entries in the invoice register!");
    }
}

TEST_F(InvoiceScreens, OnlyTheLastPageOfALongInvoiceSaysSoThoughAZeroRowFollows)
{
    changeCompany([](Prclient& company) { company.calsatax = "A"; }); // nothing is taxable
    const Arcustmr taxed = addTaxedClient("10002", "ZENITH FOODS");
    // Thirty lines of 100 run over to a second page. The zero tax row that follows them is not
    // printed, and must not keep the last page from being recognised.
    for (int i = 10; i < 40; ++i)
        post(taxed, "WORKER " + std::to_string(i), 10, 10);
    runInvoices();
    open(screens::invoice);
    ui.grid().click(0, "Print");
    ui.click("Screen");

    const Texts pages = printed.last().pages;
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[0], testing::AllOf(HasSubstr("* SEE LAST PAGE *"), Not(HasSubstr("Amount due"))));
    EXPECT_THAT(pages[1],
                testing::AllOf(HasSubstr("* LAST PAGE *"), HasSubstr("$3,000.00"), Not(HasSubstr("Sales tax"))));
}

TEST_F(InvoiceScreens, AFeeIsNotCountedAsAnHour)
{
    post(acme, "SMITH, ANN", 40, 18);
    // A placement is one unit at 12,500: its line shows no hours, and the totals stay at 40 hours
    // while the money adds up to 13,220.
    post(acme, "LEE, AL", 1, 12500, [](Postempt& line) { line.transcode = paycode::placement; });
    runInvoices();
    open(screens::invoice);
    print("PRINT INVOICES");
    EXPECT_EQ(printed.last().line("LEE"), "LEE, AL Permanent Placement 12,500.00");
    EXPECT_EQ(printed.last().line("Subtotal"), "Hours billed 40.00 Subtotal 13,220.00");
    print("PRINT INV REG");
    EXPECT_EQ(printed.last().line("Total invoiced"), "Total invoiced 40.00 13,220.00");
}

TEST_F(InvoiceScreens, AChangedPurchaseOrderIsOnEveryPageAndInTheSummaryRegister)
{
    constexpr int fillsAPage = 21; // which leaves the second to the summary rows
    for (int i = 0; i < fillsAPage; ++i)
        post(acme, "WORKER", 10, 10, [](Postempt& line) { line.ponumber = "OLD-1"; });
    runInvoices();
    // changePurchaseOrder leaves the old number on the summary rows, and page 2 holds nothing
    // else, so the number printed there cannot be taken from its own rows.
    Invoice(db, arinvrcd, 1).changePurchaseOrder("NEW-2");
    open(screens::invoice);
    print("PRINT INVOICES");
    EXPECT_THAT(printed.last().pages.at(1), testing::AllOf(HasSubstr("NEW-2"), Not(HasSubstr("WORKER"))));
    print("PRINT INV SUM");
    EXPECT_THAT(printed.last().text, HasSubstr("NEW-2"));
    EXPECT_THAT(printed.text(), Not(HasSubstr("OLD-1")));
}

TEST_F(InvoiceScreens, ChoosesTheFormByTheCompanysOptions)
{
    openWithInvoices();
    station.options.c_invoice = station.options.p_invoice = true;
    // Stands for a file chooser closed without a choice, which leads to the warning and, on
    // Cancel, to no printing.
    ui.willChooseFile(std::nullopt);
    print("PRINT INVOICES");
    EXPECT_EQ(ui.answer("OK"), "Do you want to choose an alternate invoice form?");
    EXPECT_THAT(ui.answer(), HasSubstr("You have not chosen an alternate form"));
    EXPECT_EQ(ui.answer("Cancel"), "Continue to print invoices with the selected form?");
    EXPECT_TRUE(printed.all().empty());

    saveCompanyLayout(db.directory(), "invoice2", R"(columns = [["Our own form", "invcenbr"]])");
    print("PRINT INVOICES");
    ui.answer("OK");
    EXPECT_THAT(printed.last().text, HasSubstr("Our own form"));

    station.options.c_invoice = false;
    print("PRINT INVOICES");
    EXPECT_THAT(printed.last().text, HasSubstr("Amount due"));
}

TEST_F(InvoiceScreens, TheHistoryListsEarlierRunsUnderTheClientsPresentNames)
{
    postWeek();
    runInvoices();
    post(acme, "SMITH, ANN", 1, 18);
    runInvoices();
    // The second run has moved invoices 1 to 3 into the history. With this client gone, opening
    // the history blanks its stored name, and the blank sorts first: 2, 1, 3.
    db.from(arcustmr).where(&Arcustmr::number, "10002").remove();
    open(screens::einvoice);
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("", "ACME TOOL", "BOLT WORKS"));
    EXPECT_FALSE(db.from(arinvbak).where(&Arinvrcd::c_name, "ZENITH FOODS").exists());
    ui.picture("einvoice");

    ui.grid().clickHeader("Invoice");
    EXPECT_THAT(listed(), ElementsAre("1", "2", "3"));
    EXPECT_EQ(ui.grid().current(), 2);
    print("PRINT INV SUM");
    EXPECT_THAT(listed(), ElementsAre("2", "1", "3"));

    ui.grid().rightClick(1, "Print");
    EXPECT_EQ(ui.text("Total On Statement"), "720.00");
    // Unlike the editor over the current list, this one blocks the window behind it.
    EXPECT_TRUE(ui.isBlocked("Historical Invoice Printer"));
    ui.close();

    station.rights = Rights{};
    ui.grid().rightClick(1, "Print");
    expectNoAccess();
    ui.click("PRINT GMGP");
    expectNoAccess();
}

TEST_F(InvoiceScreens, EachListTestsTheEditorsRightAndItsOwnGrossMarginRight)
{
    const auto& margins = standIn(screens::gmgpin);
    const auto& historyMargins = standIn(screens::gmgphin);
    postWeek();
    runInvoices();
    post(acme, "SMITH, ANN", 1, 18);
    runInvoices(); // the first run goes into the history
    struct Case {
        ScreenKey<> screen;
        const char* title;
        Right grossMargin;
        Right otherGrossMargin;
    };
    const Case cases[] = {
        {screens::invoice, "Invoice Printer", Right::InvoiceRunGrossMargin, Right::InvoiceHistoryGrossMargin},
        {screens::einvoice, "Historical Invoice Printer", Right::InvoiceHistoryGrossMargin,
         Right::InvoiceRunGrossMargin},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.title);
        station.rights = Rights::administrator().without(Right::EditInvoice).without(each.grossMargin);
        open(each.screen);
        ui.grid().rightClick(ui.grid().rowOf("ACME TOOL"), "Print");
        expectNoAccess();
        EXPECT_EQ(ui.title(), each.title);
        ui.click("PRINT GMGP");
        expectNoAccess();
        ui.close();

        // Now only the other list's gross margin right is missing, which must make no difference
        // to this one.
        station.rights = Rights::administrator().without(each.otherGrossMargin);
        open(each.screen);
        ui.grid().rightClick(ui.grid().rowOf("ACME TOOL"), "Print");
        EXPECT_NE(ui.title(), each.title) << "the editor is up";
        ui.close();
        ui.toWindow(each.title);
        ui.click("PRINT GMGP");
        ui.close();
    }
    // Two openings succeed in all, and the factor 10 tells the lists apart: 11 means one each,
    // where two of the same kind would give 2 or 20.
    EXPECT_EQ(margins.size() + historyMargins.size() * 10, 11U);
}

TEST_F(InvoiceScreens, ReportsTheSalesTaxInPaymentsReceived)
{
    addTaxedClient("10002", "BOLT WORKS");
    // Each payment is 530 on an invoice of 1,060, kept as text in bank_name, with 60 of tax on the
    // whole, so 530 / 1060 x 60 = 30 of the payment is tax.
    const auto pay = [&](const char* client, const char* code, Date day, Decimal tax) {
        add(artrans, {.number = client,
                      .invoicenbr = 7,
                      .transcode = code,
                      .transdate = day,
                      .amount = 530,
                      .satax = tax,
                      .bank_name = "   1060.00"});
    };
    pay("10002", "100", today, 60);
    // Codes 100 and 149 count and 150 does not, nor do the payment of the day before and the one
    // with no tax: 2 x 530 = 1,060, of which 60 is tax.
    pay("10002", "149", today, 60);
    pay("10002", "150", today, 60);
    pay("10002", "100", today - 1, 60);
    pay("10002", "100", today, 0);
    pay("99999", "100", today, 60);
    pay("10001", "100", today, 60); // no longer taxed
    open(screens::staxrpt);
    ui.close();
    ui.click("Screen");
    EXPECT_EQ(printed.last().line("Total for BOLT"), "Total for BOLT WORKS 1,060.00 1,000.00 60.00");
    EXPECT_EQ(printed.last().line("Total for ACME"), "Total for ACME TOOL 530.00 0.00 0.00");
    EXPECT_THAT(printed.last().text, HasSubstr("cannot be worked out"));
}

TEST_F(InvoiceScreens, StoresTheWebPasswordEncrypted)
{
    open(screens::altforms);
    ui.keys("open sesame");
    ui.picture("altforms");
    ui.close();
    EXPECT_EQ(readCompany(db).invform, "") << "nothing of it is left in the data directory";
    // Reading the password back takes both the station's home directory and the database; a dump
    // of the tables does not show its text.
    EXPECT_EQ(webPassword(station.home.directory(), db), "open sesame");
    EXPECT_THAT(dump(db), Not(HasSubstr("sesame")));

    open(screens::altforms);
    ui.keys("{Ctrl+A}{Delete}{Enter}");
    EXPECT_FALSE(holdsWebPassword(station.home.directory(), db));
}

} // namespace
} // namespace talvs::invoicing
