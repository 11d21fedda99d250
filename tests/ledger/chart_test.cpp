/*
 * Drives the chart-of-accounts screen through scripted clicks and keys, and checks what reaches
 * the tables, the message boxes and the captured printouts. ChartTest takes its database, screen
 * driver and print capture from LedgerTest and adds only the opening of the screen and the move to
 * an account. A typical test acts on the screen and then reads the account back from the database,
 * so a screen that merely looks right does not pass. The T-account tests call workedMonth and
 * createData first, because their figures come from the journal made there. Rules that need no
 * screen, such as getmseq2 and tAccount, are called directly.
 */
#include "ledger/chart.h"
#include "ledger/ledger_test.h"
#include "ledger/tables.h"

namespace talvs::ledger {
namespace {

using testing::HasSubstr;

class ChartTest : public LedgerTest {
protected:
    // The assertion sits in a void helper, so a wrong title ends only this function and the
    // calling test still goes on.
    void openChart()
    {
        open(screens::editgl);
        ASSERT_EQ(ui.title(), "Edit GL Accounts");
    }
    /// Makes the account current by its number.
    void goTo(const char* number) { ui.grid().click(ui.grid().rowOf(number), "No"); }
};

TEST_F(ChartTest, AnAccountThatAnythingNamesCannotBeDeleted)
{
    // Each entry names the given account in one place only, so a place that accountInUse overlooks
    // fails under its own label.
    const struct {
        const char* what;
        std::function<void(const char*)> name;
    } users[] = {
        {"bank row", [&](const char* a) { add(apsnpsht, {.transcode = "500", .lednum = a}); }},
        {"payable", [&](const char* a) { add(aptrans, {.number = "V1", .lednum = a}); }},
        {"payee", [&](const char* a) { add(apcustmr, {.number = "V2", .lednum = a}); }},
        {"payee's liability", [&](const char* a) { add(apcustmr, {.number = "V3", .llednum = a}); }},
        {"checking account", [&](const char* a) { add(cacct, {.number = "2", .lednum = a}); }},
        {"stored debit",
         [&](const char* a) {
             stored(today, {a, ""}, {}, 1, "");
         }},
        {"stored credit",
         [&](const char* a) {
             stored(today, {}, {a, ""}, 1, "");
         }},
        {"receivable", [&](const char* a) { receivable("500", today, 1, 1, [&](Artrans& r) { r.lednum = a; }); }},
        {"client", [&](const char* a) { addClient("C9", "NEW", [&](Arcustmr& c) { c.lednum = a; }); }},
        {"fixed asset", [&](const char* a) { add(asset, {.number = "12345678", .lednum = a}); }},
        {"staff pay", [&](const char* a) { changeCompany([&](Prclient& c) { c.slednum = a; }); }},
        {"employer FICA", [&](const char* a) { changeCompany([&](Prclient& c) { c.popled = a; }); }},
        {"cash receipts", [&](const char* a) { changeCompany([&](Prclient& c) { c.cashno = a; }); }},
    };
    int n = 0;
    for (const auto& [what, name] : users) {
        // The thirteen cases take 7101 to 7113, a new number each. With a shared number, the row
        // of an earlier case would answer for a later one.
        const std::string account = std::to_string(7100 + ++n);
        add(gl, {.glno = account});
        // Asked before the row is written as well, since a check that always says yes would
        // otherwise pass.
        EXPECT_FALSE(accountInUse(db, account)) << what;
        name(account.c_str());
        EXPECT_TRUE(accountInUse(db, account)) << what;
    }
    // The journal is made afresh, so it does not count
    add(gl, {.glno = "7199"});
    add(gj, Gj{{.date = today, .dacct = "7199", .damount = 1}});
    EXPECT_FALSE(accountInUse(db, "7199"));
}

TEST_F(ChartTest, NumbersAndClassesGoByTheRange)
{
    const std::vector<Gl> chart = {{.glno = "7000"}, {.glno = "7002"}, {.glno = "150"}};
    // 7000 is taken and 7001 is not, so 7001 comes back even though 7002 exists; 150 lies outside
    // the range and plays no part. An empty chart gives the lower bound itself, and a range taken
    // from end to end gives no value.
    EXPECT_EQ(getmseq2(chart, 7000, 7999), "7001");
    EXPECT_EQ(getmseq2({}, 7000, 7999), "7000");
    EXPECT_EQ(getmseq2({{.glno = "9000"}, {.glno = "9001"}}, 9000, 9001), std::nullopt);

    EXPECT_EQ(classChoices("250"), (std::vector<std::pair<std::string, std::string>>{{"", ""}}));
    EXPECT_EQ(classChoices("750").size(), 1u);
    EXPECT_EQ(classChoices("1050").front().second, "ACCUMULATED DEPRECIATION");
    EXPECT_EQ(classChoices("6000").front().second, "SELLING DEPRECIATION");
    EXPECT_EQ(classChoices("9000").front().second, "DRAWING");
}

TEST_F(ChartTest, AddGivesTheFirstFreeNumberOfTheType)
{
    openChart();
    // The group shown does not decide the type: the screen is on EXPENSES, yet picking ASSET below
    // gives an asset numbered 7000.
    ui.click("EXPENSES");
    ui.click("Add");
    EXPECT_EQ(ui.message().title, "Add a New Account");
    EXPECT_EQ(ui.answer("OK"), "Do you want to add a new account?");
    EXPECT_EQ(ui.title(), "Select Account Type");
    ui.grid().click(ui.grid().rowOf("ASSET")); // a click chooses and closes
    const std::optional<Gl> added = db.find(gl, &Gl::glno, "7000");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->gltype, "ASSET");
    EXPECT_EQ(added->seq, "10");
    EXPECT_EQ(ui.focused(), "NAME");
    // Leaving the box with Tab stores the name, in capitals although it was typed in small
    // letters.
    ui.keys("petty cash{Tab}");
    EXPECT_EQ(db.find(gl, &Gl::glno, "7000")->name, "PETTY CASH");

