/*
 * Shows the assignments of one client for chosen dates and statuses, with a printed report of the
 * same rows. The constructor runs the query once and hands the result to the cursor, which then
 * feeds the grid, the notes box, the sort bar and the report. Double-clicks open the assignment or
 * the employee of the current row.
 */
#include "clients/forms/activity_form.h"

#include "data/clients.h"
#include "platform/core/text.h"
#include "platform/printing/report.h"
#include "shell/prompts.h"
#include "shell/screens/assignments.h"

namespace talvs::clients {

ActivityForm::ActivityForm(Workstation& station, const screens::ActivityArgs& args)
    : Screen(station, "Employee Activity")
{
    rows_.assign(employeeActivity(db(), args.number, args.dates, args.statuses, can(Right::ViewStaff)));

    // A number that is not on file gives a blank client, so the heading and the report fields stay
    // empty instead of the form failing to open.
    const Arcustmr client = findClient(db(), args.number).value_or(Arcustmr());
    const std::string selection = "Starting " + args.dates.first.text() + " to " + args.dates.last.text() +
                                  ", status " + joined({args.statuses.begin(), args.statuses.end()}, " ");
    // The client and the selection text are captured by value because the button runs this long
    // after the constructor's locals are gone.
    const auto printList = [this, client, selection] {
        print(Report{"cli_emp", rows_.rows()}
                  .set("custname", client.name)
                  .set("alocation", client.location)
                  .set("selection", selection));
    };
    setContents(Column{
        Row{Label{client.name}.heading(), Stretch{}, Label{selection}.tone(Tone::Muted)},
        list(),
        Fields{{"Notes",
                field(rows_, &Cliemp::notes).readOnly().lines(3).tip("Information concerning only this assignment")}},
        Row{SortBar{rows_}, Stretch{}, Button{"Print Report", printList}, CloseButton{}},
    });
    setOpeningSize(920, 540);
}

Item ActivityForm::list()
{
    // The row is read at the moment of the double-click, so the assignment opened is that of the
    // current row.
    const auto openAssignment = [this] { open(screens::assign, {rows_->number, rows_->name, rows_->job}); };
    return Grid{
        rows_,
        {column("Number", &Cliemp::number),
         column("Name", &Cliemp::name).tip("Double-click a name for the employee's record").onDoubleClick([this] {
             openEmployee();
         }),
         column("Job#", &Cliemp::job).tip("Double-click a job for the assignment").onDoubleClick(openAssignment),
         column("Pay", &Cliemp::pay), column("Bill", &Cliemp::bill), column("Start", &Cliemp::start),
         column("End", &Cliemp::end), column("Status", &Cliemp::status), column("Skill", &Cliemp::skill)}}
        .whenEmpty("No assignment has these dates and statuses")
        .afterSort([this] { rows_.first(); });
}

void ActivityForm::openEmployee()
{
    // The visibility check comes first and applies to every user. After it, a user without the
    // staff right gets the record only if the assignment's pcycle is blank; otherwise the
    // double-click opens nothing.
    requireVisibleEmployee(*this, rows_->number);
    if (can(Right::ViewStaff) || isBlank(rows_->pcycle))
        open(screens::employee, {rows_->number});
}

} // namespace talvs::clients
