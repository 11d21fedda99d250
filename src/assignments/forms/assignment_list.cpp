/*
 * Shows all of an employee's assignments in a grid, where rates, dates and reference are edited in
 * place and the rest is picked or opened by right click. Those actions work on the current row of
 * assignment_. An assignment holds only its client's number, so the names are kept in clientNames_
 * and read again when the rows have changed.
 */
#include "assignments/forms/assignment_list.h"

#include "assignments/schedule_cards.h"
#include "data/clients.h"
#include "employees/widgets/pickers.h"
#include "shell/dates.h"
#include "shell/prompts.h"

namespace talvs::assignments {

AssignmentList::AssignmentList(Workstation& station, const screens::EmployeeRef& employee)
    : AssignmentScreen(station, employee.emp_number, employee.emp_name)
{
    setTitle(caption());
    // Read before the grid is set up, so that its client column has names to show from the start.
    readClientNames();
    onRefresh([this] { readClientNames(); });

    const auto printSchedule = [this] {
        const PrintTarget target = askPrintTarget();
        // Uses the standard layout, so no form is asked for here.
        Report cards = scheduleCardsLike(db(), *assignment_).useStandardLayout();
        if (cards.rows().size() > 0) // none when its job order, client or employee is gone
            printTo(target, std::move(cards));
    };
    setContents(Column{Group{"Related Job Order Information",
                             Grid{assignment_, columns()}.rows(8).whenEmpty("This employee has no assignments")},
                       memos(), commands(Button{"&Print Sch", printSchedule})});
    setOpeningSize(960, 0);
}

GridColumns AssignmentList::columns()
{
    // Looking up a client that is not on file adds an empty name to clientNames_, so the cell
    // stays blank.
    return {
        column("Status", &Prassign::emp_status).onRightClick("Select A Status", [this] { pickStatus(); }),
        column("Client", [this](const Prassign& row) { return clientNames_[row.number]; })
            .characters(28)
            .needs(Right::EmployeeAssignmentClient)
            .onRightClick("Go to the client", [this] { openClient(); }),
        column("Job #", &Prassign::jobno)
            .needs(Right::EmployeeAssignmentOrder)
            .onRightClick("Go to the job order", [this] { openJobOrder(); }),
        dateColumn("Start Date", &Prassign::startdate),
        dateColumn("End Date", &Prassign::enddate),
        column("Pay", &Prassign::pay).editable(),
        column("Bill", &Prassign::bill).editable(),
        column("Skill", &Prassign::skillcode).onRightClick("Choose a skill", [this] { pickSkill(By::Name); }),
        column("Reference", &Prassign::reference).editable(),
    };
}

GridColumn AssignmentList::dateColumn(const char* heading, Date Prassign::*date)
{
    // The column is captured by value, because the action runs long after this call. The calendar
    // is given the date that the row has now.
    return column(heading, date).editable().onRightClick(chooseADate, [this, date] {
        assignment_.set(date, datepick(*this, (*assignment_).*date));
    });
}

void AssignmentList::readClientNames()
{
    // Stores the present revision and compares the one before: read at 7, a refresh at 7 returns
    // here and one at 8 reads again.
    if (std::exchange(namesReadAt_, assignment_.revision()) == assignment_.revision())
        return;
    // One query fetches the clients of all the employee's assignments, instead of one for each row
    // drawn.
    const auto own = db().from(prassign).where(assignment_.restriction());
    db().from(arcustmr)
        .where(own.holds(&Prassign::number, &Arcustmr::number))
        .only({&Arcustmr::number, &Arcustmr::name})
        .each([this](const Arcustmr& client) { clientNames_[client.number] = client.name; });
}

void AssignmentList::pickStatus()
{
    // Picked before the edit begins, so that the row is not held in an edit while the list is
    // open.
    const std::string code = employees::getstat(assignment_->emp_status);
    // The status and the priority that follows from it change in the same edit, so they cannot
    // drift apart.
    assignment_.edit([&](Prassign& row) {
        row.emp_status = code;
        updatePriority(row, employee_->emp_name);
    });
}

bool AssignmentList::confirmDeletion()
{
    return confirmErase("Erase A Record?");
}

} // namespace talvs::assignments
