/*
 * Two cursors filtered by the same employee number drive everything here, one on the employee's
 * record and one on the assignments. The commands act on the row where the assignment cursor
 * stands, so moving with the navigator changes what is scheduled, re-assigned or deleted. Derived
 * windows supply the print button, any further commands and the question asked before a deletion.
 */
#include "assignments/forms/assignment_screen.h"

#include "assignments/lifecycle.h"
#include "platform/forms/end_stops.h"
#include "shell/screens/clients.h"
#include "shell/screens/joborders.h"
#include "shell/screens/timecards.h"

namespace talvs::assignments {

AssignmentScreen::AssignmentScreen(Workstation& station, const std::string& emp_number, std::string emp_name)
    : Screen(station, "Assignments"),
      employee_(*this, premploy, {}, col(&Premploy::emp_number) == emp_number),
      assignment_(*this, prassign, {}, col(&Prassign::emp_number) == emp_number),
      employeeName_(std::move(emp_name))
{
}

std::string AssignmentScreen::caption() const
{
    return "Assignments  --  " + trimmed(employeeName_);
}

Item AssignmentScreen::memos()
{
    constexpr int lines = 6;
    // The boxes belong to different records, so each gives back the lock of its own cursor when
    // the focus leaves it.
    return Row{
        Group{"Notes", field(assignment_, &Prassign::notes)
                           .lines(lines)
                           .named("Notes")
                           .tip("Information concerning only this assignment")
                           .onLeave([this] { assignment_.unlock(); })},
        Group{"Interviewer Notes and Comments",
              field(employee_, &Premploy::emp_genmem)
                  .lines(lines)
                  .named("Interviewer Notes and Comments")
                  .tip("Employee's interview/master comments, rating, reference information")
                  .onEnter([this] { enterComments(); })
                  .onLeave([this] { employee_.unlock(); })},
    };
}

Item AssignmentScreen::commands(Button print, Items others)
{
    // The row is read when the button is pressed, not when the buttons are built, so the schedule
    // is that of the assignment current at that moment.
    const auto openSchedule = [this] { open(screens::etimcard, {employeeName_, assignment_->rowId}); };
    Items row{
        navigatorStoppingAtEnds(assignment_)
            .tips({"Top record", "Previous record", "Next record", "Bottom record"})
            .needsRow(assignment_)
            .as(navigator_),
        Stretch{},
        Button{"&Re-assign", [this] { reassign(); }}.tip("Re-assign employee to same job order").needsRow(assignment_),
        Button{"&Schedule", openSchedule}
            .tip("Utilize the employee's schedule for this assignment")
            .needsRow(assignment_),
        print.tip("Print the employee's schedule for this assignment").needsRow(assignment_),
        Button{"&Delete", [this] { erase(); }}.needsRow(assignment_),
    };
    // A window's own commands go in after Delete, which keeps Close at the end of the row.
    row.insert(row.end(), others.begin(), others.end());
    row.emplace_back(Button{"Close", [this] { close(); }}.as(close_));
    return Row(row);
}

void AssignmentScreen::enterComments()
{
    // The lock is taken on entering the box, before anything is typed. If the record is in use,
    // the focus goes to Close so that the user is not left in a box without its lock, and the
    // exception still travels on.
    try {
        employee_.lock();
    } catch (const InUse&) {
        close_.focus();
        throw;
    }
}

void AssignmentScreen::openClient()
{
    open(screens::clientad, {assignment_->number});
}

void AssignmentScreen::openJobOrder()
{
    open(screens::joborder, {assignment_->number, assignment_->jobno});
}

void AssignmentScreen::pickSkill(By by)
{
    // Locking comes first, so that a row in use is refused before a skill has been looked up. A
    // pick that yields nothing leaves the code unchanged.
    assignment_.lock();
    if (const Pick skill = locskill(*this, assignment_->skillcode, by))
        assignment_.set(&Prassign::skillcode, skill->number);
}

void AssignmentScreen::reassign()
{
    if (!confirm("Are your sure you want to re-assign this employee?", "Re-assign This Employee?"))
        return;
    // The new assignment is added through the database rather than the cursor, so the cursor has
    // to catch up before it can go to the new row's id.
    const Prassign added = assignments::reassign(db(), *assignment_, today());
    unlockRows();
    assignment_.catchUp();
    assignment_.goTo(added.rowId);
}

void AssignmentScreen::erase()
{
    if (!confirmDeletion())
        return;
    assignment_.remove();
    assignment_.first();
}

} // namespace talvs::assignments
