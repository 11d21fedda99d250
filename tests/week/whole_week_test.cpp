// A new agency's first week, by the menus and buttons alone. No step reads or writes a table behind the windows' back.
#include "new_agency_by_windows.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace talvs {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Nora works 40 hours at 18.00 and 4 of overtime at 27.00, and pays back 25.00 of an advance.
//
//   gross      720.00 + 108.00                                            828.00
//   federal    828.00 x 52 = 43,056 a year; 1,240 + 12% of the 23,156
//              over 19,900 = 4,018.72; / 52                                77.28
//   FICA       6.2%                                                        51.34
//   Medicare   1.45%                                                       12.01
//   advance                                                                25.00
//   net                                                                   662.37
//
// Acme is billed 27.00 an hour and 40.50 for overtime: 1,080.00 + 162.00 = 1,242.00. It pays 1,000.00 and owes 242.00.
class FirstWeek : public NewAgencyByWindows {
protected:
    // Expects the adjustments to be open already, and leaves closing them to the caller. The 25
    // typed here is the 25.00 that `calculatePay` finds in "Advance A".
    void enterAdvance()
    {
        ui.click("Add");
        ui.answer("OK");
        ui.click("Code");
        ui.pick("ADVANCE");
        ui.choose("Interval of Deduction", "E");
        ui.type("Frequency Limit", "5");
        ui.choose("Type of Deduction", "R  regular");
        ui.type("Deduction Amount", "25");
    }

    void keyTimecards()
    {
        ui.menu({"Payroll", "Pay Cycle Processing"});
        // Declined here; the similar question at the end of `append` gets OK.
        EXPECT_EQ(ui.answer("Cancel"), "Do you want to update YTD data?");
        ui.click("Generate Time Sheet");
        ui.answer("OK");
        acceptPayDates();
        ui.click("Screen");
        EXPECT_THAT(printed.of("wktimsh").line(nora), HasSubstr("18.00 27.00"));

        // The keys go to whatever has the focus, so their order matters: 40 regular hours, then 4
        // of overtime. They lead to the 720.00 and 108.00 of pay and, later, the 1,080.00 and
        // 162.00 billed.
        ui.keys("r{Enter}40{Enter}{Alt+C}");
        ui.keys("ot{Enter}4{Enter}");
        ui.click("Validate & Process");
    }

    /// The Sunday before and today, as they are proposed.
    void acceptPayDates()
    {
        // The title is checked before each closing, so a question that is missing or out of order
        // shows at once.
        for (const char* question : {"Select Week Ending Date", "Select Check Date"}) {
            EXPECT_EQ(ui.title(), question);
            ui.close();
        }
    }

    void calculatePay()
    {
        ui.page("Posted Timecards");
        // One card for the regular hours and one for the overtime.
        EXPECT_TRUE(ui.shows("of 2"));
        ui.click("Pay Calculator");
        acceptPayDates();

        ui.page("Preview Checks");
        Texts amounts;
        // In the order of the expected list below: 828.00 - 77.28 - 51.34 - 12.01 - 25.00 =
        // 662.37. Comparing whole lists shows all six amounts when one is off.
        for (const char* box : {"Gross", "FED/WH", "FICA", "MEDI", "Advance A", "Net Pay"})
            amounts.push_back(ui.text(box));
        EXPECT_EQ(amounts, (Texts{"828.00", "77.28", "51.34", "12.01", "25.00", "662.37"}));
    }

    void printChecks()
    {
        ui.page("Pay Processor");
        // This number is looked for again in `lookAtPayRecord`.
        ui.type("Check #", "1001");
        ui.click("Print Checks");
        ui.click("Printer");
        EXPECT_THAT(printed.of("icheck").text,
                    AllOf(HasSubstr("1001"), HasSubstr("662.37"), HasSubstr("NON-NEGOTIABLE")));
        EXPECT_EQ(ui.grid().cell(0, "Done"), "Yes");
    }

    // Checks the file on disk, not a window. In the entry, 0000066237 is the net pay of 662.37 in
    // cents, filled to ten digits, and runs straight into the employee number 900123456.
    void writeBankFile()
    {
        ui.click("Append Process");
        ui.answer("OK");
        ui.click("DirDep");
        ui.click({"Bank Information", 2});
        ui.type("Bank Routing Number", "222000041");
        ui.tick("Use Carriage Returns");
        ui.close();
        ui.click({"Create File", 2});
        ui.answer("OK");
        ui.close();

        // An entry: credit to checking, routing number, account, cents, employee number, name.
        EXPECT_THAT(readFile(station.home.directory() / "TEMPSDIRDEP.TXT"),
                    testing::ContainsRegex("\n6221110000255550123 +0000066237900123456 +NOVAK"));
    }

