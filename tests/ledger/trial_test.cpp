#include "ledger/forms/programs.h"
#include "ledger/ledger_test.h"
#include "ledger/tables.h"
#include "ledger/trial.h"

namespace talvs::ledger {
namespace {

using testing::HasSubstr;

/// A small worked February: an invoice in January on its own income account, and in February an invoice, a finance
/// charge already folded in, two payments (one deposited, one still a cash receipt), a bad debt and a discount, a
/// payroll, a rent bill and its check, an owner's withdrawal and investment, interest and a bank charge.
class TrialTest : public LedgerTest {
protected:
    TrialTest()
    {
        add(gl, {.glno = "3200", .name = "RENT PAYABLE", .gltype = "LIABILITIES", .classtype = "3000", .seq = "20"});
    }

    void receivableOn(const char* code, Date date, std::int64_t invoice, Decimal amount,
                      const Adjust<Artrans>& adjust = {})
    {
        receivable(code, date, invoice, amount, [&](Artrans& r) {
            r.batchdate = date;
            if (adjust)
                adjust(r);
        });
    }

    void smallMonth()
    {
        receivableOn("500", {2026, 1, 10}, 1000, 500,
                     [](Artrans& r) { r.lednum = "810", r.ledname = "TRAINING INCOME"; });
        stored({2026, 1, 20}, {"5300", "OFFICE SUPPLIES"}, {"100", "OPERATING CASH"}, 40, "PAPER");
        receivableOn("500", {2026, 2, 2}, 1001, 1015);
        receivableOn("499", {2026, 2, 5}, 1001, 15, [](Artrans& r) { r.am_updated = true; });
        receivableOn("100", {2026, 2, 10}, 1000, 500);
        bank("599", {2026, 2, 12}, "DEPOSIT", "DEPOSIT", 500, "110", "UNDEPOSITED RECEIPTS");
        receivableOn("100", {2026, 2, 25}, 1001, 200);
        add(cashrecp,
            {{.number = "C1", .invoicenbr = 1001, .transcode = "100", .transdate = {2026, 2, 25}, .amount = 200}});
        receivableOn("200", {2026, 2, 20}, 1001, 50);
        receivableOn("250", {2026, 2, 20}, 1001, 15);
        bank("199", {2026, 2, 6}, "PAYROLL", "PAYROLL", 600, "510", "TEMPORARY PAY");
        payable("500", {2026, 2, 3}, 77, 800);
        payable("100", {2026, 2, 15}, 77, 800);
        db.from(aptrans).where(&Aptrans::transcode, "100").update({{&Aptrans::bank_acct, "1"}});
        bank("", {2026, 2, 15}, "1001", "CITY PROPERTIES", 800, "3999", "ACCOUNTS PAYABLE");
        bank("198", {2026, 2, 26}, "1002", "J OWNER", 300, "900", "OWNER DRAWING");
        bank("650", {2026, 2, 27}, "DEP1", "J OWNER", 1000, "4100", "PAID IN CAPITAL");
        bank("210", {2026, 2, 28}, "INT", "FIRST BANK", 10, "8100", "INTEREST REVENUE");
        bank("310", {2026, 2, 28}, "SC", "FIRST BANK", 5, "5100", "BANK CHARGES");
    }

    std::map<std::string, Decimal> nonZero() const
    {
        std::map<std::string, Decimal> all = balances();
        std::erase_if(all, [](const auto& each) { return each.second == 0; });
        return all;
    }

