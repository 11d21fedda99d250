// What the month calendar does to many shifts at once.
#include "assignments/forms/calendar_dialogs.h"
#include "assignments/forms/month_view.h"
#include "assignments/forms/shift_dialogs.h"
#include "shell/locators.h"

namespace talvs::assignments {
namespace {

void requireDates(const std::vector<Date>& dates)
{
    // Throwing ends the whole command, so callers can count on a first date afterwards; create()
    // takes dates.front().
    if (dates.empty())
        throw Refusal("No Dates Chosen", "Information");
}

int daysAfterMonday(Date day)
{
    // Monday, 1, gives (1 + 6) % 7 = 0, and Sunday gives 6 whether it is counted as 0 or 7.
    return (static_cast<int>(day.weekday()) + 6) % 7;
}

bool canFill(FillObstacle obstacle)
{
    if (obstacle == FillObstacle::TooFewShifts) {
        warn("All days MUST have the same number of unfilled appointments.  Schedule appointments individually.",
             "Inconsistent Number of Appointments");
    } else if (obstacle == FillObstacle::DifferentTimes) {
        warn("All appointments MUST be the same time frame.  Schedule appointments individually.",
             "Inconsistent Times");
    }
    // An obstacle without a message above would still stop the filling.
    return obstacle == FillObstacle::None;
}

} // namespace

/// From the current day on: through the last selected day, or by a weekly pattern. Nothing when that was not given.
std::optional<std::vector<Date>> MonthView::runOfDates(Days days)
{
    const Date first = month_->currentDay();
    if (days == Days::Selected) {
        const std::set<Date>& selected = month_->selectedDays();
        // The set is sorted, so its last element is the latest day. Days between are included even
        // if not selected: from the 3rd, with the 5th and 9th selected, the run goes from the 3rd
        // to the 9th.
        return everyDay({first, selected.empty() ? Date() : *selected.rbegin()});
    }
    const std::optional<Recurrence> pattern = recurr_assign(*this, first);
    return pattern ? std::optional(pattern->datesFrom(first)) : std::nullopt;
}

void MonthView::create(Days days)
{
    const int perDay = num_emp();
    if (perDay == 0)
        return;
    // Takes just the selected days, without the gaps that runOfDates() would fill.
    std::vector<Date> dates(month_->selectedDays().begin(), month_->selectedDays().end());
    if (days == Days::Weekly) {
        const std::optional<Recurrence> pattern = recurr_assign(*this, month_->currentDay());
        if (!pattern || pattern->weekdays.empty())
            return;
        // Weekday by weekday, from Monday on.
        dates = pattern->datesFrom(month_->currentDay());
        // Stable, so dates of one weekday keep their order: Wednesday 3, Monday 8, Wednesday 10
        // become 8, 3, 10. The first of them, here the 8th, is the date that add_emp gets.
        std::ranges::stable_sort(dates, {}, daysAfterMonday);
    }
    requireDates(dates);
    if (const std::optional<AssgAppt> shift = add_emp(*this, scope_.key, dates.front()))
        createShifts(db(), *shift, dates, perDay);
}

void MonthView::fill(Days days)
{
    int wanted = num_emp();
    // Asks again until the number fits. Zero ends the loop and, below, the command, without a
    // question about dates.
    for (; wanted > currentCount().unfilled; wanted = num_emp())
        warn("Number of employees is greater then the unfilled appointments", "Too many employees");
    const std::optional<std::vector<Date>> dates = wanted > 0 ? runOfDates(days) : std::nullopt;
    if (!dates)
        return;
    requireDates(*dates);
    // Checked for all dates before any employee is chosen, so a refusal leaves no shift half
    // filled.
    if (!canFill(obstacleToFilling(db(), scope_.key, *dates, wanted)))
        return;
    for (const std::string& emp_number : rschd_emp(*this, scope_.key, wanted))
        showConflicts(*this, fillShifts(db(), scope_.key, *dates, emp_number));
}

void MonthView::express(Days days)
{
    const Pick employee = locemp(*this);
    if (!employee)
        return;
    const auto shift = radd_emp(*this, assignmentFor(db(), scope_.key, employee->number), month_->currentDay());
    // Dates are asked for once there is a shift; backing out of either dialog stores nothing.
    if (const std::optional<std::vector<Date>> dates = shift ? runOfDates(days) : std::nullopt)
        showConflicts(*this, expressShifts(db(), *shift, *dates, employee->number));
}

void MonthView::erase(bool unfilled)
{
    // Refused before the dialog opens, so nobody answers its questions for nothing.
    if (unfilled && currentCount().unfilled == 0)
        throw Refusal("There Are No Unfilled Appointments To Delete", "Alert");
    if (!unfilled && currentCount().filled == 0)
        throw Refusal("There Are No Filled Appointments To Delete", "Alert");
    if (const std::optional<Removal> removal = emp_delete(*this, scope_, month_->currentDay(), unfilled))
        removeShifts(db(), scope_, month_->currentDay(), *removal);
}

} // namespace talvs::assignments
