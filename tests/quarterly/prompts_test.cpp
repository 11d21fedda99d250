/*
 * Drives the quarterly prompts, the payee picker, the large employer window and the menu through a
 * simulated user. A prompt is started inside ui.run by a lambda that stores its result in a local
 * of the test; the test then types into boxes found by caption, ends the prompt with a button,
 * Escape or the close box, and reads that local. The window tests write prsnpsht rows themselves
 * and compare the formatted grid.
 */
#include "checkrun/pay_runs.h"
#include "quarterly/forms/screens.h"
#include "shell/screens/quarterly.h"
#include "support/main_window.h"
#include "support/office.h"

namespace talvs::quarterly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class QuarterlyPrompts : public OfficeTest {
protected:
    QuarterlyPrompts() : OfficeTest(registerScreens) {}
};

TEST_F(QuarterlyPrompts, OneValueHasOnlyGo)
{
    // The starting 5 is neither the 0 handed to the prompt nor the 6.2 typed, so the last check
    // passes only if the call has returned the typed value.
    Decimal value = 5;
    ui.run([&] { value = station.call(screens::get_var, {"FICA Rate not Found, Enter FICA rate! i.e. 6.2", 0}); });
    EXPECT_TRUE(ui.shows("FICA Rate not Found, Enter FICA rate! i.e. 6.2"));
    EXPECT_FALSE(ui.has("Cancel"));
    ui.picture("get_var");
    ui.close(); // the close box does nothing
    ui.click("Value");
    ui.keys("{Ctrl+A}6.2{Escape}");
    EXPECT_TRUE(ui.shows("FICA Rate not Found, Enter FICA rate! i.e. 6.2")) << "nor does Escape";
    ui.click("GO");
    EXPECT_EQ(value, 6.2_d);
}

// The quarterly prompts edit the caller's values: Escape, like the close box, gives back what the boxes show.
TEST_F(QuarterlyPrompts, EscapeGivesBackWhatIsBeingTyped)
{
    // Replaces what the box holds, four blanks in the local codes, and presses Escape while the
    // box still has the focus. The empty title shows that the prompt has closed; the box name goes
    // into the failure text because the lambda serves five boxes.
    const auto typeInto = [&](const char* box, const char* typed) {
        ui.click(box);
        ui.keys(std::string("{Ctrl+A}") + typed + "{Escape}");
        EXPECT_EQ(ui.title(), "") << box;
    };
    std::string code;
    ui.run([&] { code = station.call(screens::getlocal, std::string(4, ' ')); });
    typeInto("4 - CHARACTER LOCAL CODE:", "phil");
    EXPECT_EQ(code, "PHIL");

    screens::LocalLimit limit;
    ui.run([&] { limit = station.call(screens::getlocalcdi, {std::string(4, ' '), 0}); });
    // The two passes end in different boxes: first LIMIT has the focus at Escape, then the code
    // box, so each is read while still being edited.
    ui.type("4 - CHARACTER LOCAL CODE:", "erie");
    typeInto("LIMIT", "5000");
    EXPECT_EQ(limit.m_limit, 5000);
    ui.run([&] { limit = station.call(screens::getlocalcdi, {std::string(4, ' '), 0}); });
    typeInto("4 - CHARACTER LOCAL CODE:", "erie");
    EXPECT_EQ(limit.m_lname, "ERIE");

    std::string state;
    ui.run([&] { state = station.call(screens::gsname, std::string()); });
    typeInto("2 - CHARACTER STATE ABBREVIATION:", "pa");
    EXPECT_EQ(state, "PA");

    Decimal sent = -1;
    ui.run([&] { sent = station.call(screens::getpayment, {}); });
    typeInto("Send In", "97.5");
    EXPECT_EQ(sent, 97.5_d);
}