    // A full range adds nothing
    for (int number = 9000; number <= 9999; ++number)
        add(gl, {.glno = std::to_string(number)});
    // The loop has taken all thousand numbers from 9000 to 9999, so choosing DRAWING ends in a
    // message instead of a new account.
    ui.click("Add");
    ui.answer("OK");
    ui.pick("DRAWING");
    EXPECT_EQ(ui.answer("OK"), "There is no free number left for this type of account.");

    // Enter chooses as well; closing without a choice adds nothing, though the first row is highlighted.
    const auto newest = [&] { return db.from(gl).orderBy({rowId()}).all().back(); };
    ui.click("Add");
    ui.answer("OK");
    ui.keys("{Down}{Enter}");
    const Gl liability = newest();
    EXPECT_EQ(liability.gltype, "LIABILITIES");
    ui.click("Add");
    ui.answer("OK");
    ui.close();
    // The row ids are compared and not the types, since a second LIABILITIES account would look
    // the same by type.
    EXPECT_EQ(newest().rowId, liability.rowId);
}

TEST_F(ChartTest, DeleteRefusesAnAccountInUseAndAsksForAnyOther)
{
    // This link from the company record is what makes 5300 undeletable; 5100 below has none and is
    // deleted after the question.
    changeCompany([](Prclient& c) { c.punled = "5300"; });
    openChart();
    goTo("5300");
    ui.click("Delete");
    EXPECT_EQ(ui.message().title, "Unable To Delete This Account");
    EXPECT_EQ(ui.answer("OK"), "This Account Has Activity");
    EXPECT_TRUE(db.find(gl, &Gl::glno, "5300"));

    goTo("5100");
    ui.click("Delete");
    EXPECT_EQ(ui.message().title, "Erase This Record");
    EXPECT_EQ(ui.answer("OK"), "Do you want to delete this record?");
    EXPECT_FALSE(db.find(gl, &Gl::glno, "5100"));

    add(gl, {.glno = "", .name = "NO NUMBER"});
    // The row went into the table behind the open screen, so the screen has to poll before its
    // grid can be searched for it.
    ui.poll();
    ui.grid().click(ui.grid().rowOf("NO NUMBER"), "Name");
    // No question is answered here: an account without a number is expected to be gone straight
    // after the click.
    ui.click("Delete");
    EXPECT_FALSE(db.find(gl, &Gl::name, "NO NUMBER"));
}

TEST_F(ChartTest, TheClassIsChosenFromThoseOfTheRangeOrTyped)
{
    openChart();
    goTo("100");
    // The choices follow the account number, three for 100 and one for 900 below. An entry shows
    // number and name, but only the number is stored.
    EXPECT_THAT(ui.entries("Class"),
                ElementsAre("1000  CURRENT ASSETS", "1100  PROPERTY AND EQUIPMENT", "1200  OTHER ASSETS"));
    ui.choose("Class", "1100  PROPERTY AND EQUIPMENT");
    ui.click("NAME"); // leaves the box
    EXPECT_EQ(db.find(gl, &Gl::glno, "100")->classtype, "1100");
    ui.type("Class", "1200");
    EXPECT_EQ(db.find(gl, &Gl::glno, "100")->classtype, "1200");
    goTo("900");
    EXPECT_THAT(ui.entries("Class"), ElementsAre("9000  DRAWING"));
}

TEST_F(ChartTest, TheGroupButtonsFilterAndTheRightClickTakesThoseWithoutAClass)
{
    // Neither added row has a gltype. 7500 carries 10, the sequence that ASSET accounts get, and
    // 750 carries none, so the ASSETS group shows the first and not the second.
    add(gl, {.glno = "7500", .name = "EQUIPMENT", .seq = "10"});
    add(gl, {.glno = "750", .name = "ODD"});
    openChart();
    ui.click("ASSETS");
    EXPECT_THAT(ui.grid().column("No"), ElementsAre("100", "110", "120", "140", "150", "7500"));
    ui.rightClick("ASSETS");
    EXPECT_THAT(ui.grid().column("No"), ElementsAre("7500"));
    ui.click("ALL");
    // The fixture's twenty accounts and the two added above, 750 included.
    EXPECT_EQ(ui.grid().count(), 22);
}

TEST_F(ChartTest, TheTAccountBringsTheEarlierLinesForward)
{
    workedMonth();
    Progress silent;
    createData(db, february, true, silent);
    // Written to the account after the journal is made, so the amount brought forward has to take
    // it from the chart and not from the journal lines.
    db.from(gl).where(&Gl::glno, "120").update({{&Gl::begbal, 100}});
    openChart();
    goTo("120");
    ui.click("T Acct");
    ui.click("Screen");
    ui.type("Start Date", "02/01/2026");
    ui.type("End Date", "02/28/2026");
    ui.click("OK");
    const PrintCapture::Printout& page = printed.of("tacct");
    EXPECT_THAT(page.text, HasSubstr("ASSET ----- ACCOUNTS RECEIVABLE"));
    // 100.00 at the start and January's invoice of 500.00
    EXPECT_EQ(page.line("BROUGHT"), "02/01/2026 BALANCE BROUGHT FORWARD 600.00");
    // Debits are the 600.00 brought forward and February's invoice of 1,015.00. Credits are 500 +
    // 200 for payments, 50 for the bad debt and 15 for the discount.
    EXPECT_EQ(page.line("Total"), "Total 1,615.00 765.00");
    ui.picture("editgl");

    // Unticking drops the whole 600.00, January's invoice included and not just the beginning
    // balance, so 1,615.00 becomes 1,015.00.
    ui.tick("Beg Bal", false);
    ui.click("T Acct");
    ui.click("Screen");
    EXPECT_EQ(ui.text("Start Date"), today.text()); // the range opens on today
    ui.type("Start Date", "02/01/2026");
    ui.type("End Date", "02/28/2026");
    ui.click("OK");
    EXPECT_EQ(printed.of("tacct").line("BROUGHT"), "");
    EXPECT_EQ(printed.of("tacct").line("Total"), "Total 1,015.00 765.00");
}

// The right-click prints the T-account of every account shown, in the grid's order, each from its beginning balance,
// 0.00 as well. Escape, pressed while the run is at an account, stops it after that account, and no other key does;
// either way the account that was current is current again.
TEST_F(ChartTest, TheTAccountsOfEveryAccountShownStopAtEscapeAfterTheAccountInHand)
{
    workedMonth();
    Progress silent;
    createData(db, february, true, silent);
    openChart();
    ui.click("ASSETS");
    goTo("110");
    const auto printAll = [&] {
        printed.clear();
        ui.rightClick("T Acct");
        ui.click("Screen");
        ui.type("Start Date", "01/01/2026");
        ui.type("End Date", "02/28/2026");
        ui.click("OK");
        Texts accounts;
        for (const PrintCapture::Printout& account : printed.all()) {
            EXPECT_THAT(account.line("BEGINING BALANCE"), HasSubstr("01/01/2026 BEGINING BALANCE"));
            const std::string heading = account.line("-----");
            // Cuts off whatever stands before the account type. If the heading is missing, find
            // returns npos and substr throws, which fails the test at that account.
            accounts.push_back(heading.substr(heading.find("ASSET -----")));
        }
        return accounts;
    };
    // Laying out an account's pages is the long part of the work, so Escape pressed meanwhile must stop the run.
    Texts captions;
    ui.atEachPhase([&](const std::string& caption) {
        captions.push_back(caption);
        // The key arrives while page 1 of the third account is being laid out. That account is
        // still printed, so three come back and no caption of a fourth appears.
        if (caption.starts_with("Account 3 of 5: 120 ACCOUNTS RECEIVABLE, page 1"))
            ui.keysAtWork("{Escape}");
    });
    EXPECT_THAT(printAll(), ElementsAre("ASSET ----- OPERATING CASH", "ASSET ----- UNDEPOSITED RECEIPTS",
                                        "ASSET ----- ACCOUNTS RECEIVABLE"));
    EXPECT_THAT(captions,
                testing::Contains("Account 3 of 5: 120 ACCOUNTS RECEIVABLE\nEscape stops after this account"));
    EXPECT_THAT(captions, testing::Not(testing::Contains(testing::StartsWith("Account 4"))));
    EXPECT_EQ(ui.text("LEDGER #"), "110");

    // Both runs write to this list, so captions left from the first could satisfy the checks on
    // the second.
    captions.clear();
    ui.atEachPhase([&](const std::string& caption) {
        captions.push_back(caption);
        if (caption.starts_with("Account 2 of 5"))
            ui.keysAtWork("x{Enter}"); // no other key stops it
    });
    EXPECT_THAT(printAll(),
                ElementsAre("ASSET ----- OPERATING CASH", "ASSET ----- UNDEPOSITED RECEIPTS",
                            "ASSET ----- ACCOUNTS RECEIVABLE", "ASSET ----- ADVANCED EIC", "ASSET ----- PAY ADVANCES"));
    for (const char* account : {"1 of 5: 100 OPERATING CASH", "2 of 5", "3 of 5", "4 of 5", "5 of 5"}) {
        EXPECT_THAT(captions, testing::Contains(testing::AllOf(testing::StartsWith(std::string("Account ") + account),
                                                               HasSubstr(", page 1\nEscape stops"))))
            << "each account's pages are laid out while Escape is bound";
    }
    EXPECT_EQ(ui.text("LEDGER #"), "110");
}

TEST_F(ChartTest, TheTypedNumberPromptRefusesATakenNumber)
{
    // The prompt's result arrives only when it closes, so the variable is read after the closing
    // click and starts with a value that no prompt returns.
    std::string number = "unset";
    run([&] { number = station.call(screens::getmseq, {.low = 5000, .high = 5999, .caption = "EXPENSE"}); });
    EXPECT_EQ(ui.title(), "Enter Ledger Number");
    EXPECT_TRUE(ui.shows("EXPENSE"));
    EXPECT_TRUE(ui.shows("Enter the ledger number from 5000 to 5999"));
    // 5100 is in the chart already. The refusal leaves the prompt open, and 5101 is accepted
    // within the same call.
    ui.type("Ledger Number", "5100");
    ui.click("OK");
    EXPECT_EQ(ui.message().title, "Try Again!");
    EXPECT_EQ(ui.answer("OK"), "Number already exists!");
    EXPECT_EQ(ui.title(), "Enter Ledger Number");
    ui.type("Ledger Number", "5101");
    ui.click("OK");
    EXPECT_EQ(number, "5101");

    run([&] { number = station.call(screens::getmseq, {.low = 5000, .high = 5999}); });
    ui.click("Cancel");
    // The variable still held 5101 from the first call, so this also shows that Cancel overwrites
    // it.
    EXPECT_EQ(number, "");
}

TEST(TAccounts, ANegativeBeginningBalanceIsAddedAndASameAccountLineIsNotBroughtForward)
{
    const Date start{2026, 1, 1};
    const Gl account{.glno = "300", .begbal = -50};
    Gj both;
    both.date = {2026, 1, 5};
    // The line debits and credits the same account with 20 each, so the balance stays at -50 and
    // nothing but the one balance line may appear.
    both.dacct = both.cacct = "300";
    both.damount = both.camount = 20;
    const TAccount single = tAccount({both}, account, start, {2026, 2, 1}, true, false);
    ASSERT_EQ(single.lines.size(), 1u);
    EXPECT_EQ(single.lines[0].ctext, "BALANCE BROUGHT FORWARD"); // credit-normal
    EXPECT_EQ(single.lines[0].camount, -50);
    // This call and the next differ in the last flag alone. An account with no balance and no
    // lines gives nothing with false and a beginning line with true.
    const TAccount zero = tAccount({}, Gl{.glno = "300"}, start, start, false, false);
    EXPECT_FALSE(zero.anyLine);
    const TAccount all = tAccount({}, Gl{.glno = "300"}, start, start, false, true);
    EXPECT_EQ(all.lines.at(0).ctext, "BEGINING BALANCE");
}

TEST_F(ChartTest, TheChartPrintsTheAccountsShownAndFindGoesToOne)
{
    db.from(gl).where(&Gl::glno, "800").update({{&Gl::balance, 12}});
    openChart();
    ui.click("INCOME");
    ui.tick("Balance");
    ui.click("Chart");
    ui.click("Screen");
    EXPECT_EQ(printed.of("CHARTbal").line("accounts"), "3 accounts 12.00");
    // The right-click leaves out accounts at zero: of 800, 810 and 8100 only 800 remains, and the
    // total stays at 12.00.
    ui.rightClick("Chart");
    ui.click("Screen");
    EXPECT_EQ(printed.of("CHARTbal").line("accounts"), "1 accounts 12.00");

    ui.click("Find");
    EXPECT_EQ(ui.title(), "Select Ledger Account");
    ui.grid().click(ui.grid().rowOf("INTEREST REVENUE")); // a click chooses and closes
    EXPECT_EQ(ui.text("LEDGER #"), "8100");
    ui.click("Find");
    ui.keys("{Home}{Enter}");
    EXPECT_NE(ui.title(), "Select Ledger Account");
}

} // namespace
} // namespace talvs::ledger
