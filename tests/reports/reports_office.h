/*
 * Provides the office that the report tests share: the records to report on, helpers that add or
 * change more of them, and short answers to the dialogs. The records are stored while the fixture
 * is constructed, so they exist before a derived SetUp runs. Tests change them through one helper
 * that keeps the row in memory and the row in the database the same, and read a report's rows back
 * one column at a time.
 */
#pragma once

#include "data/contacts.h"
#include "data/skill_screens.h"
#include "reports/forms/screens.h"
#include "reports/staffing.h"
#include "shell/screens/reports.h"
#include "support/office.h"

namespace talvs::reports {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// An office with the report actions and a small agency: two clients with a department each, a job order of each,
/// and two temporary employees.
class ReportsOffice : public OfficeTest {
protected:
    ReportsOffice() : OfficeTest(registerScreens) {}

    Arcldept department(const Arcustmr& client, const char* name, const std::string& contact)
    {
        return add(arcldept, {.number = client.number,
                              .deptname = name,
                              .contact = contact,
                              .phone = "(814)555-0140",
                              .ext = "12",
                              .cliid = newDepartmentId(db)});
    }
    // Adds a calendar shift that carries the keys of its assignment: job, client, employee and the
    // record number as text. The end comes from the length in minutes, so 8:00 with 510 minutes
    // ends at 16:30. The adjustment can break one of these links on purpose.
    AssgAppt shift(const Prassign& assignment, Date day, int startHour, int startMinute, int minutes,
                   const Adjust<AssgAppt>& adjust = {})
    {
        const DateTime start(day, startHour, startMinute);
        return add(assg_appt,
                   {.record_id = newShiftId(db),
                    .schedule = day,
                    .start_time = start,
                    .end_time = start.plusMinutes(minutes),
                    .jrec_id = assignment.jobno,
                    .arrec_id = assignment.number,
                    .mrec_id = assignment.emp_number,
                    .prassg_id = std::to_string(assignment.record_id),
                    .skrec_id = assignment.skillcode,
                    .pay = assignment.pay,
                    .bill = assignment.bill},
                   adjust);
    }
    Prcontac contact(const Premploy& employee, Date day, const char* time, const char* notes)
    {
        return add(
            prcontac,
            {.emp_number = employee.emp_number, .con_date = day, .con_time = time, .intials = "TES", .notes = notes});
    }

    // Reads the stored row again before adjusting it, so an update does not write back old values
    // from the caller's copy, which is refreshed too. The type_identity_t keeps the adjustment out
    // of template deduction; without it a lambda could not be passed.
    template <class R>
    void change(const Table<R>& table, R& row, const std::type_identity_t<Adjust<R>>& adjust)
    {
        row = stored(table, row);
        adjust(row);
        db.update(table, row);
    }

    /// Every type, the blank one included, as the type dialog gives them after Select All.
    CodeSet allTypes() const
    {
        CodeSet types{""};
        for (const auto& [type, name] : skillTypeNames(db))
            types.insert(type);
        return types;
    }
    /// One column of the rows that a report prints, in order.
    template <class Row, class T>
    std::vector<T> printedColumn(const Report& report, T Row::*member) const
    {
        std::vector<T> values;
        for (const Record* row : report.chosenRows())
            values.push_back(static_cast<const Row&>(*row).*member);
        return values;
    }

    // The answers to the shared dialogs
    void onScreen() { ui.click("Screen"); }
    void period(DateRange dates)
    {
        ui.type("Start Date", dates.first.text());
        ui.type("End Date", dates.last.text());
        ui.click("OK");
    }
    // Closing the window is what accepts the ticked types.
    void everyType()
    {
        ui.click("Select All");
        ui.close();
    }

    // Members are initialized in the order of their declaration. The clients must stay above their
    // departments, and the departments above the job orders that take their cliid.
    Arcustmr acme = addClient("20000", "ACME TOOL");
    // The industrial type lets a test that selects by type tell this client's assignments from
    // those of acme.
    Arcustmr bolt = addClient("20100", "BOLT WORKS", [](Arcustmr& client) { client.type = skill_type::industrial; });
    Arcldept acmeFloor = department(acme, "FLOOR", "PAT MORGAN");
    Arcldept boltDock = department(bolt, "DOCK", "DANA WEST");
    Joborder acmeOrder = addJobOrder(acme, [&](Joborder& order) { order.cliid = acmeFloor.cliid; });
    Joborder boltOrder = addJobOrder(bolt, [&](Joborder& order) { order.cliid = boltDock.cliid; });
    Premploy ann = addEmployee("100000001", "ADAMS, ANN");
    Premploy bob = addEmployee("100000002", "BAKER, BOB");
};

} // namespace talvs::reports
