/*
 * Sets up the employees, orders and shifts that the calendar tests share. Shifts are built in
 * memory by one helper and stored under a new id by another, and the listing reads them back from
 * the database as short texts to compare. Shifts of the second order stay out of that listing,
 * which lets tests use them as conflicts.
 */
#pragma once

#include "assignments/forms/screens.h"
#include "assignments/scheduling.h"
#include "support/office.h"

namespace talvs::assignments {

/// Two employees and two orders of different clients, in March 2026, whose first day is a Sunday.
class CalendarTest : public OfficeTest {
protected:
    CalendarTest() : OfficeTest(registerScreens) {}

    static Date march(int day) { return {2026, 3, day}; }
    /// From one whole hour to another.
    static ShiftTimes hours(int start, int end) { return {start * minutesPerHour, end * minutesPerHour}; }

    AssgAppt shiftOf(const Joborder& job, int day, ShiftTimes times) const
    {
        return scheduled({.jrec_id = job.jobno, .arrec_id = job.custno, .skrec_id = skill, .pay = 12, .bill = 18},
                         march(day), times);
    }
    // Without an employee the shift gets the empty number of a blank row and counts as unfilled.
    AssgAppt addShift(const Joborder& job, int day, ShiftTimes times, const Premploy& employee = {})
    {
        return add(assg_appt, shiftOf(job, day, times), [&](AssgAppt& shift) {
            shift.record_id = newShiftId(db);
            shift.mrec_id = employee.emp_number;
        });
    }

    /// The order's shifts by day, each as "10 08:00-17:00 111111111".
    Texts shifts() const
    {
        Texts texts;
        const auto own = db.from(assg_appt).where(&AssgAppt::jrec_id, order.jobno);
        // The end shows no day, so a shift past midnight reads "11 22:00-06:00".
        own.orderBy({&AssgAppt::schedule}).each([&](const AssgAppt& shift) {
            texts.push_back(shift.start_time.text("d HH:mm-") + shift.end_time.text("HH:mm") +
                            (isFilled(shift) ? " " + shift.mrec_id : ""));
        });
        return texts;
    }

    // The fixture gives neither employee an assignment or a shift; tests add what they need.
    Premploy ann = addEmployee("111111111", "ADAMS, ANN");
    Premploy bob = addEmployee("222222222", "BROWN, BOB");
    Joborder order =
        addJobOrder(addClient("10001", "ACME TOOL WORKS"), [](Joborder& row) { row.title = "FILE CLERK"; });
    Joborder elsewhere = addJobOrder(addClient("10002", "BAKER FOODS"));
};

} // namespace talvs::assignments
