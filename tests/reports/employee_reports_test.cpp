/*
 * Plays a clerk at each report screen: a test sets up employee rows, opens the screen, answers its
 * dialogs in order and asserts on the captured printout. ann and bob come from the base fixture
 * and cal is added here, so most tests give the three different values and check who is listed.
 * Choices and captures carry over within a test, so a second report starts with the ticks
 * remembered from the first, and captures are cleared before a test claims that nothing was
 * printed. onScreen follows the last dialog, except for the optional skills report, where it comes
 * first.
 */
#include "data/checks.h"
#include "data/code_tables.h"
#include "data/deductions.h"
#include "data/employees.h"
#include "data/skills.h"
#include "reports/employee_reports.h"
#include "reports_office.h"

// The actions of Reports > Employee Reports: the dialogs in their order, and what is printed.
namespace talvs::reports {
namespace {

// cal is the employee with status CON. ann and bob keep the AVL they are added with, so ticking
// AVL alone leaves out CARTER.
class EmployeeReports : public ReportsOffice {
protected:
    // Sets every listed box explicitly, ticked or not, because the dialog may open with remembered
    // ticks. statuses({"PEN"}) therefore also unticks AVL and CON. A code outside the list below
    // is silently ignored.
    void statuses(std::initializer_list<const char*> ticked)
    {
        EXPECT_EQ(ui.title(), "Employee Status ");
        for (const char* code : {"CON", "ACC", "INT", "LPM", "PEN", "AVL", "T/H", "FIN", "REJ", "INA", "NER"})
            ui.tick(code, std::ranges::find_if(ticked, [&](const char* t) { return t == std::string(code); }) !=
                              ticked.end());
        // Closing the dialog accepts the ticks and leads on to the print step.
        ui.close();
    }
    void setEmployee(Premploy& employee, const Adjust<Premploy>& adjust) { change(premploy, employee, adjust); }
    // Reads the employee's premplo2 row afresh, adjusts the copy and writes it back. The row must
    // already exist, since value() fails on an empty result.
    void setSecond(const Premploy& employee, const Adjust<Premplo2>& adjust)
    {
        Premplo2 second = db.from(premplo2).where(&Premplo2::emp_number, employee.emp_number).first().value();
        adjust(second);
        db.update(premplo2, second);
    }

