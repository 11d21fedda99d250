/*
 * Exercises the lists from which a record is looked up, the small prompts that ask for one value,
 * the filters in front of reports, and one calculation of workers' compensation cost. A test
 * stores its records, starts a dialog through `run`, works it by mouse or keys, and reads the
 * answer after the dialog has closed. For the lookups an empty `Pick` means that the caller keeps
 * the value it had. Filters remember their last choice, so the order of the calls within a test
 * matters there.
 */
#include "data/banking.h"
#include "data/code_tables.h"
#include "data/payables.h"
#include "data/skill_screens.h"
#include "data/workers_comp.h"
#include "shell/filters.h"
#include "shell/locators.h"
#include "shell/main/plain_lists.h"
#include "shell/prompts.h"
#include "shell/screen.h"
#include "support/office.h"

namespace talvs {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Locators : public OfficeTest {
protected:
    Pick picked;
};

TEST_F(Locators, StaffAreListedOnlyWithTheRight)
{
    addEmployee("300000001", "YOUNG, AMY");
    // The cycle is what marks this employee as staff; the other two are ordinary ones.
    addEmployee("300000002", "BOSS, BEA", [](Premploy& e) { e.pcycle = staffCycle; });
    addEmployee("300000003", "ADAMS, CAL");
    run([this] { picked = locemp(station, "300000001"); });
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("ADAMS, CAL", "BOSS, BEA", "YOUNG, AMY"));
    // The list opens on the number passed in. By name, YOUNG comes third, which is row 2.
    EXPECT_EQ(ui.grid().current(), 2);
    ui.picture("locemp");
    // Letters typed into the list move to the first name that begins with them, and Enter takes
    // it.
    ui.keys("bo{Enter}");
    EXPECT_EQ(picked, (Picked{"300000002", "BOSS, BEA"}));

    revoke(Right::ViewStaff);
    // The current number now belongs to a hidden person. The list must not show her, and closing
    // it must not answer with some other row.
    run([this] { picked = locemp(station, "300000002"); });
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("ADAMS, CAL", "YOUNG, AMY"));
    ui.close();
    EXPECT_EQ(picked, std::nullopt);
    run([this] { locemp(station, "", By::Number); });
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("YOUNG, AMY", "ADAMS, CAL"));
    ui.close();
    // A number can also arrive without the list, so the check by number has to refuse staff on its
    // own.
    run([this] { requireVisibleEmployee(station, "300000002"); });
    EXPECT_EQ(ui.answer(), "You are not authorized to view staff records!");
}

TEST_F(Locators, ADoubleClickOnTheRowThatTheLowerEdgeCutsChoosesThatRow)
{
    // Zero-filled numbers make the order of the names, of the numbers and of the rows the same, so
    // row 12 is "NAME 12" with number 300000012.
    for (int number = 0; number < 30; ++number)
        addEmployee("3000000" + zeroFilled(number, 2), "NAME " + zeroFilled(number, 2));
    run([this] { picked = locemp(station, ""); });
    // The list opens at its top, so that the row that its lower edge cuts is the employee of that place.
    const int cut = ui.grid().cutByLowerEdge();
    // Without a row cut by the edge the test would prove nothing, and `cut` could not serve as an
    // index.
    ASSERT_GE(cut, 0);
    const std::string name = "NAME " + zeroFilled(cut, 2);
    EXPECT_EQ(ui.grid().cell(cut, "Name"), name);
    // The row is clicked in its cut position. If the first click scrolled it into full view, the
    // second would land on a different row.
    ui.grid().clickAsItLies(cut, "Name", 2);
    EXPECT_EQ(picked, (Picked{"3000000" + zeroFilled(cut, 2), name}));
}

