// A small agency's year, by the menus and buttons alone: pay weeks on both sides of a quarter end and of the year end,
// the bills and checks of the office, the bank statement, the ledger, the quarter's and the year's filings, and the
// new year. Every figure is worked out by hand below, and the books are made to agree with each other.
#include "ledger/tables.h"
#include "new_agency_by_windows.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Nora welds for Acme at 18.00 an hour, billed at 27.00; she is single with no exemptions, lives in Nevada, which has
// no income tax, and is paid by direct deposit. The federal tax is the annual table's: wages x 52 less 19,900, at
// 12%, plus 1,240, divided by 52. FICA is 6.2% and Medicare 1.45%.
//
// Week 1, ending Sun 29 Mar 2026, paid Tue 31 Mar (the first quarter): 40 hours and 4 of overtime at 27.00.
//   gross      720.00 + 108.00                                                 828.00
//   federal    828.00 x 52 = 43,056; 1,240 + 12% of 23,156 = 4,018.72; / 52     77.28
//   FICA       828.00 x 6.2% = 51.336                                           51.34
//   Medicare   828.00 x 1.45% = 12.006                                          12.01
//   net        828.00 - 77.28 - 51.34 - 12.01                                  687.37
//   owed       FICA and Medicare with the employer's match: 2 x 51.34, 2 x 12.01   102.68, 24.02
//   billed     40 x 27.00 + 4 x 40.50 = 1,080.00 + 162.00                     1,242.00
//
// Weeks 2 to 4, ending 5 Apr 2026, 27 Dec 2026 and 3 Jan 2027, paid 8 Apr, 30 Dec and 6 Jan: 40 hours.
//   gross      40 x 18.00                                                      720.00
//   federal    720.00 x 52 = 37,440; 1,240 + 12% of 17,540 = 3,344.80; / 52     64.32
//   FICA       720.00 x 6.2% = 44.64                                            44.64
//   Medicare   720.00 x 1.45% = 10.44                                           10.44
//   net        720.00 - 64.32 - 44.64 - 10.44                                  600.60
//   owed       2 x 44.64, 2 x 10.44                                            89.28, 20.88
//   billed     40 x 27.00                                                    1,080.00
struct Week {
    const char* name;
    Date today; // the day the cycle is worked: its check date
    Date weekEnding;
    const char* overtime; // hours, or nullptr
    const char* check;    // the check number
    const char* gross;
    const char* federal;
    const char* fica;
    const char* medicare;
    const char* ficaBoth; // the employee's and the employer's
    const char* medicareBoth;
    const char* net;
    const char* netCents; // as the bank file writes it
    const char* billed;
};

const Week week1{"week 1", {2026, 3, 31}, {2026, 3, 29}, "4",     "1001",   "828.00",     "77.28",
                 "51.34",  "12.01",       "102.68",      "24.02", "687.37", "0000068737", "1242.00"};
const Week week2{"week 2", {2026, 4, 8}, {2026, 4, 5}, nullptr, "1002",   "720.00",     "64.32",
                 "44.64",  "10.44",      "89.28",      "20.88", "600.60", "0000060060", "1080.00"};
const Week week3{"week 3", {2026, 12, 30}, {2026, 12, 27}, nullptr, "1003",   "720.00",     "64.32",
                 "44.64",  "10.44",        "89.28",        "20.88", "600.60", "0000060060", "1080.00"};
const Week week4{"week 4", {2027, 1, 6}, {2027, 1, 3}, nullptr, "1004",   "720.00",     "64.32",
                 "44.64",  "10.44",      "89.28",      "20.88", "600.60", "0000060060", "1080.00"};

class WholeYear : public NewAgencyByWindows {
protected:
    static constexpr auto landlord = "CITY PROPERTIES";
    static constexpr auto otto = "OLSEN, OTTO"; // an applicant who never works

    void on(Date day) { station.clock.set(DateTime(day, 9, 30)); }

    /// Nevada has no income tax: its code is in the table so that checks carry the state.
    void addNevada()
    {
        ui.menu({"Maintenance", "Codes & Tables", "Tax Table"});
        ui.click("Add");
        ui.answer("OK");
        ui.keys("NVS{Tab}");
        ui.close();
    }

    void addOtto()
    {
        ui.menu({"Employees"});
        ui.click("Add");
        ui.keys("900654321{Enter}");
        ui.type("Name (Last, First Initial.)", otto);
        ui.close();
    }

