/*
 * Drives the window that checks employees' set-up before payroll, opened from the timecards screen
 * or on its own. Posted time is seeded first; the window lists the unpaid part of it, and edits
 * made there go to the employee's record, not to the line. The tests cover editing, the filter,
 * the printed lists and the rights behind the buttons.
 */
#include "cards_office.h"
#include "data/deductions.h"
#include "shell/screens/directdeposit.h"
#include "shell/screens/paycalc.h"

namespace talvs::timecards {
namespace {

// Leaves three lines to be listed, two of Ann's and one of Bob's. Pat's is already paid, and Sam's
// is staff time, hidden because the right to view staff is revoked. Bob alone has a deduction.
class VerificationTest : public CardsOffice {
protected:
    VerificationTest()
    {
        addPostedTime(bobsWork, 40);
        addPostedTime(annsWork, 30);
        addPostedTime(annsWork, 5);
        addPostedTime(addAssignment(addEmployee("333333333", "PAID, PAT"), acmeOrder), 8,
                      [](Postempt& line) { line.prprocess = true; });
        addPostedTime(
            addAssignment(addEmployee("444444444", "STAFF, SAM", [](Premploy& e) { e.pcycle = "S"; }), acmeOrder), 8);
        add(prdeduct, {.ded_empnum = bob.emp_number, .ded_code = "X", .ded_type = "R", .ded_amount = 42.5_d});
        revoke(Right::ViewStaff);
    }