TEST_F(Locators, TheCloseBoxGivesNumberAndNameOfTheHighlightedClient)
{
    addClient("20000", "ACME");
    addClient("10000", "ZENITH");
    // The word is recognised in spite of the blank before it.
    addClient("15000", "SECRET", [](Arcustmr& c) { c.location = " RESTRICTED"; });
    revoke(Right::ViewStaff);
    run([this] { picked = locclient(station, "10000", By::Number); });
    EXPECT_THAT(ui.grid().headings(), ElementsAre("Number", "Name", "Location"));
    EXPECT_THAT(ui.grid().column("Number"), ElementsAre("10000", "20000"));
    ui.grid().click(1);
    ui.picture("locclient");
    // The close box answers here because the highlight has moved away from the client the list
    // opened on.
    ui.close();
    EXPECT_EQ(picked, (Picked{"20000", "ACME"}));
}

TEST_F(Locators, AccountsAreThoseOfTheRangesAndAPairIsStoredOrClearedWhole)
{
    // The ledger is emptied first, so that the expected column holds nothing but the four accounts
    // added below.
    db.from(gl).remove();
    // The numbers lie on both sides of the limits: 150 and 7999 are offered, 250 and 8000 are not.
    for (const char* number : {"150", "250", "7999", "8000"})
        add(gl, {.glno = number, .name = std::string("ACCOUNT ") + number, .gltype = "ASSET"});
    // This pair names an account that the ledger lacks. The button has to show it all the same and
    // still open the list.
    changeCompany([](Prclient& company) { company.cashno = "99", company.cashname = "GONE"; });

    // A small screen with just the button under test, tied to the two columns of the company
    // record.
    struct Settings : Screen {
        explicit Settings(Workstation& station) : Screen(station, "Settings")
        {
            const auto locate = [this](const std::string& number) {
                return locgl(*this, number, accounts::settingsAssets);
            };
            setContents(pairButton(company, &Prclient::cashno, &Prclient::cashname, locate));
        }
        // Members are built before the constructor's body runs, so `company` is ready when
        // `setContents` uses it.
        Cursor<Prclient> company{*this, prclient};
    };
    ui.open<Settings>(station);
    ui.click("99 -- GONE");
    EXPECT_THAT(ui.grid().column("Number"), ElementsAre("150", "7999"));
    ui.picture("locgl");
    ui.close();
    // The caption is still the old one: closing the list untouched has changed neither number nor
    // name.
    ui.click("99 -- GONE");
    ui.pick("7999");
    EXPECT_EQ(readCompany(db).cashname, "ACCOUNT 7999");
    ui.rightClick("7999 -- ACCOUNT 7999");
    EXPECT_EQ(readCompany(db).cashno + readCompany(db).cashname, "");
}

TEST_F(Locators, PayeesLeaveOutTheTwinsOfBanks)
{
    // Bank 77 is stored twice, among the payees and among the banks. The code marks the payee as
    // the twin, in small letters too; the list of payees drops it and the list of banks shows it.
    add(apcustmr, {.number = "77", .name = "TWIN", .code = "bk"});
    add(apcustmr, {.number = "78", .name = "LANDLORD"});
    add(cacct, {.number = "77", .name = "TWIN"});
    run([this] { picked = locap(station); });
    EXPECT_THAT(ui.grid().column("Name"), Not(Contains("TWIN")));
    ui.picture("locap");
    ui.pick("LANDLORD");
    EXPECT_EQ(picked->number, "78");
    run([this] { picked = locbank(station, "", By::Number); });
    EXPECT_THAT(ui.grid().headings(), ElementsAre("Number", "Name"));
    ui.picture("locbank");
    ui.pick("TWIN");
    EXPECT_EQ(picked->number, "77");
}

TEST_F(Locators, TheJobTypeButtonsAnswerWhateverIsHighlighted)
{
    add(jskill, {.wskill = "M", .title = "MEDICAL"});
    run([this] { picked = locjobtype(station, "M"); });
    ui.picture("locjobtype");
    // The button answers with its own type, 2, although M is the row highlighted.
    ui.click("Industrial");
    EXPECT_EQ(picked->number, "2");
}