    /// Time keyed and posted, pay calculated, checks printed, the bank file written, the Append, the invoice.
    void payWeek(const Week& week)
    {
        SCOPED_TRACE(week.name);
        on(week.today);
        ui.menu({"Payroll", "Pay Cycle Processing"});
        EXPECT_EQ(ui.answer("Cancel"), "Do you want to update YTD data?");
        ui.click("Generate Time Sheet");
        ui.answer("OK");
        acceptPayDates(week);
        ui.click("Screen");
        EXPECT_THAT(printed.of("wktimsh").line(nora), HasSubstr("18.00 27.00"));
        ui.keys("r{Enter}40{Enter}");
        if (week.overtime)
            ui.keys(std::string("{Alt+C}ot{Enter}") + week.overtime + "{Enter}");
        ui.click("Validate & Process");

        ui.page("Posted Timecards");
        ui.click("Pay Calculator");
        acceptPayDates(week);
        ui.page("Preview Checks");
        Texts amounts;
        for (const char* box : {"Gross", "FED/WH", "FICA", "MEDI", "Net Pay"})
            amounts.push_back(ui.text(box));
        EXPECT_EQ(amounts, (Texts{week.gross, week.federal, week.fica, week.medicare, week.net}));

        ui.page("Pay Processor");
        ui.type("Check #", week.check);
        ui.click("Print Checks");
        ui.click("Printer");
        EXPECT_THAT(printed.of("icheck").text, AllOf(HasSubstr(week.check), HasSubstr(week.net)));

        ui.click("Append Process");
        ui.answer("OK");
        ui.click("DirDep");
        if (&week == &week1) {
            ui.click({"Bank Information", 2});
            ui.type("Bank Routing Number", "222000041");
            ui.tick("Use Carriage Returns");
            ui.close();
        }
        ui.click({"Create File", 2});
        ui.answer("OK");
        ui.close();
        EXPECT_THAT(
            readFile(station.home.directory() / "TEMPSDIRDEP.TXT"),
            testing::ContainsRegex(std::string("\n6221110000255550123 +") + week.netCents + "900123456 +NOVAK"));

        ui.click("Append");
        ui.answer("OK");
        ui.click("Screen");
        // What the Append charges the tax payees: the federal tax, and both halves of FICA and of Medicare.
        EXPECT_THAT(printed.of("pay_log").line("WITHHOLDING"), HasSubstr(week.federal));
        EXPECT_THAT(printed.of("pay_log").line("TREASURY - FICA"), HasSubstr(week.ficaBoth));
        EXPECT_THAT(printed.of("pay_log").line("TREASURY - MEDICARE"), HasSubstr(week.medicareBoth));
        EXPECT_EQ(ui.answer("OK"), "Do you want to Update YTD and exit?");
        ui.click("Start");

        ui.menu({"AR", "Invoice Processing"});
        ui.click("GENERATE INVOICES");
        ui.answer("OK");
        EXPECT_TRUE(ui.shows(std::string("1 INVOICES GENERATED FOR $   ") + week.billed));
        ui.click("OK");
        ui.click("PRINT INVOICES");
        ui.click("Printer");
        EXPECT_THAT(printed.of("invoice2").text, HasSubstr(acme));
        ui.close();
    }

    /// The owner puts 5,000.00 into the operating account.
    void invest()
    {
        ui.menu({"AP", "Checking Accounts"});
        ui.click("Miscellaneous Transaction");
        ui.click("Deposit From Investment");
        ui.click("Select Transcode");
        ui.pick("DEPOSIT FROM INVESTMENT");
        ui.click("Select Ledger Account");
        ui.pick("OWNER EQUITY");
        ui.type("Amount", "5000");
        ui.click("Post & Exit");
        ui.close();
        ui.close();
    }

    /// The landlord, whose bills go to rent.
    void addLandlord()
    {
        ui.menu({"AP", "Payable Accounts"});
        ui.click("Add");
        ui.answer("OK");
        ui.type("Name", landlord);
        ui.click("Choose the bank account");
        ui.pick("OPERATING ACCOUNT");
        ui.click("Choose the expense account");
        ui.pick("RENT");
        ui.click("Choose the liability account");
        ui.pick("ACCOUNTS PAYABLE");
        ui.close();
    }

    void billRent(const char* invoice, const char* amount)
    {
        ui.menu({"AP", "Payable Accounts"});
        ui.click("Find");
        ui.pick(landlord);
        ui.click("Add Trans");
        ui.click("Invoice Received");
        ui.type("Invoice #", invoice);
        ui.type("Amount", amount);
        ui.click("Post Transaction");
        EXPECT_THAT(ui.answer(), HasSubstr(std::string("Invoice# ") + invoice));
        ui.close();
        ui.close();
    }

    /// Pays the landlord's open bills with AP check `number`.
    void payRent(const char* number, const char* amount)
    {
        ui.menu({"AP", "Check Processing"});
        ui.click("Write A Check");
        ui.click("Add");
        ui.answer();
        ui.pick(landlord);
        GridDriver invoices = ui.grid("Invoices");
        for (int row = 0; row < invoices.count(); ++row)
            invoices.click(row, "Pay");
        EXPECT_EQ(ui.text("Amount Of Check"), amount);
        ui.close();
        ui.close();
        ui.click("Print Checks");
        ui.type("CHECK NUMBER", number);
        ui.click("Print Checks");
        ui.click("Printer");
        EXPECT_THAT(printed.last().text, HasSubstr(std::string("No. ") + number));
        ui.click("APPEND PRINTED CHECKS TO PAYABLE HISTORY");
        ui.answer();
        ui.close();
    }

