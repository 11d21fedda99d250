/*
 * Gives the calendar tests a fixture that opens the callback calendar, finds days on its month map
 * and seeds appointments and callbacks. The seeding helpers write straight to the tables and
 * return the added row, whose rowId a test can then lock or reread. Tests seed before
 * openCalendar, so that the first display already has the rows.
 */
#pragma once

#include "callbacks/diary.h"
#include "callbacks/forms/callback_calendar.h"
#include "callbacks/forms/screens.h"
#include "callbacks/tables.h"
#include "data/contacts.h"
#include "support/office.h"

namespace talvs::callbacks {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The calendar over a small agency: a second staffer MARY (MAR), an employee and a client. Today is Wednesday
/// 11 March 2026.
class CalendarOffice : public OfficeTest {
protected:
    CalendarOffice() : OfficeTest(registerScreens) {}

    void openCalendar(Date start = {}, Continuation<Date> then = {}) { open(screens::showappt, start, then); }
    // The cast is unchecked, so this holds only while the calendar is the driver's current window
    // and not a dialog opened from it.
    CallbackCalendar& calendar() { return *static_cast<CallbackCalendar*>(ui.window()); }
    MonthMap& map() { return calendar().map(); }
    // Cells count from 1. With March 2026 shown, cell 1 is 1 March, so 11 March is cell 11 and 2
    // April is cell 33. The answer changes with the month shown, so work it out again after a
    // move.
    int cellOf(Date day) { return day - map().dateOf(1) + 1; }
    void clickCell(int cell, int times = 1)
    {
        const QPoint centre = map().rectOf(cell).center();
        ui.clickAt(&map(), centre.x(), centre.y(), times);
    }
    // The day must lie on the map as it is shown now.
    void clickDay(Date day, int times = 1) { clickCell(cellOf(day), times); }

    Apptstaf appointment(Date day, const char* initials, const char* start = "09:00", const char* mark = "A",
                         const char* comment = "Interview")
    {
        return add(
            apptstaf,
            {.date = day, .intial = initials, .starthr = start, .ampm = mark, .endhr = "00:00", .comment = comment});
    }
    Prcontac employeeCallback(const Premploy& employee, Date callback, const char* initials, const char* notes,
                              Date contacted = today - 1)
    {
        return add(prcontac, {.emp_number = employee.emp_number,
                              .con_date = contacted,
                              .con_time = "09:00:00",
                              .intials = initials,
                              .notes = notes,
                              .callback = callback});
    }
    Arcontac clientCallback(const Arcustmr& client, Date callback, const char* initials, const char* action,
                            Date contacted = today - 1)
    {
        return add(arcontac, {.number = client.number,
                              .date = contacted,
                              .ctime = "10:00:00",
                              .intial = initials,
                              .action = action,
                              .callback = callback});
    }

    Datadict mary = addUser("MARY");
    Premploy ann = addEmployee("100000001", "ADAMS, ANN", [](Premploy& e) {
        e.emp_phone = "(610)555-0101";
        e.emp_aphone = "(610)555-0102";
    });
    Arcustmr zenith = addClient("20000", "ZENITH FOODS");
};

} // namespace talvs::callbacks
