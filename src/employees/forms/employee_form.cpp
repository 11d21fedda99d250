/*
 * Lays out the employee master page and ties its controls to the form's commands. The constructor
 * places employee_, makes the extra facts and the locations follow it, and then builds header,
 * cards and command bar as one tree. Cards bind their columns through a few shared builders, so a
 * change to one of those reaches many fields. The tree is built once while the cursor goes on
 * moving, which is why captions, conditions and actions that depend on the employee are lambdas
 * reading the current record.
 */
#include "employees/forms/employee_form.h"

#include "data/code_tables.h"
#include "data/phones.h"
#include "employees/forms/new_number.h"
#include "employees/hiring.h"
#include "employees/widgets/pickers.h"
#include "platform/forms/command_group.h"
#include "shell/dates.h"
#include "shell/prompts.h"
#include "shell/screens/assignments.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/documents.h"
#include "shell/screens/paycalc.h"

namespace talvs::employees {

namespace {

using E = Premploy;

constexpr auto timeMask = "99:99AA";
constexpr auto findTip = "'Left click for name -- right click for number'";
constexpr int textWidth = 26; // characters of the longer boxes

// Called from a choices() lambda on the "Referred" box, so the table is read when the choices are
// asked for and not while the page is laid out.
Choices referralSources(const Database& db)
{
    Choices sources;
    db.from(refer).orderBy({&Refer::name}).each([&](const Refer& source) { sources.emplace_back(source.name); });
    return sources;
}

} // namespace

// The title goes to the Screen base, which is constructed before employee_. It must therefore stay
// a lambda that is called later; reading the name directly at this point would touch a cursor that
// does not exist yet. The Right::ViewStaff test is made once, here, and decides the filter
// employee_ is opened with.
EmployeeForm::EmployeeForm(Workstation& station, const screens::EmployeeArgs& args)
    : Screen(station, [this] { return trimmed(employee_->emp_name) + "  --  Employee Record"; }),
      employee_(*this, premploy, {&E::emp_name}, visibleEmployees(can(Right::ViewStaff))),
      facts_(*this, add_emp_info),
      locations_(*this, prcity)
{
    // Without a number in the arguments, the cursor stays where opening it by name has put it.
    if (!args.emp_number.empty())
        employee_.seek(col(&E::emp_number) == args.emp_number, {&E::emp_number});
    // Locations can follow by a shared column. The extra facts are instead found by row id through
    // extraFacts(), so they need a move handler.
    locations_.follow(employee_, &Prcity::emp_number, &E::emp_number);
    employee_.onMove([this] { followEmployee(); });
    // The seek above ran before the handler was registered, so the first employee needs this
    // direct call. Without it facts_ would stay unrestricted until the next move.
    followEmployee();

    setContents(Column{
        header(),
        Row{
            Column{contactCard(), emergencyCard()},
            Column{applicationCard(), availabilityCard(), preferencesCard()},
            Column{verificationCard(), locationsCard(), resumeCard()},
        }
            .shares({1, 1, 1}),
        commandBar(),
    });
}

Item EmployeeForm::header()
{
    // Tells three states apart: no row gives "No employee", a row with a blank name "New
    // employee", and otherwise the name itself. The row test comes first because the name is read
    // through the cursor.
    const auto name = [this]() -> std::string {
        if (!employee_.hasRow())
            return "No employee";
        return isBlank(employee_->emp_name) ? "New employee" : employee_->emp_name;
    };
    // The phone lookup and "Add" use a plain Button and not button(), which would demand a current
    // row. With no employee on show, a user holding Right::AddDeleteEmployee can thus still add
    // one. "Find", "Search", the name fragment and "Del" start from the present record and do need
    // a row.
    return Row{
        Label{name}.heading(),
        Stretch{},
        searchButton("Find", [this](By by) { findInList(by); }).tip(findTip).needsRow(employee_),
        searchButton("Search", [this](By by) { search(by); }).tip(findTip).needsRow(employee_),
        Label{"By part of a name"}.tone(Tone::Muted),
        button("?", "Locate A Name Fragment ", [this] { findFragment(); }).compact(),
        Label{"By phone"}.tone(Tone::Muted),
        Button{"?", [this] { goTo(locateByPhone(*this)); }}.tip("Locate An Employee By Phone Number").compact(),
        Navigator{employee_},
        Button{"Add", [this] { add(getssn(db())); }}
            .tip("Add an employee record")
            .onRightClick("add without an SSN", [this] { add(getssnlast(db())); })
            .needs(Right::AddDeleteEmployee),
        button("Del", "Delete employee's record", [this] { erase(); }).needs(Right::AddDeleteEmployee),
    };
}

// Draws on two cursors: the cell number belongs to employee_, but the carrier beside it is text2
// of the extra facts. The employee number is read-only here, since it is settled when the record
// is added.
Item EmployeeForm::contactCard()
{
    return Group{
        "Contact",
        Fields{
            {"Name (Last, First Initial.)",
             capitals(&E::emp_name, "Last Name, First Name Middle Initial ").as(name_).onLeave([this] {
                 // Leaving the name box hands the whole record to indexName(), for which the
                 // cursor must stand on a row.
                 if (employee_.hasRow())
                     indexName(db(), *employee_);
             })},
            {"SSN/Employee Number", box(&E::emp_socsec).readOnly().skipped()},
            {"Address", capitals(&E::emp_addr, "Employee's street address").trimmed()},
            {"City", capitals(&E::emp_city, "Employee's city").trimmed()},
            {"State, ZIP", box(&E::emp_state, "Employee's state code ").upperCase().named("State"),
             box(&E::emp_zip, "Employee's zipcode").upperCase().named("ZIP")},
            {"Phone", box(&E::emp_phone, "Employee's phone number").mask(phoneMask)},
            {"Alt. #", box(&E::emp_aphone, "Employee's alternate phone number").mask(phoneMask)},
            {"Cell #/Carrier",
             box(&E::phone2).mask(phoneMask).onRightClick("send a test text message", [this] { sendTestText(); }),
             button([this] { return facts_->text2; }, "Cell Phone Carrier for Text Messages/Right Click to Clear",
                    [this] { chooseCarrier(); })
                 .named("Carrier")
                 .characters(11)
                 .onRightClick("clear", [this] { clearCarrier(); })},
            {"Email", mailField(*this, box(&E::email).characters(textWidth))},
            {"Mail", box(&E::mail, "Employee's mail code for check distribution").upperCase().trimmed()},
        },
    };
}

// Unlike the contact numbers, this one has a mask of its own with the literals dropped: (555)
// 010-1234 is kept as 5550101234. Code that compares it with another phone column has to allow for
// that.
Item EmployeeForm::emergencyCard()
{
    return Group{
        "In an Emergency",
        Fields{
            {"Emergency Contact", capitals(&E::emer_name, "Person to contact in case of emergency").trimmed()},
            {"Phone", box(&E::emrg_tele, "Emergency contact phone number").mask("(999) 999-9999", Literals::Dropped)},
        },
        Stretch{},
    };
}

// The status label is more than a caption: its tone shows the unemployment flag and its right
// click toggles it, hence the tab stop. The status button beside it stays disabled while the name
// is blank, so a new record needs a name before a status can be chosen.
Item EmployeeForm::applicationCard()
{
    return Group{
        "Application",
        Fields{
            {Label{"Status"}
                 .tabStop()
                 .tone([this] { return employee_->unemp ? Tone::Accent : Tone::Normal; })
                 .onRightClick("toggle the unemployment flag", [this] { toggleUnemployment(); }),
             button([this] { return employee_->emp_status; }, "Employee's global status", [this] { chooseStatus(); })
                 .named("Global status")
                 .characters(4)
                 .enabledIf([this] { return !isBlank(employee_->emp_name); })},
            {"Position",
             capitals(&E::position_a, "Position originally applied for -- this field is not used for searching")
                 .trimmed()},
            {"Referred", box(&E::hearof, "Click the down arrow to select how the employee was referred")
                             .characters(textWidth)
                             .choices([this] { return referralSources(db()); })},
            {"Min. Rate", box(&E::emp_min_ra, "Minimum acceptable payrate").atLeast(0).dollars().blankZero()},
        },
    };
}

// The days are seven separate flags, not one value; at four tiles across they take two rows. The
// times are masked text such as 08:30AM, and the mask by itself does not compare "From" with "To".
Item EmployeeForm::availabilityCard()
{
    return Group{
        "Available",
        Fields{
            {"Date Available", dateField(*this, box(&E::emp_avail, "Date available for first job"))},
            {"From", box(&E::avil_tm_st, "Time the employee is willing to begin work").mask(timeMask),
             Label{"To"}.tone(Tone::Muted),
             box(&E::avil_tm_fn, "Time the employee needs to finish work").mask(timeMask).named("To")},
            {"Shift", Tiles{4, {check("1st", &E::shift_1), check("2nd", &E::shift_2), check("3rd", &E::shift_3)}}},
            {"Days Available",
             Tiles{4,
                   {check("Mon.", &E::full_mon), check("Tue.", &E::full_tue), check("Wed.", &E::full_wed),
                    check("Thr.", &E::full_thr), check("Fri.", &E::full_fri), check("Sat.", &E::full_sat),
                    check("Sun.", &E::full_sun)}}},
        },
    };
}

// Two columns are easily confused: perm is the wish for a permanent position, permjob the wish for
// temp to hire work. Both can be ticked, as these are independent flags.
Item EmployeeForm::preferencesCard()
{
    return Group{
        "Preferences",
        Tiles{
            3,
            {
                check("Full-time", &E::fulltime,
                      "Click here to indicate the employee is willing to work a full-time position"),
                check("Part-time", &E::partime,
                      "Click here to indicate the employee is willing to work a part-time assignment"),
                check("Perm", &E::perm, "Click here to indicate the employee is willing to work a permanent position"),
                check("Long Term", &E::long_term,
                      "Click here to indicate the employee is willing to work a long term assignment"),
                check("Same Day", &E::same_day,
                      "Click here if the employee is willing to work the day called for an assignment"),
                check("Temp/Hire", &E::permjob, "Click here if the employee is looking for temp to hire work"),
                check("Trans.", &E::car, "Click here if the employee has their own transportation"),
                check("Smoking Env.", &E::smoker, "Click here if employee prefers a smoking environment"),
            }},
        Stretch{},
    };
}

// "E-Verify" is log4 of the extra facts, so it goes through tick() on facts_, while its neighbours
// use check() on the master record. The registration number can be entered while "Right To Work",
// the citizen column, is not ticked; the condition is a lambda and so follows later changes of the
// tick.
Item EmployeeForm::verificationCard()
{
    return Group{
        "Verified",
        Row{
            check("References", &E::refcheck, "Employee References Are Checked"),
            check("I9", &E::inine, "Employee Has An I9"),
            check("W4", &E::wfour, "Employee Has A W4"),
            tick("E-Verify", facts_, &AddEmpInfo::log4).tip("Employee Has Been E-Verified "),
        },
        check("Right To Work", &E::citizen, "Click here if employee has right to work in the U.S."),
        Fields{
            {"Alien Reg. #",
             box(&E::alien_reg, "Alien registration number").enabledIf([this] { return !employee_->citizen; })},
            {"Alien Reg. Expiration", dateField(*this, box(&E::alexpir, "Date alien reg. number expires"))},
        },
    };
}

// The grid lists the rows that follow the current employee. A heading click and a right click lead
// to the same command, which locks the employee and opens the screen where locations are chosen.
Item EmployeeForm::locationsCard()
{
    return Grid{locations_,
                {column("Locations Available To Work In", &Prcity::city)
                     .characters(textWidth)
                     .tip("Click here to view list of possible locations")
                     .onHeaderClick([this] { editLocations(); })}}
        .named("Locations")
        .rows(3)
        .whenEmpty("Click the heading to choose")
        .tip("Click the title bar to select locations where the employee is willing to work")
        .onRightClick("select locations", [this] { editLocations(); });
}

// The left click shows the file named in resname, the right click the stored picture and text.
// Picking a file sets the name alone; the "Resume On File" tick is a column of its own and has to
// be set separately.
Item EmployeeForm::resumeCard()
{
    return Group{
        "Resume",
        Row{check("Resume On File", &E::resume, "Click here if the employee has a resume attached to their record"),
            Stretch{},
            button("View/Edit", "Left Click on Resume to View/Edit", [this] { viewResume(); })
                .onRightClick("the stored picture and text", opening(screens::resume))
                .needs(Right::EmployeeResume)},
        Fields{{"Resume File Name", box(&E::resname)
                                        .upperCase()
                                        .characters(22)
                                        .onRightClick("choose a file", [this] { chooseResumeFile(); })}},
    };
}

Item EmployeeForm::commandBar()
{
    const auto openAssignments = [this] { open(screens::assign, {employee_->emp_number, employee_->emp_name}); };
    // Both the employee and today() are taken at the click, so a form left open overnight opens
    // the calendar on the new day.
    const auto openCalendar = [this] {
        open(screens::month_view, {screens::calendar_mode::employee, employee_->emp_number, today()});
    };
    // The right is checked inside the action because the two clicks on "TAX" ask for different
    // ones: EmployeeTax for the left and EmployeeBenefits for the right. A single needs() on the
    // button could not tell them apart.
    const auto openTaxData = [this] {
        require(Right::EmployeeTax);
        // opening() just returns an action; without the second pair of brackets no screen would
        // open.
        opening(screens::paydata)();
    };
    const auto openBenefits = [this] {
        require(Right::EmployeeBenefits);
        opening(screens::bendata)();
    };

    // The shares at the end go by position and equal the number of buttons in the groups: 3 for
    // Skills, 4 for Background, 3 for Work, 3 for Payroll and 2 for Documents. Adding a button or
    // moving a group means changing that list too.
    return Row{
        commandGroup(
            "Skills",
            {button("INDU", "Industrial skills search criteria", opening(screens::i_skills))
                 .needs(Right::EmployeeSkills),
             button("CLER", "Clerical skills search criteria", opening(screens::c_skills)).needs(Right::EmployeeSkills),
             button("SKILL", "User defined skills search criteria", opening(screens::eqry))
                 .needs(Right::EmployeeSkills)}),
        commandGroup("Background",
                     {button("HIST", "Employee's previous work history", opening(screens::ehist1)),
                      button("TEMP", "Employee's previous temporary experience", opening(screens::tempexp)),
                      button("EDUC", "Employee's educational background", opening(screens::educ)),
                      button("INTV", "Employee's interview/master comments, rating, reference information",
                             opening(screens::interv))
                          .needs(Right::EmployeeInterview)}),
        commandGroup("Work",
                     {button("CONT", "Employee's telephone contact information", opening(screens::econlog))
                          .needs(Right::EmployeeContacts),
                      button("ASSIG", "Left click for individual assignments, right click for summary of assignments",
                             openAssignments)
                          .onRightClick("summary", opening(screens::assignb))
                          .needs(Right::EmployeeAssignments),
                      Button{"Calendar", openCalendar}.tip("Employee Schedule")}),
        commandGroup(
            "Payroll",
            {button("TAX", "Employee's tax related information/Right click for benefit data", openTaxData)
                 .onRightClick("benefit data", openBenefits),
             button("ADJ", "Left click for individual payroll adjustments, right click for summary of adjustments",
                    opening(screens::prdeduct))
                 .onRightClick("summary", opening(screens::prdeductb))
                 .needs(Right::EmployeeDeductions),
             button("PAY", "Employee's pay history", opening(screens::payview)).needs(Right::EmployeePay)}),
        commandGroup("Documents",
                     {button("Print", "Print employee reports", opening(screens::getrepor)).needs(Right::PrintEmployee),
                      button("M", "Left Click for Mass Mail Merge/Right Click For Individual Mail Merge",
                             [this] { open(screens::mailmrg); })
                          .onRightClick("individual merge", opening(screens::empldocs))
                          .needs(Right::EmployeeMailMerge)}),
    }
        .shares({3, 4, 3, 3, 2});
}

// The base of capitals() and check(). It is fixed to employee_, so columns of the extra facts have
// to be bound with field() or tick() instead.
Field EmployeeForm::box(const ColumnRef& column, std::string tip)
{
    return field(employee_, column).tip(std::move(tip));
}

// Fixes the width at textWidth, which keeps names, address and position equally wide; callers add
// trimmed() where they want it.
Field EmployeeForm::capitals(const ColumnRef& column, std::string tip)
{
    return box(column, std::move(tip)).upperCase().characters(textWidth);
}

// Puts the caption on the box itself, so these ticks can stand in rows and tiles without a label
// from Fields. The tip may be left out, as for shifts and days.
Field EmployeeForm::check(const char* caption, const ColumnRef& column, std::string tip)
{
    return box(column, std::move(tip)).caption(caption);
}

/// A button that needs an employee.
Button EmployeeForm::button(LiveText caption, std::string tip, Action action)
{
    // needsRow() is set here for the callers, whose actions read through employee_ and so depend
    // on a current row.
    return Button{std::move(caption), std::move(action)}.tip(std::move(tip)).needsRow(employee_);
}

// Returns an action and opens nothing yet. The screen key is copied into the lambda because the
// parameter is gone by the time of the click, whereas number and name are read at that moment, so
// the sub-screen gets the employee then on show.
Action EmployeeForm::opening(ScreenKey<screens::EmployeeRef> screen)
{
    return [this, screen] { open(screen, {employee_->emp_number, employee_->emp_name}); };
}

} // namespace talvs::employees