    /// Acme pays with its check `check`, which goes to the bank the same day.
    void takePayment(const char* amount, const char* check)
    {
        ui.menu({"AR", "Invoice Payments/Adjustments"});
        ui.click("Find Client");
        ui.pick(acme);
        ui.grid().type(0, "Amount", amount);
        ui.keys(std::string("{Tab}") + check + "{Tab}");
        ui.grid().click(0, "Pay");
        ui.click("Post Transactions");
        ui.answer("OK");
        ui.close();

        ui.menu({"AP", "Checking Accounts"});
        ui.click("Miscellaneous Transaction");
        ui.click("Deposit from Checks");
        ui.close();
        ui.click("All");
        EXPECT_EQ(ui.text("Total Amount To Deposit"), amount);
        ui.close();
        ui.close();
        ui.close();
    }

    // The first quarter is week 1 alone: wages 828.00, federal 77.28, FICA 51.34 and Medicare 12.01 withheld and
    // matched; FUTA 828.00 x 0.6% = 4.968, 4.97, which no pay run charges. To pay: 77.28 + 102.68 + 24.02 + 4.97.
    void closeFirstQuarter()
    {
        ui.menu({"Payroll", "Quarterly Cycle Processing"});
        ui.click("Re-Generate Quarter Totals");
        ui.choose("Quarter", "1");
        ui.choose({"Month", 1}, "3");
        ui.click("Start");

        ui.click("Print Federal Quarterly Report");
        ui.click("Screen");
        EXPECT_EQ(printed.last().layout, "qfed");
        EXPECT_EQ(printed.last().line("Employees: 1"),
                  "Employees: 1 828.00 828.00 828.00 828.00 0.00 77.28 51.34 12.01 828.00");
        EXPECT_THAT(printed.last().line("Employer's FUTA tax"), HasSubstr("$4.97"));
        // The worksheet of the return: 77.28 + 2 x 51.34 + 2 x 12.01.
        EXPECT_THAT(printed.last().line("Total taxes after adjustments"), HasSubstr("$203.98"));

        EXPECT_EQ(ui.text("Total Amount To Pay"), "208.95");
        const std::pair<const char*, const char*> payees[] = {{"Fed W/H", "US TREASURY - WITHHOLDING"},
                                                              {"FICA", "US TREASURY - FICA"},
                                                              {"Medicare", "US TREASURY - MEDICARE"},
                                                              {"Unemploy", "US TREASURY - FUTA"}};
        for (const auto& [button, payee] : payees) {
            ui.click(button);
            ui.pick(payee);
        }
        ui.click("Get Balances");
        EXPECT_EQ(ui.text("Fed W/H Balance"), "77.28");
        EXPECT_EQ(ui.text("FICA Balance"), "102.68");
        EXPECT_EQ(ui.text("Medicare Balance"), "24.02");
        for (const char* owed : {"Fed W/H Owe", "FICA Owe", "Medicare Owe"})
            EXPECT_EQ(ui.text(owed), "0.00") << owed;
        EXPECT_EQ(ui.text("Unemploy Owe"), "4.97");
        ui.click("Unemploy Tran");
        ui.type("Date", "03/31/2026");
        ui.close();
        EXPECT_EQ(ui.text("Unemploy Owe"), "0.00");
        ui.click("Print");
        ui.click("Screen");
        EXPECT_EQ(printed.last().layout, "qtrrec1");
        ui.close();

        writeNevadaFile();
        EXPECT_EQ(ui.title(), "STATE QUARTERLY");
        ui.close();
        EXPECT_EQ(ui.title(), "Quarterly Processing");
        ui.close();
    }

    // The fourth quarter is week 3 alone; the year is weeks 1 to 3, the sums of the check history:
    //   hours 44 + 40 + 40 = 124; gross 828.00 + 720.00 + 720.00 = 2,268.00; FICA 51.34 + 44.64 + 44.64 = 140.62;
    //   Medicare 12.01 + 10.44 + 10.44 = 32.89; federal 77.28 + 64.32 + 64.32 = 205.92;
    //   net 687.37 + 600.60 + 600.60 = 1,888.57.
    // To pay for the quarter: 64.32 + 2 x 44.64 + 2 x 10.44 + FUTA 720.00 x 0.6% = 4.32, together 178.80.
    void closeFourthQuarter()
    {
        ui.menu({"Payroll", "Quarterly Cycle Processing"});
        ui.click("Re-Generate Quarter Totals");
        ui.choose("Quarter", "4");
        ui.choose({"Month", 4}, "12");
        ui.click("Start");

        ui.click("Print Quarterly Registers");
        ui.click("Screen");
        const PrintCapture::Printout& registers = printed.of("newqtr");
        EXPECT_EQ(registers.line(nora), "NOVAK, NORA Month 40.00 720.00 720.00 44.64 10.44 64.32 0.00 0.00 600.60");
        EXPECT_EQ(registers.line("900-12-3456"),
                  "900-12-3456 Quarter 40.00 720.00 720.00 44.64 10.44 64.32 0.00 0.00 600.60");
        EXPECT_EQ(registers.line("Year"), "Year 124.00 2,268.00 2,268.00 140.62 32.89 205.92 0.00 0.00 1,888.57");

        ui.click("Print Federal Quarterly Report");
        ui.click("Screen");
        EXPECT_EQ(printed.last().line("Employees: 1"),
                  "Employees: 1 720.00 720.00 2,268.00 720.00 0.00 64.32 44.64 10.44 720.00"); // the year's taxable
        EXPECT_EQ(ui.text("Total Amount To Pay"), "178.80");
        ui.close();
        ui.close();
    }

