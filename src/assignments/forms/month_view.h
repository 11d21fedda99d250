#pragma once

#include "assignments/forms/month_grid.h"
#include "assignments/scheduling.h"
#include "shell/screen.h"
#include "shell/screens/assignments.h"

namespace talvs::assignments {

/// `month_view`: the shifts of a job order, a client or an employee, counted by day.
class MonthView : public Screen {
public:
    MonthView(Workstation& station, const screens::CalendarArgs& args);

private:
    /// Which days an action takes: those selected in the month, or a weekly pattern that it asks for.
    enum class Days { Selected, Weekly };

    Item monthBar();
    Item commands();
    Item legend();
    /// An action after which the month is read again, whatever became of it.
    Action thenLoad(Action action);
    void load_assg();
    DayCount currentCount() const;

    void openDay();
    void showHours();
    void pickColour(const Setting<std::int64_t>& setting);

    // month_actions.cpp
    std::optional<std::vector<Date>> runOfDates(Days days);
    void create(Days days);
    void fill(Days days);
    void express(Days days);
    void erase(bool unfilled);

    CalendarScope scope_;
    std::string caption_;
    MonthGrid* month_;
    std::map<Date, DayCount> counts_;
    std::map<std::string, QColor> colours_; // by the name of the setting
};

} // namespace talvs::assignments