TEST_F(QuarterlyPrompts, LocalCodesAreUpperCaseAndStatesLettersOnly)
{
    std::string code;
    ui.run([&] { code = station.call(screens::getlocal, std::string(4, ' ')); });
    EXPECT_EQ(ui.title(), "Local Report Information");
    ui.type("4 - CHARACTER LOCAL CODE:", "phil");
    ui.click("OK");
    EXPECT_EQ(code, "PHIL");

    screens::LocalLimit limit;
    ui.run([&] { limit = station.call(screens::getlocalcdi, {std::string(4, ' '), 0}); });
    ui.type("4 - CHARACTER LOCAL CODE:", "erie");
    ui.type("LIMIT", "5000");
    ui.picture("getlocalcdi");
    ui.click("OK");
    EXPECT_EQ(limit.m_lname, "ERIE");
    EXPECT_EQ(limit.m_limit, 5000);

    std::string state;
    ui.run([&] { state = station.call(screens::gsname, std::string()); });
    EXPECT_EQ(ui.title(), "State Report Information");
    ui.type("2 - CHARACTER STATE ABBREVIATION:", "p a"); // a mask of letters alone drops a blank
    EXPECT_EQ(ui.text("2 - CHARACTER STATE ABBREVIATION:"), "PA");
    // The digit is dropped like the blank above, so p4a also leaves PA.
    ui.type("2 - CHARACTER STATE ABBREVIATION:", "p4a");
    ui.click("OK");
    EXPECT_EQ(state, "PA");
}

TEST_F(QuarterlyPrompts, TheRemittanceTotalsAsBoxesAreLeftAndSendsWhatIsTyped)
{
    Decimal sent = -1;
    // The fifth figure is taken off and the four before it are added: 100 + 10 + 5 + 2.50 - 20 =
    // 97.50. Typing 3 as the assessment then adds to it, giving 100.50.
    ui.run([&] { sent = station.call(screens::getpayment, {100, 10, 5, 2.5_d, 20, 0, 0}); });
    EXPECT_EQ(ui.title(), "Quarterly Remittance");
    EXPECT_EQ(ui.text("Total"), "97.50");
    ui.type("Assessment", "3");
    EXPECT_EQ(ui.text("Total"), "100.50");
    ui.picture("getpayment");
    // The result is the Send In box, not the total: nothing was typed there, so closing gives 0
    // while the total stands at 100.50.
    ui.close();
    EXPECT_EQ(sent, 0);

    ui.run([&] { sent = station.call(screens::getpayment, {}); });
    EXPECT_EQ(ui.text("Total"), "0.00");
    ui.type("Send In", "97.5");
    ui.close();
    EXPECT_EQ(sent, 97.5_d);
}

TEST_F(QuarterlyPrompts, ThePayeePickerListsNamedPayeesByName)
{
    add(apcustmr, {.number = "3000000001", .name = "ACME SUPPLY"});
    add(apcustmr, {.number = "3000000002"}); // no name
    Pick picked;
    // The picker's argument may be empty or a connection; both forms are called in this test.
    ui.run([&] { picked = station.call(screens::get_qapc, std::nullopt); });
    EXPECT_EQ(ui.title(), "AP Accounts");
    EXPECT_EQ(ui.grid().count(), 6); // ACME and the five named starter payees
    ui.pick("ACME SUPPLY");
    EXPECT_EQ(picked, (Picked{"3000000001", "ACME SUPPLY"}));

    // Closed, it gives the payee highlighted, at first the first by name.
    ui.run([&] { picked = station.call(screens::get_qapc, db.connect()); });
    EXPECT_FALSE(ui.has("Cancel"));
    // Read before Escape, because the grid goes away with the window.
    const std::string first = ui.grid().column("Name").front();
    ui.keys("{Escape}");
    EXPECT_EQ(picked->name, first);
    ui.run([&] { picked = station.call(screens::get_qapc, std::nullopt); });
    // A single click moves the highlight and leaves the picker open; the close box then returns
    // that row.
    ui.grid().click(ui.grid().rowOf("ACME SUPPLY"));
    ui.close();
    EXPECT_EQ(picked, (Picked{"3000000001", "ACME SUPPLY"}));
}

class LargeEmployerWindow : public checkrun::PayRuns<OfficeTest> {
protected:
    LargeEmployerWindow() : PayRuns(registerScreens) {}
};