TEST_F(Locators, ASearchButtonListsSkillsByTextOrOnARightClickByCode)
{
    // Code and text sort to opposite ends, so the two orders cannot be mistaken for each other:
    // ZACC comes first by text and last by code.
    add(prskill, {.skill_code = "ZACC", .skill_text = "ACCOUNTING"});
    Screen& form = ui.open<Screen>(station, "Skill");
    // The button passes the order on to the lambda: a left click lists by text, a right click by
    // code.
    ui.run([&] { form.setContents(searchButton("?", [this](By by) { picked = locskill(station, "WHSE", by); })); });

    ui.click("?");
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("ZACC", "CLER", "WHSE"));
    ui.picture("locskill");
    ui.close();
    EXPECT_EQ(picked, std::nullopt);
    ui.rightClick("?");
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("CLER", "WHSE", "ZACC"));
    // The list opened on WHSE, the second row by code, so one step down reaches ZACC.
    ui.keys("{Down}{Enter}");
    EXPECT_EQ(picked, (Picked{"ZACC", "ACCOUNTING"}));
}

TEST_F(Locators, ThePlainListsHideStaffAndRestrictedClients)
{
    addEmployee("300000001", "YOUNG, AMY");
    addEmployee("300000002", "BOSS, BEA", [](Premploy& e) { e.pcycle = staffCycle; });
    addClient("20000", "ACME");
    addClient("15000", "SECRET", [](Arcustmr& c) { c.location = "RESTRICTED"; });

    // The right to view staff is still held at this point, and the plain list leaves BOSS out
    // nevertheless.
    run([this] { picked = inqempl(station); });
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("YOUNG, AMY"));
    ui.picture("inqempl");
    ui.close();
    revoke(Right::ViewStaff);
    run([this] { picked = gcust(station); });
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("ACME"));
    ui.picture("gcust");
    ui.pick("ACME");
    EXPECT_EQ(picked->number, "20000");
}

using Prompts = OfficeTest;

TEST_F(Locators, EachGivesTheRowMovedToHoweverItIsClosed)
{
    addEmployee("300000001", "YOUNG, AMY");
    addEmployee("300000002", "BOSS, BEA");
    addClient("20000", "ACME");
    addClient("10000", "ZETA WORKS");
    add(jskill, {.wskill = "M", .title = "MEDICAL"});
    add(apcustmr, {.number = "78", .name = "LANDLORD"});
    add(cacct, {.number = "77", .name = "FIRST BANK"});
    // With the ledger emptied, the accounts added next are the ones the two account lists can
    // show.
    db.from(gl).remove();
    for (const auto& [number, name] : {std::pair{"100", "CASH"}, {"150", "PETTY CASH"}, {"510", "RENT"}})
        add(gl, {.glno = number, .name = name, .gltype = "ASSET"});
    add(gl, {.glno = "8100", .name = "SALES", .gltype = "INCOME"});

    // One entry per way of opening a list: the opener, the row to move to, and the answer expected
    // from it. Lists that can be ordered by name or by number appear in both orders, as the
    // highlighted row must be read correctly in either.
    const struct {
        std::function<Pick()> open;
        std::string movedTo;
        Picked answer;
    } locators[] = {
        {[this] { return locemp(station, "300000001"); }, "BOSS, BEA", {"300000002", "BOSS, BEA"}},
        {[this] { return locemp(station, "300000001", By::Number); }, "BOSS, BEA", {"300000002", "BOSS, BEA"}},
        {[this] { return locclient(station, "20000"); }, "ZETA WORKS", {"10000", "ZETA WORKS"}},
        {[this] { return locclient(station, "20000", By::Number); }, "ZETA WORKS", {"10000", "ZETA WORKS"}},
        {[this] { return locskill(station, "CLER"); }, "WHSE", {"WHSE", "WAREHOUSE"}},
        {[this] { return locskill(station, "CLER", By::Number); }, "WHSE", {"WHSE", "WAREHOUSE"}},
        {[this] { return locjobtype(station, ""); }, "MEDICAL", {"M", "MEDICAL"}},
        {[this] { return locap(station, ""); }, "LANDLORD", {"78", "LANDLORD"}},
        {[this] { return locbank(station, ""); }, "FIRST BANK", {"77", "FIRST BANK"}},
        {[this] { return locgl(station, "100", accounts::settingsAssets); }, "150", {"150", "PETTY CASH"}},
        {[this] { return locgltyp(station, "510"); }, "8100", {"8100", "SALES"}},
    };
    const std::pair<std::string, std::function<void()>> closings[] = {{"Escape", [this] { ui.keys("{Escape}"); }},
                                                                      {"close box", [this] { ui.close(); }}};
    for (const auto& [open, movedTo, answer] : locators) {
        for (const auto& [closing, close] : closings) {
            SCOPED_TRACE(movedTo + " by " + closing);
            run([&, open = open] { picked = open(); });
            EXPECT_FALSE(ui.has("Cancel"));
            // The row is found by its text, not by a fixed position, because its place depends on
            // the order of the list.
            ui.grid().click(ui.grid().rowOf(movedTo));
            close();
            EXPECT_EQ(picked, answer);
            // Closed where it opened, it leaves the caller's value as it was.
            run([&, open = open] { picked = open(); });
            close();
            // `picked` still held the answer of the first round, so an empty value proves that
            // this closing wrote one.
            EXPECT_EQ(picked, std::nullopt);
        }
    }
}