    /// The new year's totals hold week 4 alone.
    void startTheNewQuarter()
    {
        ui.menu({"Payroll", "Quarterly Cycle Processing"});
        ui.click("Re-Generate Quarter Totals");
        ui.choose("Quarter", "1");
        ui.choose({"Month", 1}, "1");
        ui.click("Start");
        ui.click("Print Quarterly Registers");
        ui.click("Screen");
        EXPECT_EQ(printed.of("newqtr").line("Year"), "Year 40.00 720.00 720.00 44.64 10.44 64.32 0.00 0.00 600.60");
        ui.close();
    }

    // Nevada's wage file for the quarter, at a limit of 40,100.00 and 2.95%: 828.00 x 2.95% = 24.426, 24.43.
    void writeNevadaFile()
    {
        ui.click("Print State Quarterly Report");
        ui.grid().click(ui.grid().rowOf("NV"));
        ui.click("RUN");
        ui.click("Create Data");
        ui.type("2 - CHARACTER STATE ABBREVIATION:", "nv");
        ui.type("STATE UNEMPLOYMENT LIMIT:", "40100");
        ui.type("STATE UNEMPLOYMENT RATE:", "2.95");
        ui.choose("QUARTER NUMBER:", "1");
        ui.click("OK");
        ui.click("Exit");
        EXPECT_TRUE(ui.shows("1 employees of NV in quarter 1: wages under the limit 828.00, contribution 24.43."));
        ui.page("Employer");
        ui.type("Unemployment Account Number", "12345600");
        ui.type("Contact Person", "MARIA LOPEZ");
        ui.type("Contact Telephone", "(775)555-0100");
        ui.page("File");
        ui.type("Folder", folder().string());
        ui.click("Create File");
        EXPECT_THAT(ui.answer(), HasSubstr("W2REPORT has been written"));
        ui.close();

        // RA, RE, Nora's wage record, the summary, RF; each of 512 characters and a line end.
        const std::string file = readFile(folder() / "W2REPORT");
        ASSERT_EQ(file.size(), 5u * 514u);
        const std::string wages = file.substr(2 * 514, 512);
        EXPECT_EQ(wages.substr(0, 18), "RS32WAGE 900123456");
        EXPECT_EQ(wages.substr(196, 17), "03202600000082800"); // the quarter's last month, then the wages
    }

    // April's statement shows every row of the books but AP check 2001, and a service charge of 12.00. The books
    // hold the investment and the deposit, the two paychecks, the rent and the six tax checks that the Appends queued:
    //   books      5,000.00 + 1,242.00 - 687.37 - 600.60 - 450.00
    //              - 102.68 - 89.28 - 24.02 - 20.88 - 77.28 - 64.32                      4,125.57
    //   statement  4,125.57 + 450.00 outstanding - 12.00 charged                       4,563.57
    //   adjusted   4,563.57 - 450.00 = 4,125.57 - 12.00                                 4,113.57
    void reconcileApril()
    {
        ui.menu({"AP", "Checking Accounts"});
        ui.click("Trans");
        ui.click("Recon");
        ui.type("Date", "04/30/2026");
        ui.close();
        EXPECT_EQ(ui.text("TALVS Balance"), "4,125.57");
        GridDriver deposits = ui.grid("Deposits/Credits");
        for (int row = 0; row < deposits.count(); ++row)
            deposits.click(row, "Ok");
        GridDriver checks = ui.grid("Checks/Debits");
        ASSERT_EQ(checks.count(), 9);
        for (int row = 0; row < checks.count(); ++row) {
            if (checks.cell(row, "Check No") != "2001")
                checks.click(row, "Ok");
        }
        EXPECT_EQ(ui.text("Checks Outstanding"), "450.00");
        EXPECT_EQ(ui.text("Deposits Outstanding"), "0.00");
        ui.type("Statement Balance", "4563.57");
        ui.type("Service Charge", "12.00");
        ui.rightClick("Service Charge Acct");
        ui.pick("BANK CHARGES");
        ui.click("Summary");
        EXPECT_EQ(ui.text("Adjusted Bank Balance"), "4,113.57");
        EXPECT_EQ(ui.text("Difference"), "0.00");
        ui.click("Print the summary");
        ui.click("Screen");
        ui.toWindow("Bank Reconciliation (Ending Date:04/30/2026)");
        ui.click("Post Cleared and Exit");
        EXPECT_EQ(ui.title(), "Bank Transactions");
        EXPECT_EQ(ui.grid().cell(ui.grid().count() - 1, "Acct/Desc"), "BANK CHARGES");
        EXPECT_EQ(ui.text("Acct Balance"), "4,113.57"); // the register's book balance, which the ledger shows too
        ui.close();
        ui.close();
    }