TEST_F(LargeEmployerWindow, GetDataFillsTheMonthsAndRefusesNoHours)
{
    // January: ANN's 150 count as 120, with BOB's 60 make 180, and 180 / 120 = 1.50. February: 126
    // count as 120, which is 1.00. Their average of 1.25 shows as 1.
    add(prsnpsht, {.snp_number = ann.emp_number, .snp_ckdate = {2026, 1, 16}, .snp_reghrs = 150});
    add(prsnpsht, {.snp_number = bob.emp_number, .snp_ckdate = {2026, 1, 16}, .snp_reghrs = 60});
    add(prsnpsht, {.snp_number = ann.emp_number, .snp_ckdate = {2026, 2, 13}, .snp_reghrs = 126});
    open(screens::aca_large_employer);
    EXPECT_EQ(ui.text("Hours"), "120.00");
    EXPECT_EQ(ui.grid().count(), 0);
    ui.click("Get Data");
    EXPECT_THAT(ui.grid().rows(),
                ElementsAre(Texts{"2026", "01", "180.00", "1.50"}, Texts{"2026", "02", "120.00", "1.00"}));
    EXPECT_EQ(ui.text("FTE"), "1");
    ui.picture("aca_large_employer");

    ui.type("Hours", "0");
    ui.click("Get Data");
    EXPECT_EQ(ui.answer(), "Hours must be greater than 0");
    // The refusal leaves the two rows of the earlier run in the grid.
    EXPECT_EQ(ui.grid().count(), 2);

    ui.type("Hours", "60");
    ui.click("Get Data");
    EXPECT_THAT(ui.grid().rows(),
                ElementsAre(Texts{"2026", "01", "120.00", "2.00"}, Texts{"2026", "02", "60.00", "1.00"}));
    ui.click("Close");
    EXPECT_THAT(ui.titles(), Not(Contains("Large Employer Calculation")));
}

TEST_F(LargeEmployerWindow, TheAverageIsOfTheQuotientsNotOfTheirTwoPlaces)
{
    // Eleven employees of 119.95 hours: 1,319.45 / 120 = 10.9954, which the grid shows as 11.00.
    for (int employee = 1; employee <= 11; ++employee)
        add(prsnpsht, {.snp_number = std::to_string(employee), .snp_ckdate = {2026, 1, 16}, .snp_reghrs = 119.95_d});
    open(screens::aca_large_employer);
    ui.click("Get Data");
    EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"2026", "01", "1,319.45", "11.00"}));
    // An average built from the grid's rounded 11.00 would put 11 in the box; the unrounded
    // 10.9954 loses its fraction and gives 10.
    EXPECT_EQ(ui.text("FTE"), "10");

    // At the threshold of the large-employer test: 49 employees at the figure and one of 119.52 are 49.996 full-time
    // equivalents, 50.00 in the grid, and 49 in the box, short of the 50 of a large employer.
    db.from(prsnpsht).remove();
    for (int employee = 1; employee <= 50; ++employee)
        add(prsnpsht, {.snp_number = std::to_string(employee),
                       .snp_ckdate = {2026, 3, 13},
                       .snp_reghrs = employee == 50 ? 119.52_d : 120.00_d});
    // The window stays open: Get Data reads the history again, so the January row is gone along
    // with the checks removed above.
    ui.click("Get Data");
    EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"2026", "03", "5,999.52", "50.00"}));
    EXPECT_EQ(ui.text("FTE"), "49");

    // A second month at the figure: (49.996 + 50) / 2 = 49.998, still 49, where the rows' 50.00 and 50.00 give 50.
    for (int employee = 1; employee <= 50; ++employee)
        add(prsnpsht, {.snp_number = std::to_string(employee), .snp_ckdate = {2026, 4, 10}, .snp_reghrs = 120});
    ui.click("Get Data");
    EXPECT_THAT(ui.grid().rows(),
                ElementsAre(Texts{"2026", "03", "5,999.52", "50.00"}, Texts{"2026", "04", "6,000.00", "50.00"}));
    EXPECT_EQ(ui.text("FTE"), "49");
}

class QuarterlyMenu : public MainWindowTest {
protected:
    QuarterlyMenu() : MainWindowTest(registerScreens) {}
};

TEST_F(QuarterlyMenu, TheQuarterNeedsItsRightAndTheLargeEmployerNone)
{
    revoke(Right::QuarterlyYearly);
    ui.menu({"Payroll", "Quarterly Cycle Processing"});
    expectNoAccess();
    ui.menu({"Reports", "ACA", "Large Employer Calculation"});
    EXPECT_EQ(ui.title(), "Large Employer Calculation");
    ui.close();

    // The same menu choice that was refused above opens the window once the right is granted.
    grant(Right::QuarterlyYearly);
    ui.menu({"Payroll", "Quarterly Cycle Processing"});
    EXPECT_EQ(ui.title(), "Quarterly Processing");
}

} // namespace
} // namespace talvs::quarterly