TEST_F(Prompts, AnswerOnlyWhatWasConfirmed)
{
    std::string answer;
    run([&] { answer = getname(); });
    ui.picture("getname");
    // Tab confirms this prompt, and the name comes back in capitals.
    ui.keys("smith{Tab}");
    EXPECT_EQ(answer, "SMITH");
    run([&] { answer = getnumb(); });
    // The letter is skipped and nine digits are the limit, so the final 0 is lost.
    ui.keys("12a34567890{Enter}");
    EXPECT_EQ(answer, "123456789");
    run([&] { answer = getacode(); });
    ui.keys("abc");
    ui.close();
    EXPECT_EQ(answer, "");
    run([&] { answer = getstring("Enter The Company Website", " old.example ", Unstored::Search); });
    // The close box does not confirm: the typed "new" is discarded and the caller gets the old
    // text, without its outer blanks.
    ui.keys("new");
    ui.close();
    EXPECT_EQ(answer, "old.example");
}

// The text prompts have no Cancel. Escape leaves them unconfirmed, as the close box does.
TEST_F(Prompts, TheTextPromptsHaveNoCancelAndEscapeLeavesThemUnconfirmed)
{
    // Pairs a prompt with what it must answer when left unconfirmed: an empty text, or for the
    // last one the trimmed text it was opened with.
    const std::pair<std::function<std::string()>, std::string> prompts[] = {
        {getname, ""},
        {getnumb, ""},
        {getacode, ""},
        {[] { return getstring("Enter The Company Website", " old.example ", Unstored::Search); }, "old.example"},
    };
    for (const auto& [ask, unconfirmed] : prompts) {
        // A value that no prompt returns, so that an empty answer is known to have been written.
        std::string answer = "none";
        run([&, ask = ask] { answer = ask(); });
        SCOPED_TRACE(ui.title());
        EXPECT_TRUE(ui.has("OK"));
        EXPECT_FALSE(ui.has("Cancel"));
        ui.keys("123");
        ui.keys("{Escape}");
        EXPECT_EQ(ui.title(), "");
        EXPECT_EQ(answer, unconfirmed);
    }
}