    void runProgram(const char* statement)
    {
        ui.menu({"Maintenance", "Run Alternate Program"});
        ui.type("Line 1", statement);
        ui.click("Run it");
    }

    /// The journal of the last Create Data: its "Owners Equity" closing line, and whether over the accounts that the
    /// balance sheet shows its debits up to the cut-off equal its credits.
    void expectTheJournal(Date cutoff, const char* ownersEquity)
    {
        const auto onTheSheet = [](const std::string& account) {
            const StatementSide side = statementSideOf(account);
            return side == StatementSide::Assets || side == StatementSide::LiabilitiesAndEquity ||
                   side == StatementSide::Drawing;
        };
        Decimal debits, credits;
        std::vector<std::string> closing;
        for (const Gj& line : station.db().from(gj).all()) {
            if (line.date > cutoff)
                continue;
            if (onTheSheet(line.dacct))
                debits += line.damount;
            if (onTheSheet(line.cacct))
                credits += line.camount;
            if (line.ctext == "Owners Equity")
                closing.push_back(line.camount.text(2));
        }
        EXPECT_THAT(closing, testing::ElementsAre(ownersEquity));
        EXPECT_EQ(debits, credits);
        EXPECT_NE(debits, 0);
    }

    /// The owner draws 200.00 from the business, keyed as a journal entry on the drawing account.
    void drawFromTheBusiness()
    {
        ui.menu({"GL", "Ledger / Statements"});
        ui.click("Create GJ Transaction");
        ui.type("Date", "04/30/2026");
        ui.rightClick("d1");
        ui.pick("OWNER DRAWING");
        ui.type("da1", "200");
        ui.rightClick("c1");
        ui.pick("CHECKING ACCOUNT");
        ui.type("ca1", "200");
        ui.type("Debit Description", "OWNER DRAWING");
        ui.click("Post this Transaction");
        ui.answer("OK");
        ui.close();
        ui.close();
    }

    /// The owner draws 100.00 more, by a withdrawal check on the bank.
    void withdrawFromTheBank()
    {
        ui.menu({"AP", "Checking Accounts"});
        ui.click("Miscellaneous Transaction");
        ui.click("Withdraw From Equity");
        ui.click("Select Transcode");
        ui.pick("OWNER WITHDRAWAL");
        ui.click("Select Ledger Account");
        ui.pick("OWNER DRAWING");
        ui.type("Amount", "100");
        ui.type("Check #", "2002");
        ui.click("Post & Exit");
        ui.close();
        ui.close();
    }

