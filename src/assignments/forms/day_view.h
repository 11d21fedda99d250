#pragma once

#include "assignments/shifts.h"
#include "shell/screen.h"

namespace talvs::assignments {

class DayBoard;

/// `day_view`: the shifts of one day of a calendar, four columns to a page.
class DayView : public Screen {
public:
    DayView(Workstation& station, CalendarScope scope, Date day, std::string printhead);

private:
    Item commands();
    Item viewSettings();

    /// Reads the day again and shows that page of it, or the last, with nothing selected.
    void load(int page);
    void showPage(int page);
    void fitWidth();
    int pageCount() const;
    /// Null when there is none.
    const NamedShift* selected() const;

    void showDetails();
    void fill();
    void erase();
    void findEmployee();
    void retime(int column, ShiftTimes times);
    void printDay(const std::string& title, const std::string& subtitle);

    CalendarScope scope_;
    Date day_;
    std::string caption_;
    std::string printhead_;
    QColor unfilledColour_;
    DayBoard* board_;
    std::vector<NamedShift> shifts_; // a column each
    int page_ = 0;
    std::optional<bool> narrow_;
};

} // namespace talvs::assignments