TEST_F(Prompts, TheMarkupGivesTheBillRate)
{
    Decimal rate;
    run([&] { rate = markedUpRate(10, 0); });
    // One press of Up adds half a percent: 25 becomes 25.5, and 10 x 1.255 = 12.55.
    ui.keys("25{Up}");
    ui.picture("markup");
    ui.keys("{Enter}");
    EXPECT_EQ(rate, 12.55_d);
    // The true markup is 33.333...%, shown as 33.33. Reckoned back from the shown figure, 300 x
    // 1.3333 would give 399.99.
    run([&] { rate = markedUpRate(300, 400); });
    ui.keys("{Enter}");
    EXPECT_EQ(rate, 400) << "33.33% as shown must not take a cent off";
    run([&] { rate = markedUpRate(10, 15); });
    // The result is not rounded to cents: 10 x 2.2525 = 22.525.
    ui.keys("125.25{Enter}");
    EXPECT_EQ(rate, 22.525_d);
}

TEST_F(Prompts, TheMarkupHasNoCancelAndGivesWhatItHoldsHoweverItCloses)
{
    Decimal rate;
    // Opens at 50.00, the markup from 10 to 15. Typing 25 gives 12.50, and 30 gives 13.
    run([&] { rate = markedUpRate(10, 15); });
    EXPECT_FALSE(ui.has("Cancel"));
    ui.keys("{Ctrl+A}25");
    ui.keys("{Escape}");
    EXPECT_EQ(ui.title(), "");
    EXPECT_EQ(rate, 12.5_d) << "Escape keeps the markup being typed";
    run([&] { rate = markedUpRate(10, 15); });
    ui.keys("{Ctrl+A}30");
    ui.close();
    EXPECT_EQ(rate, 13);
    run([&] { rate = markedUpRate(10, 15); });
    ui.close();
    EXPECT_EQ(rate, 15) << "closed as it opened, the rate stays";
    // A bill rate of 0 counts as no rate yet, so the markup starts at 0 instead of -100.
    run([&] { rate = markedUpRate(10, 0); });
    ui.close();
    EXPECT_EQ(rate, 10) << "no markup on a pay rate of 10.00 gives 10.00";
}