    // The books to the end of April, worked from the registers:
    //   cash 7000           3,913.57  the reconciled book balance 4,113.57 less the owner's drawing of 200.00
    //   receivables 7100    1,080.00  invoices 1,242.00 + 1,080.00 less the payment of 1,242.00
    //   FUTA payable 3130       4.97  the quarter's reconciliation; every other tax was paid by the April checks
    //   payables 3999         450.00  bills 301 and 302 less check 2001
    //   owner equity 400    5,000.00  the "650" investment debits and credits 400 with 5,000.00; the "Owners Equity"
    //                                 closing line, A - L - P - Q - R = 4,993.57 - 454.97 + 261.40 + 200.00 - 0, is
    //                                 5,000.00, Q being the drawing's debit of 200.00
    //   drawing 9000          200.00  a debit, which lowers the equity: the balance sheet prints -200.00
    //   sales 8000          2,322.00
    //   pay 5000            1,548.00  828.00 + 720.00
    //   FICA 5010              95.98  51.34 + 44.64, the employer's half
    //   Medicare 5020          22.45  12.01 + 10.44
    //   unemployment 5030       4.97
    //   rent 5210             900.00
    //   bank charges 5230      12.00
    // Expenses 2,583.40 against sales 2,322.00: a loss of 261.40. Debits 3,913.57 + 1,080.00 + 200.00 + 2,583.40 =
    // 7,776.97 = credits 4.97 + 450.00 + 5,000.00 + 2,322.00. Assets 4,993.57 = liabilities 454.97 + equity 5,000.00
    // - 200.00 - 261.40, the equity's class 5,000.00 - 261.40 = 4,738.60. The trial balance balances over Create
    // Data's journal as over its own rebuild.
    void closeApril()
    {
        ui.menu({"GL", "Ledger / Statements"});
        ui.type("Prior: From", "01/01/2025");
        ui.type("Prior To", "12/31/2025");
        ui.type("Current: From", "01/01/2026");
        ui.type("Current To", "04/30/2026");
        EXPECT_EQ(ui.message().title, "Caution");
        ui.answer("OK");
        ui.click("Create Data");
        ui.type("Date", "04/30/2026");
        ui.close();
        EXPECT_EQ(ui.answer("OK"), "Do you want to recreate the General Journal");

        ui.click("Income Statement");
        ui.click("Screen");
        const PrintCapture::Printout& income = printed.of("incompare");
        EXPECT_EQ(income.line("Total Income"), "Total Income 2,322.00 0.00");
        EXPECT_EQ(income.line("Total DIRECT COSTS"), "Total DIRECT COSTS 1,671.40 0.00");
        EXPECT_EQ(income.line("Total Expenses"), "Total Expenses 2,583.40 0.00");
        EXPECT_THAT(income.line("-261.40"), HasSubstr("Current -261.40"));

        ui.click("Balance Sheet");
        ui.click("Screen");
        const PrintCapture::Printout& sheet = printed.of("inbalance");
        EXPECT_EQ(sheet.line("CHECKING ACCOUNT"), "7000 CHECKING ACCOUNT 3,913.57");
        EXPECT_EQ(sheet.line("ACCOUNTS RECEIVABLE"), "7100 ACCOUNTS RECEIVABLE 1,080.00");
        EXPECT_EQ(sheet.line("ACCOUNTS PAYABLE"), "3999 ACCOUNTS PAYABLE 450.00");
        EXPECT_EQ(sheet.line("UNEMPLOYMENT TAX PAYABLE"), "3130 UNEMPLOYMENT TAX PAYABLE 4.97");
        EXPECT_EQ(sheet.line("OWNER EQUITY"), "400 OWNER EQUITY 5,000.00");
        EXPECT_EQ(sheet.line("Total EQUITY"), "Total EQUITY 4,738.60");
        EXPECT_EQ(sheet.line("OWNER DRAWING"), "9000 OWNER DRAWING -200.00"); // its debit balance, off the equity
        EXPECT_EQ(sheet.line("Total OWNER WITHDRAWN"), "Total OWNER WITHDRAWN -200.00");
        EXPECT_EQ(sheet.line("Total Assets"), "Total Assets 4,993.57");
        EXPECT_EQ(sheet.line("Total Liabilities and Equity"), "Total Liabilities and Equity 4,993.57");
        ui.close();
        expectTheJournal({2026, 4, 30}, "5000.00");

        runProgram("do gettbal");
        EXPECT_EQ(ui.answer("Cancel"), "Do you want to recreate the General Journal");
        ui.type("Date", "04/30/2026");
        ui.close();
        ui.click("Screen");
        EXPECT_EQ(printed.of("tbalanc").line("Totals"), "Totals 7,776.97 7,776.97");
        EXPECT_EQ(printed.of("tbalanc").line("OWNER DRAWING"), "DRAWING 9000 OWNER DRAWING 200.00");
        ui.close();

        runProgram("do gettbal");
        EXPECT_EQ(ui.answer("OK"), "Do you want to recreate the General Journal");
        ui.type("Date", "04/30/2026");
        ui.close();
        ui.click("Screen");
        const PrintCapture::Printout& trial = printed.of("tbalanc");
        EXPECT_EQ(trial.line("Totals"), "Totals 7,776.97 7,776.97");
        EXPECT_EQ(trial.line("ACCOUNTS PAYABLE"), "LIABILITIES 3999 ACCOUNTS PAYABLE 450.00");
        EXPECT_EQ(trial.line("UNEMPLOYMENT TAX PAYABLE"), "LIABILITIES 3130 UNEMPLOYMENT TAX PAYABLE 4.97");
        ui.close();
    }

    // The ledger's receivables and payables are what the clients and payees owe and are owed, as their reports say:
    // 1,080.00 owed by Acme, and 450.00 + 4.97 owed to the landlord and the FUTA payee (see closeApril).
    void compareBalances()
    {
        ui.menu({"AP", "AP Balance Report"});
        ui.type("Date", "04/30/2026");
        ui.close();
        ui.click("Screen");
        const PrintCapture::Printout& payees = printed.last();
        EXPECT_EQ(payees.line("Payees listed"), "Payees listed 1,283.43 828.46 454.97"); // 450.00 + 4.97
        EXPECT_THAT(payees.line("CITY PROPERTIES"), testing::EndsWith(" 900.00 450.00 450.00"));

        ui.menu({"AR", "Aged Analysis"});
        ui.click("Screen");
        ui.type("Date", "04/30/2026");
        ui.close();
        EXPECT_EQ(printed.last().line("All clients"), "All clients 1,080.00 1,080.00"); // invoice 2, of week 2
    }

