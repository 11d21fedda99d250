#pragma once

#include "joborders/forms/current_order.h"
#include "shell/screen.h"

namespace talvs::joborders {

/// The client of the order, and the department that the order is for.
class ClientPanel {
public:
    ClientPanel(Screen& screen, CurrentOrder& current) : screen_(screen), current_(current) {}

    Item clientCard();
    Item departmentCard();

private:
    Field departmentBox(const ColumnRef& column);
    void call_cli();
    void addAppointment();
    void chooseDepartment();

    Screen& screen_;
    CurrentOrder& current_;
};

} // namespace talvs::joborders