TEST_F(Prompts, TheMarkupConfirmedAsItOpenedLeavesTheRateWhateverItIs)
{
    // Markups that could not be typed: above 999, below 0, between 999 and 999.99, finer than two places.
    struct Case {
        Decimal pay, bill;
        std::string shown;
    };
    // The shown figure is (bill / pay - 1) x 100: for 100 and 5,000 it is 4,900, and for 20 and 15
    // it is -25. For 3 and 4 the two places shown would give back 3.9999, so the rate cannot come
    // from the text.
    const Case cases[] = {{100, 5'000, "4,900.00"},
                          {20, 15, "-25.00"},
                          {10, 109.95_d, "999.50"},
                          {3, 4, "33.33"},
                          {1, 5'000, "499,900.00"}};
    const Called box = "Enter the % to markup the payrate:  ";
    Decimal rate;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shown);
        run([&] { rate = markedUpRate(each.pay, each.bill); });
        EXPECT_EQ(ui.text(box), each.shown);
        ui.picture("markup"); // the widest, last
        ui.keys("{Enter}");
        // Enter on an untouched box has to hand back the very rate passed in, even where the
        // markup is out of range for typing.
        EXPECT_EQ(rate, each.bill);
    }

    // Only what is keyed is held to 0 to 999, by the arrows as well.
    run([&] { rate = markedUpRate(10, 109.95_d); });
    // The box opened with this same figure and would have accepted Enter. Typed by hand it is out
    // of range and refused, and the prompt stays open for the 999 that follows: 10 x 10.99 =
    // 109.90.
    ui.keys("999.5{Enter}");
    EXPECT_EQ(ui.answer(), "Enter a number from 0 to 999.");
    ui.keys("{Ctrl+A}999{Enter}");
    EXPECT_EQ(rate, 109.9_d);
    run([&] { rate = markedUpRate(100, 5'000); });
    // From 4,900 the arrow goes to the upper limit and not half a percent further, which gives 100
    // x 10.99 = 1,099.
    ui.keys("{Up}");
    EXPECT_EQ(ui.text(box), "999.00");
    ui.keys("{Enter}");
    EXPECT_EQ(rate, 1'099);
    run([&] { rate = markedUpRate(20, 15); });
    // From -25 the arrow down goes to the lower limit, 0, and the bill rate equals the pay rate of
    // 20.
    ui.keys("{Down}{Enter}");
    EXPECT_EQ(rate, 20);
}

TEST_F(Prompts, AJobNumberStaysUnlessAnotherIsChosen)
{
    std::string jobno;
    // The job numbers are listed in the order given, not sorted. The second argument is the
    // current one, which closing returns.
    const auto ask = [&] { jobno = getjobno({"20000-2", "20000-1"}, "20000-1"); };
    run(ask);
    EXPECT_THAT(ui.grid().column("Job Order"), ElementsAre("20000-2", "20000-1"));
    ui.picture("getjobno");
    ui.close();
    EXPECT_EQ(jobno, "20000-1");
    run(ask);
    ui.pick("20000-2");
    EXPECT_EQ(jobno, "20000-2");
}

TEST_F(Prompts, AMailBoxStartsAMessageToItsAddress)
{
    std::string address;
    Screen& form = ui.open<Screen>(station, "Contact");
    ui.run([&] { form.setContents(Fields{{"Email", mailField(form, field(address, Unstored::Draft))}}); });
    ui.click("Email");
    // The first Ctrl+M meets an empty box and starts no message. The second uses the address while
    // it is still being typed, hence one mail in all.
    ui.keys("{Ctrl+M}ann@example.com{Ctrl+M}");
    ASSERT_EQ(desktop.mails().size(), 1U);
    EXPECT_THAT(desktop.mails()[0].to, ElementsAre("ann@example.com"));
    // The box is tied to the local `address`, so the form is closed while that still exists.
    ui.close();
}

TEST_F(Prompts, TheTableViewerEditsAndAdds)
{
    // In an empty table the added blank record is sure to be row 0, where the title is then typed.
    db.from(jskill).remove();
    run([this] { browgrid(station, jskill); });
    ui.click("Add Blank");
    ui.grid().type(0, ui.grid().headings().at(1), "LEGAL");
    ui.picture("browgrid");
    ui.close();
    EXPECT_THAT(valuesOf(jskill, &Jskill::title), ElementsAre("LEGAL"));
}

class Filters : public OfficeTest {
protected:
    CodeSet codes;
};

TEST_F(Filters, SkillTypesAreRememberedButOnlyExistingOnesCount)
{
    db.from(jskill).remove();
    add(jskill, {.wskill = "A", .title = "R&D"});
    const Jskill medical = add(jskill, {.wskill = "C", .title = "MEDICAL"});
    run([this] { codes = getjtyp(station); });
    // No screen has the letter B, so its box is there but cannot be ticked.
    EXPECT_FALSE(ui.isEnabled("B"));
    ui.click("Select All");
    // The ampersand of the title has to appear as text; in a Qt caption a single one would mark a
    // shortcut key.
    EXPECT_TRUE(ui.isTicked("A - R&D"));
    ui.tick("2 - INDUSTRIAL", false);
    ui.picture("getjtyp");
    ui.close();
    EXPECT_THAT(codes, ElementsAre("", "1", "A", "C"));

    // The remembered choice still names C. With its screen gone, the letter must drop out of the
    // answer although nobody unticked it.
    db.remove(jskill, medical);
    run([this] { codes = getjtyp(station); });
    ui.close();
    EXPECT_THAT(codes, ElementsAre("", "1", "A"));
}

TEST_F(Filters, ARememberedStatusChoiceWinsOverThePassedOne)
{
    // The codes are passed as one text of three characters each: "CONT/H" stands for CON and T/H.
    run([this] { codes = getsrsta(station, "CONT/H"); });
    ui.picture("getsrsta");
    ui.close();
    EXPECT_THAT(codes, ElementsAre("CON", "T/H"));
    // FIN is ignored, for the choice made before is remembered. Unticking CON and T/H therefore
    // leaves nothing ticked.
    run([this] { codes = getsrsta(station, "FIN"); });
    ui.tick("CON", false);
    ui.tick("T/H", false);
    ui.close();
    // An empty choice is remembered as well and does not bring the usual one back.
    run([this] { codes = getsrsta(station); });
    ui.close();
    EXPECT_THAT(codes, ElementsAre());
}

TEST_F(Filters, AStatusReportStartsOnTheLastSevenDays)
{
    addClient("20000", "ACME");
    StatusReportFilter filter;
    run([&] { filter = gettrdat(station); });
    ui.click("?");
    ui.pick("ACME");
    ui.picture("gettrdat");
    ui.close();
    EXPECT_THAT(filter.statuses, ElementsAre("CON"));
    EXPECT_EQ(filter.client, "20000");
    // Both ends count, so seven days run from 6 days ago to today, 5 to 11 March.
    EXPECT_EQ(station.reportDates, (DateRange{today - 6, today}));
}

// The status dialogs have no OK and no Cancel: the close box and Escape take what they show, the box being typed too.
TEST_F(Filters, TheStatusDialogsTakeWhatIsTypedHoweverTheyClose)
{
    for (const char* closing : {"{Escape}", "close box"}) {
        SCOPED_TRACE(closing);
        StatusReportFilter filter;
        run([&] { filter = gettrdat(station); });
        EXPECT_FALSE(ui.has("Done") || ui.has("OK") || ui.has("Cancel"));
        ui.click("End Date");
        // The box is not left before the dialog closes, so the closing itself has to take the date
        // over.
        ui.keys("02/28/2026");
        std::string_view(closing) == "close box" ? ui.close() : ui.keys(closing);
        EXPECT_EQ(ui.title(), "");
        // In the second round the dialog starts from 6 days ago again, although the first has left
        // its own range in the station.
        EXPECT_EQ(filter.dates, (DateRange{today - 6, {2026, 2, 28}}));
        EXPECT_EQ(station.reportDates, filter.dates);
    }
    CodeSet codes;
    run([&] { codes = getsrsta(station); });
    EXPECT_FALSE(ui.has("Done"));
    ui.tick("CON");
    ui.keys("{Escape}");
    // AVL was ticked from the start, and Escape keeps it along with the new tick.
    EXPECT_THAT(codes, ElementsAre("AVL", "CON"));
}

TEST_F(Filters, StaffAreAllUnlessOneIsChosen)
{
    addUser("MARIA");
    std::optional<std::string> answer;
    run([&] { answer = getedate(station); });
    ui.grid().click(ui.grid().rowOf("MARIA"));
    ui.picture("getedate");
    // A highlighted row is not yet a choice here. Closing gives no value, which stands for all
    // staff, whereas picking gives the code MAR and not the name.
    ui.close();
    EXPECT_EQ(answer, std::nullopt);
    run([&] { answer = getedate(station); });
    ui.pick("MARIA");
    EXPECT_EQ(answer, "MAR");
    run([&] { answer = locstaff(station); });
    ui.picture("locstaff");
    // The second staff list differs: its close box does answer.
    ui.close();
    EXPECT_EQ(answer, "TESTER");
}

TEST(WorkersComp, ThePremiumPartOfPayCostsNothing)
{
    // Ten units at 15 are 150 in pay. R costs 5% of all of it, 7.50; OT costs 5% of 150 / 1.5 =
    // 100, and DT 5% of 150 / 2 = 75, so the pay rate already contains the premium. NTX costs
    // nothing.
    for (const auto& [code, cost] : {std::pair{"R", 7.5_d}, {"OT", 5}, {"DT", 3.75_d}, {"NTX", 0}}) {
        TimecardLine line;
        line.transcode = code;
        line.units = 10;
        line.payrate = 15;
        EXPECT_EQ(getbill(line, 0.05_d), cost) << code;
    }
}

} // namespace
} // namespace talvs
