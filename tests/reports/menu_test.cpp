/*
 * Drives the report entries of the main menu from a window that has both the shell and the report
 * screens registered. Each test opens entries by their menu path, then checks the window, message
 * or printout that follows. A right is revoked before the entry it guards is tried. A window left
 * open must be closed before the next entry, so the order of the steps matters.
 */
#include "reports/forms/screens.h"
#include "support/main_window.h"

namespace talvs::reports {
namespace {

void registerWithReports(ScreenRegistry& registry)
{
    registerShellScreens(registry);
    registerScreens(registry);
}

class ReportsMenu : public MainWindowTest {
protected:
    ReportsMenu() : MainWindowTest(registerWithReports) {}

    // The optional submenu goes before the entry although it is the second argument: staffing("By
    // Client", "Daily Confirmations") gives Reports, Staffing Reports, Daily Confirmations, By
    // Client.
    Texts staffing(const char* entry, const char* under = nullptr) const
    {
        Texts path{"Reports", "Staffing Reports"};
        if (under)
            path.push_back(under);
        path.push_back(entry);
        return path;
    }
};

TEST_F(ReportsMenu, EachStaffingEntryOpensItsReportUnderItsRight)
{
    revoke(Right::ContactReport);
    ui.menu(staffing("Contact Report"));
    expectNoAccess();
    EXPECT_THAT(printed.all(), testing::IsEmpty());

    ui.menu(staffing("By Client", "Daily Confirmations"));
    EXPECT_EQ(ui.title(), "Print Options");
    ui.click("Screen");
    EXPECT_EQ(ui.title(), "Available Skill Titles");
    // Closing the type window goes on to the status window, and closing that one prints, so both
    // closes are needed before the printout is checked.
    ui.close();
    EXPECT_EQ(ui.title(), "Employee Status ");
    ui.close();
    EXPECT_EQ(printed.last().layout, "daily");

    ui.menu(staffing("Unemployment"));
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "emplump");
}

TEST_F(ReportsMenu, TheEmployeeReportsOpenFromTheMenuUnderTheirRights)
{
    const auto employees = [](std::initializer_list<const char*> entries) {
        Texts path{"Reports", "Employee Reports"};
        path.insert(path.end(), entries.begin(), entries.end());
        return path;
    };
    revoke(Right::BenefitEligibility);
    ui.menu(employees({"Benefit Eligibility"}));
    expectNoAccess();
    revoke(Right::ScreeningReport);
    // The two blanks in the entry are part of the text that is looked up.
    ui.menu(employees({"Optional  Skills Expiration"}));
    expectNoAccess();
    ui.menu(staffing("Drug Screen/Police Expirations"));
    expectNoAccess();

    ui.menu(employees({"W2 Count"}));
    EXPECT_EQ(ui.answer(), "You need approximately 0 W2 Forms");
    ui.menu(employees({"Rosters/Labels", "Birthday", "List"}));
    EXPECT_EQ(ui.title(), "Choose A Date");
    ui.close();
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "dobreport");
    ui.menu(employees({"First Time Confirmations"}));
    EXPECT_EQ(ui.title(), "Employee New Hire List");
    ui.close();
    ui.menu(staffing("Availability List"));
    EXPECT_EQ(ui.title(), "Available Skill Titles");
    ui.close();
}

TEST_F(ReportsMenu, TheEntriesOfOtherReportsAreNotAvailableYet)
{
    for (const Texts& path : {Texts{"Reports", "Management Reports", "Hire Act Retention Credit"}}) {
        ui.menu(path);
        EXPECT_EQ(ui.message().title, "Not Available") << path.back();
        ui.answer();
    }
}

} // namespace
} // namespace talvs::reports