    Premploy cal = addEmployee("100000003", "CARTER, CAL", [](Premploy& e) { e.emp_status = "CON"; });
};

TEST_F(EmployeeReports, RostersListTheChosenStatusesByNameOrNumber)
{
    // AARON would sort ahead of everyone, but INA is not among the chosen statuses, so neither the
    // text nor the count of 3 may include him.
    Premploy aaron = addEmployee("100000009", "AARON, AL", [](Premploy& e) { e.emp_status = "INA"; });
    open(screens::emplnam);
    statuses({"AVL", "CON"});
    onScreen();
    const PrintCapture::Printout& byName = printed.of("emplnam");
    EXPECT_LT(byName.text.find("ADAMS"), byName.text.find("BAKER"));
    EXPECT_LT(byName.text.find("BAKER"), byName.text.find("CARTER"));
    EXPECT_THAT(byName.text, Not(HasSubstr("AARON")));
    EXPECT_EQ(byName.line("Employees:"), "Employees: 3");

    // Moving ann from 100000001 to 100000005 puts her behind cal's 100000003. Without this, number
    // order and name order would be the same and the second roster would prove nothing.
    change(premploy, ann, [](Premploy& e) { e.emp_number = "100000005"; });
    open(screens::emplnam_by_number);
    EXPECT_TRUE(ui.isTicked("CON")) << "the ticks are remembered";
    ui.close();
    onScreen();
    // Both rosters are captured under the same name, so this must be read after the second
    // printing.
    const PrintCapture::Printout& byNumber = printed.of("emplnam");
    EXPECT_LT(byNumber.text.find("CARTER"), byNumber.text.find("ADAMS"));
    EXPECT_THAT(byNumber.text, HasSubstr("By employee number"));

    // The roster runs even when no employee has a chosen status.
    printed.clear();
    open(screens::emplnam);
    statuses({"PEN"});
    onScreen();
    EXPECT_THAT(printed.of("emplnam").text, HasSubstr("No employee has a chosen status."));
    (void)aaron;
}

// bob has a skill screen and ann has none, so the expected order is the heading for no screen,
// ADAMS, the FORKLIFT heading, BAKER. cal has no screen either and is missing because of his
// status.
TEST_F(EmployeeReports, TheSkillRosterPutsEmployeesWithoutAScreenFirst)
{
    add(jskill, {.wskill = "A", .title = "FORKLIFT"});
    Equery screen;
    screen.emp_number = bob.emp_number;
    screen.wskill = "A";
    screen.title = "FORKLIFT";
    add(equery, screen);
    open(screens::empskill);
    statuses({"AVL"});
    onScreen();
    const std::string& text = printed.of("empskill").text;
    EXPECT_LT(text.find("No custom skill screen"), text.find("A - FORKLIFT"));
    EXPECT_LT(text.find("ADAMS"), text.find("A - FORKLIFT"));
    EXPECT_GT(text.find("BAKER"), text.find("A - FORKLIFT"));
    EXPECT_THAT(text, Not(HasSubstr("CARTER")));
}

// Both employees have a hire_emp_info row, and ann's leaves eligible at its default, so having a
// row is not enough to be listed. This report asks for no status. The trailing underscores are
// needed because signed and unsigned are keywords.
TEST_F(EmployeeReports, TheW11RosterListsTheEligible)
{
    HireEmpInfo signed_;
    signed_.emp_number = bob.emp_number;
    signed_.eligible = true;
    signed_.eli_date = {2026, 1, 5};
    signed_.end_date = {2026, 12, 31};
    add(hire_emp_info, signed_);
    HireEmpInfo unsigned_;
    unsigned_.emp_number = ann.emp_number;
    add(hire_emp_info, unsigned_);
    open(screens::w11);
    onScreen();
    EXPECT_EQ(printed.of("w11").line("BAKER"), "100000002 BAKER, BOB Yes 01/05/2026 12/31/2026");
    EXPECT_THAT(printed.of("w11").text, Not(HasSubstr("ADAMS")));
}

TEST_F(EmployeeReports, LabelsPrintNothingForAnEmptyTable)
{
    open(screens::emp);
    statuses({"AVL"});
    onScreen();
    EXPECT_THAT(printed.of("emp").text, AllOf(HasSubstr("ADAMS, ANN"), Not(HasSubstr("CARTER"))));

    printed.clear();
    // Without a condition this empties the whole table. The rosters still print a sentence when
    // nobody matches, whereas labels must not even reach the print dialog.
    db.from(premploy).remove();
    open(screens::emp);
    ui.close();
    EXPECT_FALSE(ui.window()) << "no print dialog";
    EXPECT_TRUE(printed.all().empty());
}

// The typed day and year are irrelevant: 04/15/2026 selects births on 4/30/1980 and 4/1/1961, but
// not 3/2/1999. cal is made INA to show that status does not filter here.
TEST_F(EmployeeReports, BirthdaysTakeTheMonthWhateverTheYearAndStatus)
{
    setEmployee(ann, [](Premploy& e) { e.emp_birth = {1980, 4, 30}; });
    setEmployee(bob, [](Premploy& e) { e.emp_birth = {1999, 3, 2}; });
    setEmployee(cal, [](Premploy& e) { e.emp_birth = {1961, 4, 1}, e.emp_status = "INA"; });
    open(screens::dobreport);
    EXPECT_EQ(ui.title(), "Choose A Date");
    ui.type("Date", "04/15/2026");
    ui.close();
    onScreen();
    const PrintCapture::Printout& list = printed.of("dobreport");
    EXPECT_THAT(list.text,
                AllOf(HasSubstr("Born in April"), HasSubstr("ADAMS"), HasSubstr("CARTER"), Not(HasSubstr("BAKER"))));
    EXPECT_EQ(list.line("Employees:"), "Employees: 2");

    // The birthday labels are captured as "emp", the name the ordinary labels use. The date is
    // left as offered, so the current month decides and only bob's March birth matches.
    open(screens::emp_birthday);
    ui.close(); // today: March
    onScreen();
    EXPECT_THAT(printed.of("emp").text, AllOf(HasSubstr("BAKER, BOB"), Not(HasSubstr("ADAMS"))));
}

TEST_F(EmployeeReports, DeductionsAndReferrals)
{
    // Borrows a code already in the table, so that the printed deduction has a text to look up. At
    // least one prdedtxt row must exist.
    const Prdedtxt text = db.from(prdedtxt).first().value();
    add(prdeduct, {.ded_empnum = ann.emp_number, .ded_code = text.t_dedcode, .ded_amount = 12.5_d});
    open(screens::emplded);
    onScreen();
    EXPECT_THAT(printed.of("emplded").text, AllOf(HasSubstr("ADAMS, ANN (100000001)"), HasSubstr(text.t_dedtext)));
    EXPECT_THAT(printed.of("emplded").text, HasSubstr("12.50"));

    setEmployee(ann, [](Premploy& e) { e.hearof = "NEWSPAPER"; });
    setEmployee(bob, [](Premploy& e) { e.hearof = "NEWSPAPER"; });
    // Puts cal outside the last seven days. ann and bob keep the entry dates they were added with,
    // which fall inside, hence the count of 2.
    setSecond(cal, [](Premplo2& s) { s.empdate = {2026, 1, 2}; });
    open(screens::referal);
    period({today - 7, today});
    onScreen();
    EXPECT_EQ(printed.of("referal").line("NEWSPAPER"), "NEWSPAPER 2");

    // Over a range without new employees it prints nothing and says nothing.
    printed.clear();
    open(screens::referal);
    period({{2025, 1, 1}, {2025, 1, 31}});
    EXPECT_FALSE(ui.window());
    EXPECT_TRUE(printed.all().empty());
}

// The period applies to the callback date, not the contact date: the contacts are three days old,
// before the period begins. cal's row has the right initials but is due in 30 days, past the 7
// asked for, so it tests the date alone.
TEST_F(EmployeeReports, CallbacksOfOneStaffMemberIgnoreCase)
{
    addUser("MARIA");
    add(prcontac, {.emp_number = ann.emp_number,
                   .con_date = today - 3,
                   .intials = "mar",
                   .notes = "Call Monday",
                   .callback = today + 2});
    add(prcontac, {.emp_number = bob.emp_number,
                   .con_date = today - 3,
                   .intials = "TES",
                   .notes = "Call Tuesday",
                   .callback = today + 3});
    add(prcontac, {.emp_number = cal.emp_number,
                   .con_date = today - 3,
                   .intials = "MAR",
                   .notes = "Too late",
                   .callback = today + 30});
    open(screens::calbacke);
    ui.pick("MARIA");
    period({today, today + 7});
    EXPECT_EQ(ui.title(), "Print Options") << "one staff member is asked where too";
    onScreen();
    const PrintCapture::Printout& mine = printed.of("calbacke");
    EXPECT_THAT(mine.text, AllOf(HasSubstr("MAR\n"), HasSubstr("Call Monday"), Not(HasSubstr("Call Tuesday")),
                                 Not(HasSubstr("Too late"))));

    open(screens::calbacke);
    ui.click("All Staff Members");
    period({today, today + 7});
    onScreen();
    EXPECT_THAT(printed.of("calbacke").text,
                AllOf(HasSubstr("All Staff Members"), HasSubstr("Call Monday"), HasSubstr("Call Tuesday")));
}

TEST_F(EmployeeReports, ComplianceLists)
{
    // The period ends 30 days from today in March, so 3/20 is inside it and 5/20 is not.
    setEmployee(ann, [](Premploy& e) { e.alexpir = {2026, 3, 20}, e.alien_reg = "A12345678"; });
    setEmployee(bob, [](Premploy& e) { e.alexpir = {2026, 5, 20}; });
    open(screens::alienexp);
    period({today, today + 30});
    onScreen();
    EXPECT_THAT(printed.of("ALIENEXP").text, AllOf(HasSubstr("A12345678"), Not(HasSubstr("BAKER"))));

    // Placement Verification: the verified never; an employee with two extra-facts rows twice.
    setEmployee(ann, [](Premploy& e) { e.inine = e.wfour = e.refcheck = true, e.emp_status = "CON"; });
    setEmployee(bob, [](Premploy& e) { e.inine = true, e.emp_status = "CON"; });
    AddEmpInfo facts;
    facts.emp_number = cal.emp_number;
    facts.log4 = true;
    add(add_emp_info, facts);
    facts.log4 = false;
    add(add_emp_info, facts);
    open(screens::placever);
    EXPECT_TRUE(ui.isTicked("CON"));
    EXPECT_FALSE(ui.isTicked("AVL"));
    ui.close();
    onScreen();
    const std::string& verify = printed.of("placever").text;
    EXPECT_THAT(verify, Not(HasSubstr("ADAMS")));
    EXPECT_NE(verify.find("CARTER"), verify.rfind("CARTER")) << "listed twice";
    // The count is of lines, not people: one for bob and two for cal, one for each extra-facts
    // row.
    EXPECT_EQ(printed.of("placever").line("Employees:"), "Employees: 3");

    // bob's entry date is set before ann's, so date order gives BAKER, ADAMS, the reverse of name
    // order. cal's, 20 days back, lies outside the period.
    setSecond(bob, [](Premplo2& s) { s.empdate = today - 2, s.iintial = "TES"; });
    setSecond(cal, [](Premplo2& s) { s.empdate = today - 20; });
    open(screens::apptrack);
    period({today - 6, today});
    onScreen();
    const std::string& tracked = printed.of("APPTRACK").text;
    EXPECT_LT(tracked.find("BAKER"), tracked.find("ADAMS")) << "by entry date";
    EXPECT_THAT(tracked, Not(HasSubstr("CARTER")));
}

// Each employee isolates one condition: ann has the text and a recent entry date, bob lacks the
// text, and cal has it but entered 60 days ago, before the 30-day period.
TEST_F(EmployeeReports, TempExperienceNeedsTheTextAndTheEntryDate)
{
    setEmployee(ann, [](Premploy& e) { e.tempexp = "ACME TOOL, 2024"; });
    setEmployee(cal, [](Premploy& e) { e.tempexp = "BOLT WORKS"; });
    setSecond(cal, [](Premplo2& s) { s.empdate = today - 60; });
    open(screens::tempexp_report);
    period({today - 30, today});
    onScreen();
    EXPECT_THAT(printed.of("tempexp").text,
                AllOf(HasSubstr("ACME TOOL, 2024"), Not(HasSubstr("BAKER")), Not(HasSubstr("BOLT WORKS"))));
}

// The print options come first here, then the period, then the statuses. CPR is dated inside the
// period but belongs to cal, who is CON; FIRST AID belongs to an available employee but has no
// date.
TEST_F(EmployeeReports, OptionalSkillsPrintNothingForNoStatus)
{
    add(pradskl, {.emp_number = ann.emp_number, .sname = "FORKLIFT LICENSE", .date = today + 5});
    add(pradskl, {.emp_number = cal.emp_number, .sname = "CPR", .date = today + 6});
    add(pradskl, {.emp_number = bob.emp_number, .sname = "FIRST AID"});
    open(screens::getoptskilcode);
    onScreen();
    period({today, today + 30});
    EXPECT_EQ(ui.title(), "Employee Status ");
    EXPECT_TRUE(ui.isTicked("AVL"));
    EXPECT_FALSE(ui.isTicked("CON"));
    ui.close();
    EXPECT_THAT(printed.of("getoptskilcode").text,
                AllOf(HasSubstr("FORKLIFT LICENSE"), Not(HasSubstr("CPR")), Not(HasSubstr("FIRST AID"))));

    open(screens::getoptskilcode);
    onScreen();
    period({today, today + 30});
    // With no status ticked nobody is selected, yet the report still prints its sentence.
    ui.tick("AVL", false);
    ui.close();
    EXPECT_THAT(printed.of("getoptskilcode").text, HasSubstr("No optional skill is dated in the period."));
    // The choice is saved under this report's own name, and defsstat must stay unwritten.
    EXPECT_EQ(station.home.readSetting("getoptskilcode")->text(), "") << "remembered apart from getsrsta";
    EXPECT_FALSE(station.home.readSetting("defsstat"));
}

// One form is counted for each distinct combination of employee, state and local code. ann gives 2
// (PA once, NJ), bob 2 (PA with L1 and with L2) and cal 5 (PA and four states with non-ASCII
// letters), 9 in total.
TEST_F(EmployeeReports, TheW2CountCountsEachStateAndLocalCode)
{
    open(screens::w2_count);
    EXPECT_EQ(ui.answer(), "You need approximately 0 W2 Forms");
    const auto check = [&](const Premploy& employee, const char* state, const char* local) {
        Check row;
        row.snp_number = employee.emp_number;
        row.emp_sttax = state;
        row.emp_lctax = local;
        add(prsnpsht, row);
    };
    check(ann, "PA01", "");
    check(ann, "PA02", ""); // the same state
    check(ann, "NJ01", "");
    check(bob, "PA01", "L1");
    check(bob, "PA01", "L2");
    check(cal, "PA01", "");
    // The state is the code's first two characters, whatever their bytes.
    check(cal, "P\u00C901", "");
    check(cal, "P\u00C801", "");
    check(cal, "\U0001D54CA01", "");
    check(cal, "\U0001D54CB01", "");
    open(screens::w2_count);
    const Message message = ui.message();
    EXPECT_EQ(message.title, "W2's");
    EXPECT_EQ(message.icon, Icon::Stop);
    EXPECT_EQ(ui.answer(), "You need approximately 9 W2 Forms");
}

} // namespace
} // namespace talvs::reports