    // The books at the end of 2026 add week 3 to those of April (see closeApril): its pay of 720.00, net 600.60 from
    // the bank, the employer's 44.64 and 10.44, its invoice of 1,080.00, and its taxes still owed: federal 64.32,
    // FICA 2 x 44.64 = 89.28, Medicare 2 x 10.44 = 20.88; and the owner's second drawing, of 100.00 by the bank's
    // withdrawal "198", which debits the drawing 9000 and credits 400 and the bank.
    //   cash          4,113.57 - 600.60 - 200.00 - 100.00                                3,212.97
    //   receivables   invoices 2 and 3                                                   2,160.00
    //   payables      450.00 + 4.97 + 64.32 + 89.28 + 20.88                                629.45
    //   income        3,402.00 against expenses 2,583.40 + 720.00 + 44.64 + 10.44 = 3,358.48: 43.52
    //   closing       A = 5,372.97, L = 629.45, P = 43.52, R = 0; Q = the 100.00 credited to 400 less the drawing's
    //                 300.00 = -200.00: "Owners Equity" 5,372.97 - 629.45 - 43.52 + 200.00 = 4,900.00
    //   owner equity  100.00 + 4,900.00 on 400 = 5,000.00; the class 5,000.00 + 43.52 = 5,043.52
    //   drawing       200.00 + 100.00, printed -300.00
    //   assets        3,212.97 + 2,160.00 = 5,372.97 = 629.45 + 5,043.52 - 300.00
    void closeDecember()
    {
        ui.menu({"GL", "Ledger / Statements"});
        ui.type("Current To", "12/31/2026");
        ui.answer("OK"); // the caution about Create Data
        ui.click("Create Data");
        ui.type("Date", "12/31/2026");
        ui.close();
        ui.answer("OK");
        ui.click("Balance Sheet");
        ui.click("Screen");
        const PrintCapture::Printout& sheet = printed.of("inbalance");
        EXPECT_EQ(sheet.line("CHECKING ACCOUNT"), "7000 CHECKING ACCOUNT 3,212.97");
        EXPECT_EQ(sheet.line("ACCOUNTS RECEIVABLE"), "7100 ACCOUNTS RECEIVABLE 2,160.00");
        EXPECT_EQ(sheet.line("Total CURRENT LIABILITIES"), "Total CURRENT LIABILITIES 629.45");
        EXPECT_EQ(sheet.line("OWNER EQUITY"), "400 OWNER EQUITY 5,000.00");
        EXPECT_EQ(sheet.line("CURRENT INCOME"), "499 CURRENT INCOME 43.52");
        EXPECT_EQ(sheet.line("Total EQUITY"), "Total EQUITY 5,043.52");
        EXPECT_EQ(sheet.line("OWNER DRAWING"), "9000 OWNER DRAWING -300.00");
        EXPECT_EQ(sheet.line("Total OWNER WITHDRAWN"), "Total OWNER WITHDRAWN -300.00");
        EXPECT_EQ(sheet.line("Total Assets"), "Total Assets 5,372.97");
        EXPECT_EQ(sheet.line("Total Liabilities and Equity"), "Total Liabilities and Equity 5,372.97");
        ui.close();
        expectTheJournal({2026, 12, 31}, "4900.00");

        ui.menu({"AP", "AP Balance Report"});
        ui.type("Date", "12/31/2026");
        ui.close();
        ui.click("Screen");
        EXPECT_THAT(printed.last().line("Payees listed"), testing::EndsWith(" 629.45"));
        ui.menu({"AR", "Aged Analysis"});
        ui.click("Screen");
        ui.type("Date", "12/31/2026");
        ui.close();
        EXPECT_THAT(printed.last().line("All clients"), testing::EndsWith(" 2,160.00"));
    }