    void append()
    {
        ui.click("Append");
        ui.answer("OK");
        ui.click("Screen");
        // Both halves of FICA and of Medicare are owed.
        EXPECT_THAT(printed.of("pay_log").line("WITHHOLDING"), HasSubstr("77.28"));
        // Twice the rounded 51.34, and below it twice 12.01. Taking 12.4% and 2.9% of 828.00 in
        // one go would give 102.67 and 24.01, so the halves must be rounded before they are
        // doubled.
        EXPECT_THAT(printed.of("pay_log").line("TREASURY - FICA"), HasSubstr("102.68"));
        EXPECT_THAT(printed.of("pay_log").line("TREASURY - MEDICARE"), HasSubstr("24.02"));
        EXPECT_EQ(ui.answer("OK"), "Do you want to Update YTD and exit?");
        ui.click("Start");
    }

    // The check number from `printChecks`, and the gross and net from `calculatePay`, must come
    // back in the register.
    void lookAtPayRecord()
    {
        ui.menu({"Employees"});
        ui.click("PAY");
        ui.click("Register");
        ui.click("OK"); // today's checks
        ui.click("Screen");
        EXPECT_THAT(printed.of("payprt").text, AllOf(HasSubstr("1001"), HasSubstr("828.00"), HasSubstr("662.37")));
        ui.close();
        ui.close();
    }

    void invoice()
    {
        ui.menu({"AR", "Invoice Processing"});
        ui.click("GENERATE INVOICES");
        ui.answer("OK");
        // 40 x 27.00 + 4 x 40.50. This message has no thousands comma and pads the amount with
        // blanks, unlike the printed invoice.
        EXPECT_TRUE(ui.shows("1 INVOICES GENERATED FOR $   1242.00"));
        ui.click("OK");
        ui.click("PRINT INVOICES");
        ui.click("Printer");
        EXPECT_THAT(printed.of("invoice2").text,
                    AllOf(HasSubstr(acme), HasSubstr("1,080.00"), HasSubstr("162.00"), HasSubstr("1,242.00")));
        ui.close();
    }

    void takePayment()
    {
        ui.menu({"AR", "Invoice Payments/Adjustments"});
        ui.click("Find Client");
        ui.pick(acme);
        EXPECT_EQ(ui.grid().column("Balance"), Texts{"1,242.00"});
        ui.grid().type(0, "Amount", "1000");
        // Tab moves on from Amount; the 8841 is how `printStatement` finds the payment again.
        ui.keys("{Tab}8841{Tab}");
        ui.grid().click(0, "Pay");
        ui.click("Post Transactions");
        ui.answer("OK");
        ui.close();
    }

    void printStatement()
    {
        ui.menu({"AR", "Statement Processing"});
        ui.click("PRINT STATEMENTS");
        ui.click("Printer");
        // The payment, then what it leaves of the 1,242.00, so `takePayment` must have run.
        EXPECT_THAT(printed.of("state2").line("8841"), testing::EndsWith("1,000.00 242.00"));
        EXPECT_THAT(printed.of("state2").text, AllOf(HasSubstr("1 FORGE RD"), HasSubstr("$242.00")));
        ui.close();
    }
};

// A single test, since later steps work on what earlier ones left: the invoice bills the hours
// keyed, and the statement shows the payment taken.
TEST_F(FirstWeek, GoesFromHiringToTheClientsStatement)
{
    logIn();
    describeCompany();
    hireNora({}, [this] {
        ui.click("ADJ");
        enterAdvance();
        ui.close();
    });
    addAcme();
    takeOrder("03/02/2026");
    searchAndConfirm();

    keyTimecards();
    calculatePay();
    printChecks();
    writeBankFile();
    append();
    lookAtPayRecord();

    invoice();
    takePayment();
    printStatement();
    // The steps have to close what they open; a window left behind by one of them is caught here.
    EXPECT_EQ(ui.titles().size(), 1) << "Only the main window is left.";
}

} // namespace
} // namespace talvs
