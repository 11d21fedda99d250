/*
 * Keeps the form's period and the station's reportDates in step, on opening and again at each
 * print, and prints the new hires of that period.
 */
#include "reports/forms/new_hire_form.h"

#include "platform/forms/messages.h"
#include "reports/new_hires.h"
#include "shell/dates.h"

namespace talvs::reports {

NewHireForm::NewHireForm(Workstation& station) : Screen(station, "Employee New Hire List")
{
    // Seven days with both ends counted: opened on the 10th, it starts on the 4th.
    dates_ = {today() - 6, today()};
    station.reportDates = dates_;
    setContents(Column{
        Label{"CREATE DATA"}.bold(),
        Group{"Enter Date Range of the Search:", Row{dateField(*this, field(dates_.first)).named("From"), Label{"To"},
                                                     dateField(*this, field(dates_.last)).named("To")}},
        Row{Stretch{}, Button{"Print Report", [this] { print(); }}.primary()}});
}

void NewHireForm::print()
{
    station().reportDates = dates_;
    // Lives outside the block so that the progress window is gone before the print dialog opens.
    std::optional<Report> report;
    {
        ProgressWindow progress;
        progress.phase("Set Up -- Phase I", 2);
        progress.step();
        progress.phase("Process Data -- Phase III", 2);
        report = newHireList(station().db(), dates_, today());
    }
    printTo(askPrintTarget(), std::move(*report));
    // Follows whatever the print dialog answered.
    close();
}

} // namespace talvs::reports