    void answerDate(Date date)
    {
        EXPECT_EQ(ui.title(), "Choose A Date");
        ui.type("Date", date.text());
        ui.close();
    }
};

// Worked by hand: every register row of the month gives one two-sided line (the bank row of the AP check, code 0,
// gives none; the payable's own payment does). 100: debits 500 + 10 + 1,000, credits 800 + 600 + 5 + 300 + 40 = -235.
// 120: 1,015 + 500 less 500 + 200 + 50 + 15 = 750. The rent payable 3200 (the payee's 5200 less 2000) nets to 0.
// Drawing is debit-normal here. Debits 200 + 750 + 50 + 15 + 600 + 5 + 800 + 40 + 300 = 2,760 = credits
// 1,015 + 500 + 10 + 1,000 + 235.
TEST_F(TrialTest, GettbalRebuildsTheMonthAndPrintsItsTrialBalance)
{
    smallMonth();
    station.workingDate = {2026, 2, 28};
    open(screens::gettbal);
    EXPECT_EQ(ui.message().title, "Create General Journal");
    EXPECT_EQ(ui.answer("OK"), "Do you want to recreate the General Journal");
    answerDate({2026, 2, 28});
    ui.click("Screen");

    const std::map<std::string, Decimal> expected{
        {"100", -235}, {"110", 200}, {"120", 750},  {"800", 1015}, {"810", 500}, {"530", 50},  {"540", 15},
        {"510", 600},  {"5100", 5},  {"5200", 800}, {"5300", 40},  {"8100", 10}, {"900", 300}, {"4100", 1000}};
    EXPECT_EQ(nonZero(), expected);
    EXPECT_EQ(db.from(gj).count(), 14);
    EXPECT_EQ(db.from(gj).where(&Gj::cacct, "3200").sum(&Gj::camount), 800);
    EXPECT_EQ(db.from(gj).where(&Gj::dacct, "3200").sum(&Gj::damount), 800);

    const PrintCapture::Printout& page = printed.of("tbalanc");
    EXPECT_THAT(page.text, HasSubstr("As of February 28, 2026"));
    EXPECT_EQ(page.line("Totals"), "Totals 2,760.00 2,760.00");
    EXPECT_EQ(page.line("OPERATING CASH"), "ASSET 100 OPERATING CASH 235.00");
    EXPECT_EQ(page.line("OWNER DRAWING"), "DRAWING 900 OWNER DRAWING 300.00");

    // As of January only the January lines count
    open(screens::gettbal);
    ui.answer("Cancel");
    answerDate({2026, 1, 31});
    ui.click("Screen");
    EXPECT_EQ(printed.of("tbalanc").line("Totals"), "Totals 540.00 540.00");
    EXPECT_EQ(db.from(gj).count(), 14) << "Cancel leaves the journal";
}

// Create Data closes its journal with the retained and current earnings on 498 and 499, which restate the income
// and expense lines it also holds. A trial balance over that journal counts each earning once: on its income or
// expense account, with 498 and 499 carrying none of it. January earns 500 - 40 = 460 before February's start;
// February earns 1,025 less 1,483, a loss of 458. The owner's withdrawal debits 300 to the drawing account 900 and
// credits it to 400 and to the bank; the closing line counts the drawing with the equity, so the journal balances.
// The debit balances: 200 + 750 + 12 on the assets, 613 + 5 + 800 + 50 + 40 + 15 on the expenses and 300 on the
// drawing; the credit balances: 1,000 on 4100, 1,015 + 500 + 10 of income and the bank's 235 and the advances' 25.
TEST_F(TrialTest, GettbalOverTheJournalOfCreateDataCountsTheEarningsOnce)
{
    workedMonth(); // with the owner's withdrawal of 300 on the drawing account 900
    Progress silent;
    const std::vector<Gj> live = createData(db, february, true, silent);
    const auto closing = [&](const char* account) { return db.from(gj).where(&Gj::cacct, account).sum(&Gj::camount); };
    ASSERT_EQ(closing("498"), 460);
    ASSERT_EQ(closing("499"), -458);

    station.workingDate = {2026, 2, 28};
    open(screens::gettbal);
    ui.answer("Cancel");
    answerDate({2026, 2, 28});
    ui.click("Screen");
    const std::map<std::string, Decimal> all = balances();
    EXPECT_EQ(all.at("498"), 0);
    EXPECT_EQ(all.at("499"), 0);
    EXPECT_EQ(all.at("800"), 1015);
    EXPECT_EQ(all.at("5300"), 40);
    const std::string totals = printed.of("tbalanc").line("Totals");
    EXPECT_EQ(totals, "Totals 2,785.00 2,785.00");
    EXPECT_EQ(db.from(gj).count(), static_cast<std::int64_t>(live.size())) << "Cancel leaves the journal";
}

// Worked by hand, over January and February: the AR line is 1,515 less 65 less 700 = 750; the bank line -195 (with
// the stored entry's 40 the bank ends at -235); no AP line, as the one bill is paid. Income 1,015 + 500 + 10 = 1,525
// against expense 40 + 50 + 15 + 5 + 600 + 800 = 1,510: a profit line of 15.00 on 5999. Assets 750 - 235 + 200 = 715
// and no liabilities or equity: owners' equity 715.00.
TEST_F(TrialTest, GettglClosesTheJournalWithProfitAndOwnersEquity)
{
    smallMonth();
    open(screens::gettgl);
    EXPECT_EQ(ui.title(), "Please enter the End Date:");
    ui.type("Date", "02/28/2026");
    ui.close();
    EXPECT_EQ(ui.answer("OK"), "Do you want to recreate the General Journal");
    EXPECT_EQ(ui.title(), "Choose A Date Range");
    ui.type("Start Date", "01/01/2026");
    ui.type("End Date", "02/28/2026");
    ui.click("OK");
    ui.click("Screen");

    const Gj profit = db.from(gj).where(&Gj::dacct, "5999").all().at(0);
    EXPECT_EQ(profit.damount, 15);
    EXPECT_EQ(profit.dtext, "PROFIT FROM BUSINESS");
    const Gj owners = db.from(gj).where(&Gj::cacct, "400").all().at(0);
    EXPECT_EQ(owners.camount, 715);
    EXPECT_EQ(db.from(gj).where(&Gj::dacct, "120").sum(&Gj::damount), 750);
    EXPECT_EQ(db.from(gj).where(&Gj::dacct, "100").sum(&Gj::damount), -195);
    EXPECT_EQ(station.ledger.m_oldcut, Date(2026, 2, 28));
    EXPECT_EQ(station.workingDate, Date(2026, 2, 28));

    const std::map<std::string, Decimal> expected{
        {"100", -235}, {"110", 200}, {"120", 750},  {"800", 1015}, {"810", 500}, {"530", 50},  {"540", 15},
        {"510", 600},  {"5100", 5},  {"5200", 800}, {"5300", 40},  {"8100", 10}, {"400", 715}, {"5999", 15}};
    EXPECT_EQ(nonZero(), expected);
    EXPECT_EQ(db.find(gl, &Gl::glno, "5999")->name, "PROFIT 01/01/2026 to 02/28/2026");
    EXPECT_FALSE(db.find(gl, &Gl::glno, "8999")) << "removed, and no loss to put back";
    EXPECT_EQ(printed.of("tbalanc").line("Totals"), "Totals 2,475.00 2,475.00");

    // February alone: income 1,025 against expense 1,470, a loss of 445. The journal holds no loss line to restate;
    // the January accounts 810 and 5300 fall to 0.
    Progress silent;
    trial::runGettgl(db, {2026, 2, 28}, false, {{2026, 2, 1}, {2026, 2, 28}}, silent);
    const std::map<std::string, Decimal> all = balances();
    EXPECT_EQ(all.at("8999"), 445);
    EXPECT_FALSE(all.contains("5999"));
    EXPECT_EQ(all.at("810"), 0);
    EXPECT_EQ(all.at("5300"), 0);
    EXPECT_EQ(all.at("800"), 1015);
    EXPECT_EQ(db.from(gj).where(&Gj::dacct, "5999").sum(&Gj::damount), 15);
}

// The profit adjustment totals the lines before its period as well, and the owner's equity program run after it
// closes the sum of both without asking for a period of its own. Worked by hand, for February: before it, January's
// invoice of 500 on 810 against the supplies of 40 on 5300, a net of 460; in it, income 1,015 + 10 = 1,025 against
// expense 50 + 15 + 600 + 5 + 800 = 1,470, a loss of 445. Together 1,525 against 1,510: 15.00. Account 400 holds the
// owners' equity line of 715.00 and receives the 15.00: 730.00. No drawing is on the trial balance's journal.
TEST_F(TrialTest, TheOwnersEquityAfterGettglClosesTheNetIncomeOfBothPeriods)
{
    smallMonth();
    open(screens::gettgl);
    ui.type("Date", "02/28/2026");
    ui.close();
    ui.answer("OK");
    EXPECT_EQ(ui.title(), "Choose A Date Range");
    ui.type("Start Date", "02/01/2026");
    ui.type("End Date", "02/28/2026");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_EQ(balances().at("8999"), 445) << "the period's loss";
    EXPECT_TRUE(station.ledger.incomeWorkedOut);
    EXPECT_EQ(station.ledger.myincome, 15);

    open(screens::getequ);
    EXPECT_NE(ui.title(), "Choose A Date Range");
    ui.click("Screen");
    EXPECT_EQ(balances().at("400"), 730);
    EXPECT_EQ(balances().at("8999"), 0);
    EXPECT_EQ(balances().at("800"), 0);
}

// The AR line takes the rows of clients on file by their batch date alone. Worked by hand to January 31: the
// invoice 1,000.00 less the payment of 100.00 dated December 30 and batched January 3, 900.00; the payment of 40.00
// dated January 5 but batched December 31 lies outside, and so does one batched after the end date.
TEST_F(TrialTest, TheReceivablesLineTakesItsRowsByBatchDate)
{
    receivableOn("500", {2026, 1, 10}, 1000, 1000);
    receivable("100", {2025, 12, 30}, 1000, 100, [](Artrans& r) { r.batchdate = {2026, 1, 3}; });
    receivable("100", {2026, 1, 5}, 1000, 40, [](Artrans& r) { r.batchdate = {2025, 12, 31}; });
    receivable("100", {2026, 1, 20}, 1000, 7, [](Artrans& r) { r.batchdate = {2026, 2, 1}; });
    const Gj line = trial::gjarbal(loadRegisters(db), start, {2026, 1, 31});
    EXPECT_EQ(line.dacct, "120");
    EXPECT_EQ(line.damount, 900);
}

// With nothing in the registers: the AR line and each checking account's line are written at 0.00, no AP line, and
// income equal to expense (both 0) gives a loss line of 0.00. A client not on file counts in the income lines only.
TEST_F(TrialTest, GjgetWritesItsClosingLinesAlsoAtZero)
{
    add(gl, {.glno = "4999", .name = "OTHER EQUITY", .gltype = "STOCKHOLDERS' EQUITY", .seq = "30"});
    add(cacct, {.number = "2", .name = "PAYROLL", .lednum = "110", .ledname = "UNDEPOSITED RECEIPTS"});
    receivableOn("500", {2026, 2, 2}, 1001, 100, [](Artrans& r) { r.number = "NOBODY"; });
    Progress silent;
    const std::vector<Gj> journal = trial::gjget(loadRegisters(db), {2026, 2, 28}, silent);
    std::vector<std::string> lines;
    for (const Gj& line : journal)
        lines.push_back(trimmedRight(line.dacct) + "/" + trimmedRight(line.cacct) + " " +
                        (line.damount + line.camount).grouped() + " " + trimmedRight(line.dtext + line.ctext));
    EXPECT_THAT(lines, ElementsAre("120/ 0.00 Accounts Receivable", "100/ 0.00 OPERATING CASH",
                                   "110/ 0.00 UNDEPOSITED RECEIPTS", "/800 100.00 Sent 1001 - ACME LTD",
                                   "5999/ 100.00 PROFIT FROM BUSINESS", "/400 0.00 Owners Equity"));

    db.from(artrans).remove();
    trial::runGettgl(db, {2026, 2, 28}, true, {start, {2026, 2, 28}}, silent);
    const Gj loss = db.from(gj).where(&Gj::cacct, "8999").all().at(0);
    EXPECT_EQ(loss.camount, 0);
    EXPECT_EQ(loss.ctext, "LOSS FROM BUSINESS");
    EXPECT_TRUE(db.find(gl, &Gl::glno, "4999")) << "the adjustment replaces only 5999 and 8999";
    EXPECT_FALSE(db.find(gl, &Gl::glno, "8999")) << "a period net of 0 puts back neither profit nor loss";
    EXPECT_FALSE(db.find(gl, &Gl::glno, "5999"));
}

TEST_F(TrialTest, GettglGivesIncomeExpenseAndBanksTheBalancesOfCreateData)
{
    workedMonth(); // with the owner's withdrawal of 300 on the drawing account 900
    Progress silent;
    trial::runGettgl(db, february.cutoff, true, {start, february.cutoff}, silent);
    const std::map<std::string, Decimal> trialBalances = balances();
    createData(db, february, true, silent);
    const std::map<std::string, Decimal> live = balances();
    int compared = 0;
    for (const auto& [account, balance] : live) {
        const bool incomeOrExpense = CodeRange{500, 899}.contains(account) || CodeRange{5000, 8998}.contains(account);
        if ((incomeOrExpense && account != "5999") || account == "100") {
            EXPECT_EQ(trialBalances.at(account), balance) << account;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 10);
}

TEST_F(TrialTest, AnotherWorkstationsRebuildRefusesAndLeavesTheJournal)
{
    smallMonth();
    Progress silent;
    trial::runGettbal(db, {2026, 2, 28}, true, {2026, 2, 28}, silent);
    const std::int64_t lines = db.from(gj).count();
    const Database other = db.asNewOwner();
    const Lock held = lockJournal(other);
    for (const bool full : {true, false}) {
        try {
            if (full)
                trial::runGettbal(db, {2026, 2, 28}, true, {2026, 2, 28}, silent);
            else
                trial::runGettgl(db, {2026, 2, 28}, true, {start, {2026, 2, 28}}, silent);
            ADD_FAILURE() << "not refused";
        } catch (const Refusal& refusal) {
            EXPECT_STREQ(refusal.what(), "Must have exclusive use to the GJ when recreating data");
        }
    }
    EXPECT_EQ(db.from(gj).count(), lines);
}

// A journal line that another workstation holds refuses both rebuilds with the journal's message, and the journal,
// the chart and the assets stay as they were.
TEST_F(TrialTest, AHeldJournalLineRefusesBothRebuildsAndChangesNothing)
{
    smallMonth();
    Progress silent;
    trial::runGettbal(db, {2026, 2, 28}, true, {2026, 2, 28}, silent);
    const std::string before = dump(db);
    const Database other = db.connect();
    const Lock held = other.lockRow(gj, db.from(gj).orderBy({rowId()}).first()->rowId);

    open(screens::gettgl);
    ui.type("Date", "02/28/2026");
    ui.close();
    EXPECT_EQ(ui.answer("OK"), "Do you want to recreate the General Journal");
    ui.type("Start Date", "01/01/2026");
    ui.type("End Date", "02/28/2026");
    ui.click("OK");
    EXPECT_EQ(ui.message().title, "error");
    EXPECT_EQ(ui.answer("OK"), "Must have exclusive use to the GJ when recreating data");
    EXPECT_EQ(dump(db), before);

    station.workingDate = {2026, 2, 28};
    open(screens::gettbal);
    EXPECT_EQ(ui.answer("OK"), "Do you want to recreate the General Journal");
    answerDate({2026, 2, 28});
    EXPECT_EQ(ui.message().title, "error");
    EXPECT_EQ(ui.answer("OK"), "Must have exclusive use to the GJ when recreating data");
    EXPECT_EQ(dump(db), before);
    EXPECT_THAT(printed.layouts(), testing::IsEmpty()) << "no trial balance is printed";
}

TEST_F(TrialTest, APayeeWithoutAnExpenseLedgerOwesAccountsPayable)
{
    add(apcustmr, {.number = "V2", .name = "NO LEDGER"});
    add(apcustmr, {.number = "V3", .name = "CAR DEALER", .lednum = "7500", .ledname = "VEHICLES"});
    add(apcustmr, {.number = "V4", .name = "OFFICE STORE", .lednum = "530", .ledname = "SUPPLIES"});
    add(apcustmr, {.number = "V5",
                   .name = "LANDLORD",
                   .lednum = "5200",
                   .ledname = "RENT",
                   .llednum = "3999",
                   .lledname = "ACCOUNTS PAYABLE"});
    for (const char* payee : {"V1", "V2", "V3", "V4", "V5"})
        add(aptrans, {.number = payee, .transdate = {2026, 2, 3}, .transcode = "500", .amount = 10, .lednum = "5300"});
    Progress silent;
    const trial::FullRebuild rebuilt = trial::rebuildJournal(loadRegisters(db), {}, {2026, 2, 28}, silent);
    std::vector<std::string> liabilities;
    for (const Gj& line : rebuilt.journal)
        liabilities.push_back(line.cacct);
    // The payee's own liability account wins over the one its expense ledger implies.
    EXPECT_THAT(liabilities, ElementsAre("3200", "3999", "3999", "330", "3999"));
}

// A payee whose expense is 5200 and whose payables the chart keeps on 3999, not on 3200 (removed here): the unpaid
// bill of 800 still credits a liability of the chart, and the trial balance balances at 800 on either side.
TEST_F(TrialTest, AnUnpaidBillOnThePayeesOwnLiabilityAccountKeepsTheTrialBalanceEven)
{
    db.from(gl).where(&Gl::glno, "3200").remove();
    db.from(apcustmr).update({{&Apcustmr::llednum, "3999"}, {&Apcustmr::lledname, "ACCOUNTS PAYABLE"}});
    payable("500", {2026, 2, 3}, 77, 800);
    station.workingDate = {2026, 2, 28};
    open(screens::gettbal);
    ui.answer("OK");
    answerDate({2026, 2, 28});
    ui.click("Screen");
    EXPECT_EQ(nonZero(), (std::map<std::string, Decimal>{{"3999", 800}, {"5200", 800}}));
    EXPECT_EQ(printed.of("tbalanc").line("Totals"), "Totals 800.00 800.00");
}

TEST_F(TrialTest, GlrecrePostsEachLineOnceFromZero)
{
    add(gl, {.glno = "5300", .name = "SECOND ROW", .begbal = 99}); // a second row of one number gets nothing
    add(gl, {.glno = "7500", .name = "VEHICLES"});
    changeCompany([](Prclient& c) { c.glstart = start; });
    db.from(gl).where(&Gl::glno, "100").update({{&Gl::begbal, 1000}});
    add(gj, Gj{{.date = {2026, 2, 1}, .dacct = "5300", .damount = 40, .cacct = "100", .camount = 40}});
    add(gj, Gj{{.date = {2026, 2, 2}, .dacct = "7500", .damount = 300, .cacct = "900", .camount = 300}});
    add(gj, Gj{{.date = {2026, 2, 3}, .dacct = "100", .damount = 70, .cacct = "100", .camount = 70}});
    add(gj, Gj{{.date = {2026, 3, 1}, .dacct = "5300", .damount = 5}});
    open(screens::glmonth, Date(2026, 2, 28));
    const std::map<std::string, Decimal> expected{{"100", -40}, {"7500", 300}, {"900", -300}};
    EXPECT_EQ(nonZero(), expected) << "the opening balance unused, the asset 7500 debit-normal";
    std::vector<Decimal> rows5300;
    db.from(gl).where(&Gl::glno, "5300").orderBy({rowId()}).each([&](const Gl& a) { rows5300.push_back(a.balance); });
    EXPECT_THAT(rows5300, ElementsAre(40, 0));
    EXPECT_EQ(db.from(gj).where(&Gj::updated, true).count(), 3);

    // Run by name without a date, it asks for one
    open(screens::glrecre);
    answerDate({2026, 3, 31});
    EXPECT_EQ(db.from(gj).where(&Gj::updated, true).count(), 4);
}

} // namespace
} // namespace talvs::ledger
