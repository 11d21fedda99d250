/*
 * Lets the user tick reports about one employee, then prepares the ticked ones in the order of
 * reportChoices and prints them together.
 */
#include "employees/forms/report_form.h"

#include "shell/dates.h"

namespace talvs::employees {

ReportForm::ReportForm(Workstation& station, const screens::EmployeeRef& employee)
    : EmployeeScreen(station, "Select Reports", employee)
{
    setTitle("Select Reports");
    Items ticks;
    // Indexing the map creates a missing entry as false, so each report starts unticked.
    for (const ReportChoice& choice : reportChoices)
        ticks.push_back(tick(choice.caption, ticked_[choice.report]));
    setContents(Column{
        Group{employee.emp_name, Tiles{2, ticks}.downwards()},
        Row{Stretch{}, Button{"Print", [this] { printTicked(); }}.primary(), CloseButton{}},
    });
}

void ReportForm::printTicked()
{
    const PrintTarget target = askPrintTarget();
    const auto employee = findEmployee(db(), number());
    if (target.isNowhere() || !employee)
        return;

    // The dates are asked for once, and only when Contacts is ticked; otherwise prepare receives a
    // default range.
    const DateRange contactDates = ticked_[EmployeeReport::Contacts] ? drange(*this) : DateRange{};
    std::vector<Report> reports;
    for (const ReportChoice& choice : reportChoices) {
        if (!ticked_[choice.report])
            continue;
        notify(choice.status);
        std::ranges::move(prepare(db(), *employee, choice.report, contactDates), std::back_inserter(reports));
    }
    // With nothing ticked, or nothing prepared, no job is sent.
    if (!reports.empty())
        printTo(target, std::move(reports));
}

} // namespace talvs::employees
