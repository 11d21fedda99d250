/*
 * Declares a form in two halves that meet in its cursors: the layout methods run once, from the
 * constructor, and the commands run later, from the controls that the layout has wired.
 */
#pragma once

#include "data/employees.h"
#include "data/skills.h"
#include "shell/locators.h"
#include "shell/screen.h"
#include "shell/screens/employees.h"

namespace talvs::employees {

/// `employee`: the master form, and the hub from which every employee sub-screen is opened.
/// Its page is in employee_form.cpp and what its buttons do in employee_commands.cpp.
class EmployeeForm : public Screen {
public:
    EmployeeForm(Workstation& station, const screens::EmployeeArgs& args);

private:
    Item header();
    Item contactCard();
    Item emergencyCard();
    Item applicationCard();
    Item availabilityCard();
    Item preferencesCard();
    Item verificationCard();
    Item locationsCard();
    Item resumeCard();
    Item commandBar();

    Field box(const ColumnRef& column, std::string tip = {});
    Field capitals(const ColumnRef& column, std::string tip);
    Field check(const char* caption, const ColumnRef& column, std::string tip = {});
    Button button(LiveText caption, std::string tip, Action action);
    // Gives back an action for a button; the screen opens when that action is called.
    Action opening(ScreenKey<screens::EmployeeRef> screen);

    void followEmployee();
    // An empty pick, as after a cancelled list, leaves the cursor where it is.
    void goTo(const Pick& picked);
    void findInList(By by);
    void search(By by);
    void findFragment();
    void add(const std::string& number);
    void erase();

    void chooseStatus();
    void toggleUnemployment();
    void chooseCarrier();
    void clearCarrier();
    void sendTestText();
    void editLocations();
    void chooseResumeFile();
    void viewResume();

    // The leading cursor; the other two are narrowed to its employee.
    Cursor<Premploy> employee_;
    // Holds the carrier and the E-Verify tick.
    Cursor<AddEmpInfo> facts_;
    Cursor<Prcity> locations_;
    // Filled by contactCard(), so that add() can put the focus on the name.
    Handle name_;
};

} // namespace talvs::employees