    /// Vacation by hours worked: 4 hours once 100 have been worked. Nora worked 44 + 40 + 40 = 124 hours in 2026.
    void accrueVacation()
    {
        ui.menu({"Maintenance", "Codes & Tables", "Company Information"});
        ui.click("Ledger");
        ui.tick("Use TALVS Benefit Module's");
        ui.close();
        ui.close();

        ui.menu({"Payroll", "Vacation Calculator"});
        ui.choose("ui", "Hrs");
        ui.type("step1", "100");
        ui.type("earned1", "4");
        ui.click("Calculate");
        EXPECT_EQ(ui.answer(), "Task Complete");
        ui.click("Print");
        ui.click("Screen");
        EXPECT_EQ(printed.of("benefit").line("900123456"),
                  "900123456 NOVAK, NORA 4.00 4.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
        ui.close();
    }

    void closeTheYear()
    {
        ui.menu({"Payroll", "Year-End Processing"});
        ui.click("Yearly Initialization");
        EXPECT_EQ(ui.title(), "Archive Year");
        ui.type("Year", "2026");
        ui.click("OK");
        EXPECT_EQ(ui.message().title, "Year End Data Directory Created");
        ui.answer("OK");
        EXPECT_TRUE(std::filesystem::is_directory(folder() / "2026"));
        ui.close();
    }

    void purgeTheYear()
    {
        ui.menu({"Payroll", "Year-End Processing"});
        ui.click("Yearly Employee Purge");
        EXPECT_EQ(ui.answer("OK"), "Are your sure you want to purge the employee data?");
        ASSERT_EQ(ui.title(), "Purge Criteria");
        ui.picture("year_purge");
        ui.type("purgedays", "-5");
        EXPECT_EQ(ui.text("purgedays"), "5") << "a count of days takes no sign";
        ui.type("purgedays", "180");
        ui.tick({"AVL", 2}, false); // applicants who are merely available go
        ui.click("Continue");
        EXPECT_EQ(ui.answer("Cancel"), "Pack Data Now?");
        EXPECT_THAT(printed.of("empdele2").text, AllOf(HasSubstr(otto), HasSubstr("Employees purged: 1")));
        ui.close();
    }

    // The W2 of 2026 is the sum of Nora's three checks (see closeFourthQuarter): wages 2,268.00, federal 205.92,
    // social security 140.62 and Medicare 32.89 on wages of 2,268.00 each; Nevada, with no state tax. The employer's
    // FUTA is 2,268.00 x 0.6% = 13.608, 13.61.
    void fileW2s()
    {
        ui.menu({"Payroll", "Mag Media/W2's"});
        ui.click("Federal Mag Media/W2's");
        EXPECT_EQ(ui.text("Payment Year"), "2026");
        ui.click("Create W2 Data");
        EXPECT_THAT(ui.answer("OK"), HasSubstr("for 1 employees"));

        ui.click("W2 Forms");
        ui.click("Print Federal YTD Report");
        ui.click("Screen");
        const PrintCapture::Printout& totals = printed.of("yfed");
        EXPECT_EQ(totals.line("Employees: 1"),
                  "Employees: 1 2,268.00 0.00 0.00 2,268.00 2,268.00 0.00 205.92 140.62 32.89 2,268.00");
        EXPECT_THAT(totals.line("FUTA at"), HasSubstr("$13.61"));
        ui.click("All W2 Forms");
        ui.click("Screen");
        const PrintCapture::Printout& form = printed.of("formw2");
        EXPECT_THAT(form.text, HasSubstr("Wage and Tax Statement 2026"));
        EXPECT_EQ(form.line("900-12-3456"), "900-12-3456 2,268.00 205.92");              // boxes 1 and 2
        EXPECT_EQ(form.line("00-1234567"), "00-1234567 2,268.00 140.62");                // 3 and 4
        EXPECT_EQ(form.line(companyName), std::string(companyName) + " 2,268.00 32.89"); // 5 and 6
        EXPECT_EQ(form.line("NV "), "NV 2,268.00 0.00");                                 // 15 to 17
        ui.close();

        TempFolder driveA;
        ui.click("Federal W2 File");
        ui.type("ENTER THE PAYMENT YEAR: ", "2026");
        ui.type("ENTER BEGINNING CONTROL NUMBER: ", "1");
        ui.click("GENERATE W2 DISK");
        ui.click("COPY THE FILE TO DISKETTE");
        ui.willChooseFile(driveA.path());
        EXPECT_EQ(ui.answer("OK"), "This will require 1 disk");
        ui.answer("OK");
        EXPECT_EQ(ui.answer("OK"), "All finished - Thank you");
        ui.click("EXIT");
        ui.close();
        ui.close();

        // 128 characters a line and a line end: the employer, then Nora's 1W, 2W and 3W, and the totals.
        const std::string file = readFile(driveA / "w2report");
        const auto line = [&](const char* code) {
            const std::size_t at = file.find(std::string("\r\n") + code);
            return at == std::string::npos ? std::string() : file.substr(at + 2, 128);
        };
        EXPECT_EQ(file.substr(0, 15), "1A2026001234567");
        EXPECT_EQ(line("1W").substr(0, 22), "1W900123456NOVAK, NORA");
        // FICA wages, wages, FICA withheld and federal withheld, in cents.
        EXPECT_EQ(line("2W").substr(0, 43), "2W0226800 0000000 000226800 014062000020592");
        EXPECT_EQ(line("3W").substr(0, 18), "3W0002268000003289");    // Medicare wages and tax
        EXPECT_EQ(line("1T").substr(0, 21), "1T0000001000000022680"); // one employee, and the wages
    }

    void acceptPayDates(const Week& week)
    {
        EXPECT_EQ(ui.title(), "Select Week Ending Date");
        ui.type("Date", week.weekEnding.text());
        ui.close();
        EXPECT_EQ(ui.title(), "Select Check Date");
        ui.type("Date", week.today.text());
        ui.close();
    }
};

TEST_F(WholeYear, KeepsTheBooksOfAYearThatAgreeWithEachOther)
{
    on({2026, 3, 23});
    logIn();
    describeCompany();
    addNevada();
    // Nora's state is Nevada.
    hireNora([this] {
        ui.click({"?", 2});
        ui.grid().click(ui.grid().rowOf("NVS"));
        ui.type("ST Code/DEP Exemptions", "99");
    });
    addOtto();
    addAcme();
    takeOrder("03/23/2026");
    searchAndConfirm();

    invest();
    addLandlord();
    billRent("301", "450.00");

    payWeek(week1);
    on({2026, 4, 2});
    closeFirstQuarter();
    payWeek(week2);
    on({2026, 4, 10});
    takePayment("1,242.00", "8841");
    payRent("2001", "450.00");
    billRent("302", "450.00");
    on({2026, 5, 4});
    reconcileApril();
    drawFromTheBusiness();
    closeApril();
    compareBalances();

    payWeek(week3);
    on({2026, 12, 31});
    closeFourthQuarter();
    withdrawFromTheBank();
    closeDecember();
    accrueVacation();
    on({2027, 1, 4});
    closeTheYear();
    fileW2s();
    purgeTheYear();
    payWeek(week4);
    startTheNewQuarter();
    EXPECT_EQ(ui.titles().size(), 1) << "Only the main window is left: " << joined(ui.titles(), ", ");
}

} // namespace
} // namespace talvs
