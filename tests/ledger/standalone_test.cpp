/*
 * Checks the ledger's separate statement programs, first as plain functions on charts and journals
 * built in memory, then through their screens on the fixture's database. The functions getinc,
 * getequ, getbal and classBalanceSheet work from account balances, while operations and
 * classIncome add up journal lines for a period. Expected totals come from small amounts, so a
 * figure can be traced back to its lines. In the screen test the programs share station.ledger and
 * the stored chart, which makes the order of its steps matter.
 */
#include "ledger/forms/programs.h"
#include "ledger/ledger_test.h"
#include "ledger/standalone.h"
#include "ledger/tables.h"

namespace talvs::ledger {
namespace {

using testing::HasSubstr;

// The name is built from the number, so sorting by name sorts the numbers as text: 750, 8000,
// 8100. A number without an account type gets a blank caption, and a blank sequence unless seq is
// given.
Gl account(const char* number, Decimal balance, const char* classtype = "", const char* seq = nullptr)
{
    const AccountType* type = accountTypeOf(number);
    return {.glno = number,
            .name = std::string("ACCOUNT ") + number,
            .gltype = type ? type->caption : "",
            .classtype = classtype,
            .seq = seq ? seq : (type ? type->sequence : ""),
            .balance = balance};
}

// A blank side gets no amount: a debit to 5999 of 7 with a blank credit has damount 7 and camount
// 0. This is how the one-sided lines below are made.
Gj lineOf(Date date, const char* debit, const char* credit, Decimal amount)
{
    Gj made;
    made.date = date;
    made.dacct = debit;
    made.damount = isBlank(debit) ? Decimal() : amount;
    made.cacct = credit;
    made.camount = isBlank(credit) ? Decimal() : amount;
    return made;
}

using Entry = std::pair<std::string, Decimal>;

// The number must be in the chart, since the iterator found is dereferenced directly.
Decimal balanceOf(const std::vector<Gl>& chart, const char* number)
{
    return std::ranges::find_if(chart, [&](const Gl& a) { return a.glno == number; })->balance;
}

TEST(StoredStatements, GetincTakesNeitherTheIncomeAccounts700NorTheirBalanceAndTotalsFirst)
{
    // Income is 400 + 50 and expense 300 + 20; 750 is left out although it holds 100, and 520
    // because its balance is 0.
    const StoredIncome income = getinc({account("750", 100), account("810", 400), account("8100", 50),
                                        account("510", 300), account("6100", 20), account("520", 0)});
    std::vector<std::string> taken;
    for (const Gl& row : income.rows)
        taken.push_back(row.glno);
    EXPECT_THAT(taken, testing::UnorderedElementsAre("810", "8100", "510", "6100"));
    EXPECT_EQ(income.trev, 450);
    EXPECT_EQ(income.texp, 320);
}

TEST(StoredStatements, GetequClosesIncomeExpenseAndDrawingIntoEquity)
{
    std::vector<Gl> chart{account("400", 10000), account("4000", 5000), account("9000", 300), account("900", 200),
                          account("510", 800),   account("810", 900),   account("750", 60),   account("100", 7000)};
    // The chart is changed in place. Drawing account 9000 closes into 4000, 5000 - 300 = 4700, and
    // 900 into 400, which also takes the net income. That income is the 250 passed in, not the 900
    // - 800 that accounts 810 and 510 would give.
    const OwnersEquity equity = getequ(chart, 250);
    EXPECT_EQ(balanceOf(chart, "4000"), 4700);
    EXPECT_EQ(balanceOf(chart, "9000"), 0);
    EXPECT_EQ(balanceOf(chart, "400"), Decimal(10000) + 250 - 200);
    EXPECT_EQ(balanceOf(chart, "510"), 0);
    EXPECT_EQ(balanceOf(chart, "810"), 0);
    EXPECT_EQ(balanceOf(chart, "750"), 60) << "income accounts 700-799 keep their balances";
    EXPECT_EQ(balanceOf(chart, "100"), 7000);
    // Both figures come from the balances before closing: 10000 + 5000 of equity and 300 + 200 of
    // drawing.
    EXPECT_EQ(equity.mcurequ, 15000);
    EXPECT_EQ(equity.mcurdra, 500);
    EXPECT_EQ(equity.capname, "ACCOUNT 400");
    EXPECT_TRUE(equity.missing.empty());

    // This chart has neither 400 nor 4000, and each one absent gives its own message; 4100 does
    // not stand in for them and keeps its 1000.
    std::vector<Gl> without{account("4100", 1000), account("9000", 300), account("510", 50)};
    const OwnersEquity missing = getequ(without, 10);
    EXPECT_THAT(missing.missing, ElementsAre("Equity Account 400 Not Found", "Equity Account       4000 Not Found"));
    EXPECT_EQ(balanceOf(without, "9000"), 0) << "the drawing and zeroing steps still run";
    EXPECT_EQ(balanceOf(without, "510"), 0);
    EXPECT_EQ(balanceOf(without, "4100"), 1000);
}

TEST(StoredStatements, GetbalNetsAccumulatedDepreciationAgainstItsAsset)
{
    // Depreciation account 1050 belongs to asset 150: 1000 - 200 = 800 stays on the asset's row
    // and 1050 loses its own. Expense account 510 does not reach the sheet.
    const std::vector<SheetRow> sheet = getbal({account("150", 1000), account("1050", 200), account("3999", 500),
                                                account("400", 300), account("510", 90), account("1060", 40)});
    std::vector<std::pair<std::string, Decimal>> rows;
    for (const SheetRow& row : sheet)
        rows.emplace_back(row.glno, row.balance);
    // 1060's asset 160 is not on the sheet: the row stays, so its depreciation does not vanish
    EXPECT_THAT(rows, ElementsAre(Entry("150", 800), Entry("1060", 40), Entry("3999", 500), Entry("400", 300)));
    EXPECT_EQ(sheet[0].mname, "ASSETS");
    EXPECT_EQ(sheet[1].mname, "ACCUMULATED DEPRECIATION");
    EXPECT_EQ(sheet[2].mname, "LIABILITIES");
    EXPECT_EQ(sheet[3].mname, "STOCKHOLDERS' EQUITY");
}

TEST(Operations, TheMembersTakeTheirPeriodsAndRanges)
{
    const Date ddate{2026, 3, 10};
    // The lines are there to tell the members apart: 5999 and 8999 are the closing accounts, one
    // line is dated in April, one in March 2025, and one debits income. For March, Stop gives 100
    // + 25 of income and 100 of expense, without the closing 3 and 7.
    const std::vector<Gj> journal{lineOf({2026, 3, 5}, "510", "810", 100), lineOf({2026, 3, 6}, "5999", "", 7),
                                  lineOf({2026, 3, 7}, "", "8999", 3),     lineOf({2026, 4, 20}, "510", "100", 40),
                                  lineOf({2025, 3, 9}, "", "810", 1000),   lineOf({2026, 3, 8}, "100", "8100", 25),
                                  lineOf({2026, 2, 1}, "810", "100", 10)};
    const OperationsStatement march = operations(Operations::Stop, journal, 3, ddate);
    EXPECT_EQ(march.rows.size(), 3u);
    EXPECT_EQ(march.dinc, 125);
    EXPECT_EQ(march.dexp, 100);
    EXPECT_EQ(march.month, Date(2026, 3, 1)) << "the month given, in the working date's year";

    // Income is 100 + 25 - 10 and expense 100 + 40, with the line of 2025 left out. Getstop adds
    // the closing lines, which gives 115 + 3 and 140 + 7.
    const OperationsStatement year = operations(Operations::Stopy, journal, 3, ddate);
    EXPECT_EQ(year.dinc, 115) << "after the working date too; the debit to 810 lowers income";
    EXPECT_EQ(year.dexp, 140);
    const OperationsStatement withClosing = operations(Operations::Getstop, journal, 3, ddate);
    EXPECT_EQ(withClosing.dinc, 118);
    EXPECT_EQ(withClosing.dexp, 147);

    // Every March, accounts compared as text: 8100 lies between "800" and "899", 8999 does not. A credit-only income
    // line counts its credit; the row of 510/810 is taken for its credit, so its debit counts in no total.
    const OperationsStatement every = operations(Operations::Newstop, journal, 3, ddate);
    EXPECT_EQ(every.dinc, 100 + 1000 + 25);
    EXPECT_EQ(every.dexp, 7);
    // Month 13 yields no rows and a default date.
    EXPECT_TRUE(operations(Operations::Stop, journal, 13, ddate).rows.empty());
    EXPECT_EQ(operations(Operations::Stop, journal, 13, ddate).month, Date());
}

// The edge cases of the class income statement, worked by hand: 101 debit / 8000 credit 500; 5100 debit / 5200
// credit 50; 5100 debit / 8000 credit 100; a line on 5999. Before the period: 8000 credit 200.
TEST(ClassStatements, TheIncomeStatementsPeriodRowsAndTotals)
{
    const std::vector<Gl> chart{account("101", 0, "1000"),  account("8000", 0, "8000"), account("5100", 0, "5100"),
                                account("5200", 0, "5200"), account("5999", 0, "5000"), account("8100", 0, "8100"),
                                account("750", 0, "8100"),  account("5300", 0, "")};
    const std::vector<Gj> journal{lineOf({2026, 2, 15}, "101", "8000", 200), lineOf({2026, 3, 2}, "101", "8000", 500),
                                  lineOf({2026, 3, 3}, "5100", "5200", 50),  lineOf({2026, 3, 4}, "5100", "8000", 100),
                                  lineOf({2026, 3, 5}, "5999", "", 9),       lineOf({2026, 3, 6}, "101", "750", 30),
                                  lineOf({2026, 3, 7}, "5300", "101", 20),   lineOf({2026, 3, 8}, "101", "8100", 5)};
    const DateRange march{{2026, 3, 1}, {2026, 3, 31}};
    // Income is 600 on 8000, 30 on 750 and 5 on 8100; costs are debits less credits, 150 - 50 +
    // 20. The 9 on 5999 is in neither. The 200 from before the period goes to previnc and into
    // grannet: 635 - 120 + 200 = 715.
    const ClassStatement two = classIncome(ClassForm::TwoSections, chart, journal, march);
    EXPECT_EQ(two.currinc, 635);
    EXPECT_EQ(two.currexp, 120);
    EXPECT_EQ(two.previnc, 200);
    EXPECT_EQ(two.grannet, 715);
    EXPECT_EQ(two.repordate, "March  1, 2026 TO March 31, 2026");
    // Keyed by position, with the row's text or, where that is blank, its account number. Adding
    // field2 and field3 keeps the check independent of which of the two columns holds the amount.
    std::map<std::int64_t, std::pair<std::string, Decimal>> at;
    for (const ClassRow& row : two.rows)
        at[row.newseq] = {isBlank(row.leftfield) ? row.glno : row.leftfield, row.field2 + row.field3};
    // Revenue by name: 750, 8000, 8100; costs: 5100, 5200, 5300
    EXPECT_EQ(at.at(1000).first, "REVENUE");
    EXPECT_EQ(at.at(1011), Entry("750", 30));
    EXPECT_EQ(at.at(1012), Entry("8000", 600));
    EXPECT_EQ(at.at(1013), Entry("8100", 5));
    EXPECT_EQ(at.at(1014), Entry("    TOTAL REVENUE", 635));
    EXPECT_EQ(at.at(5011), Entry("5100", 150));
    EXPECT_EQ(at.at(5012), Entry("5200", -50));
    EXPECT_EQ(at.at(5013), Entry("5300", 20));
    EXPECT_EQ(at.at(5014), Entry("    TOTAL COSTS and EXPENSES", 120));
    EXPECT_EQ(at.at(5023), Entry("NET INCOME", 515));

    // The classic form: 750 of class 8100 in no section; 8100 a non-operating item with its sign reversed; 5300
    // without a class in no section and in no total
    const ClassStatement classic = classIncome(ClassForm::Classic, chart, journal, march);
    EXPECT_EQ(classic.inc1, 600);
    EXPECT_EQ(classic.curr1, 0);
    EXPECT_EQ(classic.curr2, 150);
    EXPECT_EQ(classic.curr3, -50);
    EXPECT_EQ(classic.nonop, -5);
    const auto net = std::ranges::find_if(classic.rows, [](const ClassRow& r) { return r.leftfield == "NET INCOME"; });
    // The 100 is curr2 and curr3 together, 150 - 50. The resulting 505 differs from the 515 above
    // by the 30 of income on 750 and the 20 of cost on 5300, which this form leaves out.
    EXPECT_EQ(net->field3, Decimal(600) - 100 + 5) << "sales less operating expenses, plus the interest";
    // A row without a section stays in the result at position 0, so it is looked up by account
    // number.
    const auto unplaced = std::ranges::find_if(classic.rows, [](const ClassRow& r) { return r.glno == "5300"; });
    EXPECT_EQ(unplaced->newseq, 0);
}

// The balance sheet's edge cases, worked by hand
TEST(ClassStatements, TheBalanceSheetNetsPairsAndPlacesSections)
{
    const std::vector<Gl> chart{
        account("101", 0, "1000"),     account("120", 0, "1000"),     account("1020", 0, "1000"),
        account("150", 10000, "1100"), account("1050", 4000, "1100"), account("3100", 0, "3000"),
        account("3200", 700, "3000"),  account("400", 50000, "4000"), account("900", 5000, "4000"),
        account("4100", 0, "4000"),    account("510", 90, "5100"),    account("1070", 30, "1100")};
    const ClassStatement sheet = classBalanceSheet(chart, {2026, 3, 5});
    EXPECT_EQ(sheet.repordate, "March  5, 2026");
    EXPECT_EQ(sheet.reporttitle, "BALANCE SHEET");
    // The pointers refer into sheet.rows, which is const and outlives the map. If rows share a
    // position the last one wins, so position 0 is no usable key.
    std::map<std::int64_t, const ClassRow*> at;
    for (const ClassRow& row : sheet.rows)
        at[row.newseq] = &row;
    EXPECT_EQ(at.at(4)->cenfield, "ASSETS");
    EXPECT_EQ(at.at(1001)->glno, "101") << "an asset at 0 without its pair stays";
    EXPECT_EQ(at.at(1002)->leftfield, "    TOTAL CURRENT ASSETS") << "120 and 1020 both at 0 are gone";
    EXPECT_EQ(at.at(1101)->glno, "150");
    EXPECT_EQ(at.at(1101)->field1, 10000);
    EXPECT_EQ(at.at(1102)->leftfield, "LESS: ACCUMULATED DEPRECIATION");
    EXPECT_EQ(at.at(1102)->field1, 4000);
    EXPECT_EQ(at.at(1102)->field2, 6000);
    EXPECT_EQ(at.at(1103)->field3, 6000);
    EXPECT_EQ(sheet.totass, 6000);
    EXPECT_EQ(at.at(3001)->glno, "3200") << "a liability at 0 is removed";
    EXPECT_EQ(sheet.totlia, 700);
    EXPECT_EQ(at.at(9001)->glno, "400");
    EXPECT_EQ(at.at(9001)->field1, 50000);
    EXPECT_EQ(at.at(9002)->leftfield, "LESS: DRAWING OR OUTSTANDING");
    // Account 900 is deducted from 400 as 1050 is from 150: 50000 - 5000.
    EXPECT_EQ(at.at(9002)->field2, 45000);
    EXPECT_EQ(at.at(9003)->glno, "4100") << "an equity account at 0 without a drawing account stays";
    EXPECT_TRUE(at.at(9003)->sinline3);
    EXPECT_EQ(sheet.thetotal, 45000);
    // Liabilities of 700 plus equity of 45000. Assets come to 6000 in this chart, so the test
    // covers netting and placement, not the agreement of the two sides.
    EXPECT_EQ(at.at(9999)->field3, 45700);
    // 1070's asset 170 is on no sheet: position 0
    const auto unplaced = std::ranges::find_if(sheet.rows, [](const ClassRow& r) { return r.glno == "1070"; });
    EXPECT_EQ(unplaced->newseq, 0);
    EXPECT_FALSE(std::ranges::any_of(sheet.rows, [](const ClassRow& r) { return r.glno == "510"; }));
}

class StandaloneTest : public LedgerTest {};

TEST_F(StandaloneTest, TheProgramsRunByNamePrintTheirLayouts)
{
    workedMonth();
    Progress silent;
    // The programs below read what this call produces, so it has to follow the register rows and
    // come before the first screen is opened.
    createData(db, february, true, silent);
    station.workingDate = february.cutoff;

    open(screens::getinc);
    ui.type("Date", "02/28/2026");
    ui.close();
    ui.click("Screen");
    const PrintCapture::Printout& income = printed.of("income");
    // The total covers both months: the January invoice of 500, the February one of 1015 and 10 of
    // interest.
    EXPECT_EQ(income.line("Total income"), "Total income 1,525.00");
    EXPECT_EQ(station.ledger.trev, Decimal(1525));

    // The 2 is the month, so no Month screen comes up first. January's 500 drops out and 1015 + 10
    // remains.
    open(screens::stop, 2);
    ui.click("Screen");
    EXPECT_THAT(printed.of("stoper").text, HasSubstr("February 2026"));
    EXPECT_EQ(station.ledger.dinc, Decimal(1025));

    open(screens::stopy); // without a month it asks for one
    EXPECT_EQ(ui.title(), "Month");
    ui.click("FEB");
    ui.click("Screen");
    EXPECT_THAT(printed.of("stopery").text, HasSubstr("The year 2026"));

    open(screens::classinc);
    ui.type("Start Date", "02/01/2026");
    ui.type("End Date", "02/28/2026");
    ui.click("OK");
    ui.click("Screen");
    const PrintCapture::Printout& statement = printed.of("classinc");
    EXPECT_THAT(statement.text, HasSubstr("INCOME STATEMENT"));
    EXPECT_EQ(statement.line("TOTAL REVENUE"), "TOTAL REVENUE 1,025.00") << statement.text;
    EXPECT_TRUE(station.ledger.incomeWorkedOut);

    open(screens::classbal);
    ui.click("Screen");
    // The balance sheet prints under the same name as the income statement, so its title is what
    // shows that the new printout has arrived.
    EXPECT_THAT(printed.of("classinc").text, HasSubstr("BALANCE SHEET"));
    EXPECT_THAT(printed.of("classinc").text, HasSubstr("TOTAL LIABILITIES AND STOCKHOLDERS' EQUITY"));

    open(screens::getbal);
    ui.click("Screen");
    EXPECT_THAT(printed.of("balance").text, HasSubstr("ACCOUNTS RECEIVABLE"));

    open(screens::getmon);
    EXPECT_EQ(ui.title(), "Month");
    ui.click("MAR");
    EXPECT_EQ(station.ledger.mymon, 3);

    // Has to stay last: it closes the accounts in the database itself, so a program opened after
    // it would find 510 at 0.
    open(screens::getequ);
    ui.click("Screen");
    EXPECT_EQ(db.find(gl, &Gl::glno, "510")->balance, 0);
    EXPECT_THAT(printed.of("ownequi").text, HasSubstr("Owner's equity"));
}

} // namespace
} // namespace talvs::ledger