    Texts names() { return ui.grid().column("Name"); }
};

TEST_F(VerificationTest, ListsEachUnpaidLineAndEditsItsEmployee)
{
    // The state list is replaced by one that answers PA, so the click below returns at once with a
    // choice.
    standIn(screens::geswith, "PA");
    open(screens::vdocheck);
    ui.page("Posted Timecards");
    ui.click("Pre-process Verification");
    EXPECT_THAT(names(), ElementsAre("ADAMS, ANN", "ADAMS, ANN", "BROWN, BOB"));
    ui.click("State ?");
    ui.type("State exemptions", "2");
    ui.choose("Pay Cycle", "Bi Weekly");
    // One edit shows on both of Ann's rows, since the state belongs to her and not to a line.
    // Bob's row keeps his own.
    EXPECT_THAT(ui.grid().column("State"), ElementsAre("PA", "PA", bob.emp_sttax));
    const Premploy now = stored(premploy, ann);
    EXPECT_THAT((std::vector{now.emp_sttded, now.emp_freqny}), ElementsAre("2", "B"));

    ui.click("Find");
    ui.pick("BROWN, BOB");
    // The second grid follows the current employee, so it shows Bob's deduction once he is found.
    EXPECT_THAT(ui.grid(2).column("Amount"), ElementsAre("42.50"));
    ui.picture("verification");
}

TEST_F(VerificationTest, AMendedEmployeeLeavesTheFilteredListOnTheNextMove)
{
    db.from(premploy).update({{&Premploy::emp_fica, false}});
    open(screens::prepayck);
    // Unticking these leaves No FICA as the one condition of the filter, which all three lines
    // meet at first.
    for (const char* box : {"No MDCR", "No Federal", "No State", "No Local", "No Unemployment"})
        ui.tick(box, false);
    ui.tick("Set Filter");
    ui.tick("FICA");
    // Ann no longer meets the filter, but she stays on screen until the user moves, so that more
    // can be amended.
    EXPECT_EQ(ui.text("Name"), "ADAMS, ANN");
    // Row 2 is Bob's. Ann's two rows drop out on the move, and his becomes row 0.
    ui.grid().click(2);
    EXPECT_THAT(names(), ElementsAre("BROWN, BOB"));
    EXPECT_EQ(ui.grid().current(), 0);

    ui.tick("FICA");
    ui.tick("No MDCR");
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_FALSE(ui.isEnabled("Print"));
    ui.tick("No MDCR", false);
    // With no condition left ticked, the filter holds nothing back.
    ui.tick("No FICA", false);
    EXPECT_EQ(names().size(), 3U);
}

// The verification list prints a row per unpaid line, as the list holds them, and under its filter; the deduction
// list prints each employee once.
TEST_F(VerificationTest, PrintsTheSetUpsAndTheDeductions)
{
    addPostedTime(annsWork, 2); // ADAMS has three unpaid lines
    open(screens::prepayck);
    ui.click("Print");
    ui.click("Screen");
    // Counts how often a name occurs, which equals its rows because a row prints the name once.
    const auto rowsOf = [](const std::string& text, const std::string& name) {
        std::size_t rows = 0;
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
            ++rows;
        return rows;
    };
    const std::string& list = printed.of("prepay").text;
    EXPECT_EQ(rowsOf(list, "ADAMS, ANN"), 3U);
    EXPECT_EQ(rowsOf(list, "BROWN, BOB"), 1U);
    // Ann's last row comes before Bob's first, so her rows stand together.
    EXPECT_LT(list.rfind("ADAMS, ANN"), list.find("BROWN, BOB"));
    EXPECT_EQ(printed.last().line("Unpaid lines:"), "Unpaid lines: 4");
    EXPECT_THAT(printed.last().line("ADAMS"), HasSubstr("111-11-1111 W Yes Yes"));

    // The No MDCR box, the one left ticked below, goes by emp_sick, so the filter now finds Bob
    // alone.
    db.from(premploy).where(&Premploy::emp_number, bob.emp_number).update({{&Premploy::emp_sick, false}});
    for (const char* box : {"No FICA", "No Federal", "No State", "No Local", "No Unemployment"})
        ui.tick(box, false);
    ui.tick("Set Filter");
    ui.click("Print");
    ui.click("Screen");
    EXPECT_EQ(rowsOf(printed.last().text, "ADAMS, ANN"), 0U);
    EXPECT_EQ(printed.last().line("Unpaid lines:"), "Unpaid lines: 1");
    ui.tick("Set Filter", false);

    ui.rightClick("Print");
    ui.click("Screen");
    EXPECT_THAT(printed.of("empded1").text,
                testing::AllOf(HasSubstr("BROWN, BOB"), HasSubstr("42.50"), Not(HasSubstr("ADAMS"))));
    db.from(prdeduct).remove();
    ui.rightClick("Print");
    ui.click("Screen");
    EXPECT_THAT(printed.last().text, HasSubstr("These employees have no payroll adjustments."));
}

TEST_F(VerificationTest, OpensDeductionsAndDirectDepositWithTheirRights)
{
    const auto& grids = standIn(screens::prdeductb);
    const auto& deposits = standIn(screens::dirdep);
    open(screens::prepayck);
    // The rights change while the window is open, so they must be tested at each click. The
    // refused second turn leaves one opening of each screen.
    for (const bool granted : {true, false}) {
        station.rights.set(Right::VerificationDeductions, granted);
        station.rights.set(Right::PayrollDirectDeposit, granted);
        ui.rightClick("Adj");
        if (!granted)
            expectNoAccess();
        ui.click("Direct Deposit");
        if (!granted)
            expectNoAccess();
    }
    ASSERT_EQ(grids.size(), 1U);
    ASSERT_EQ(deposits.size(), 1U);
    EXPECT_EQ(grids[0].emp_name, "ADAMS, ANN");
    EXPECT_EQ(deposits[0].emp_number, ann.emp_number);
}

// A click on Adj opens a single record and a right click the grid. Both hang on the deductions
// right, while direct deposit has its own, shown by revoking one at a time.
TEST_F(VerificationTest, EachButtonTestsItsOwnRight)
{
    const auto& records = standIn(screens::prdeduct);
    const auto& grids = standIn(screens::prdeductb);
    const auto& deposits = standIn(screens::dirdep);
    revoke(Right::PreProcessVerification);
    open(screens::prepayck);
    expectNoAccess();
    grant(Right::PreProcessVerification);

    open(screens::prepayck);
    revoke(Right::VerificationDeductions);
    ui.click("Adj");
    expectNoAccess();
    ui.rightClick("Adj");
    expectNoAccess();
    ui.click("Direct Deposit");
    EXPECT_EQ(std::tuple(records.size(), grids.size(), deposits.size()), std::tuple(0UL, 0UL, 1UL));

    grant(Right::VerificationDeductions);
    revoke(Right::PayrollDirectDeposit);
    ui.click("Direct Deposit");
    expectNoAccess();
    ui.click("Adj");
    ui.rightClick("Adj");
    EXPECT_EQ(std::tuple(records.size(), grids.size(), deposits.size()), std::tuple(1UL, 1UL, 1UL));
}

} // namespace
} // namespace talvs::timecards
