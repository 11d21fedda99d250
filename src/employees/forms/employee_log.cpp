/*
 * Opens a contact log narrowed to one employee and adds the availability list beside it. Picking a
 * kind of work and adding a comment both end in addContact, which makes the row from the
 * employee's number, the station's clock and its initials. An Outlook appointment takes its text
 * from the master record, looked up by the same number.
 */
#include "employees/forms/employee_log.h"

#include "data/contacts.h"
#include "data/employees.h"
#include "data/skill_screens.h"
#include "platform/core/text.h"
#include "shell/appointment.h"

namespace talvs::employees {

EmployeeLog::EmployeeLog(Workstation& station, const screens::EmployeeRef& employee)
    : ContactLog(station, employee.emp_name, prcontac,
                 {&Prcontac::emp_number, &Prcontac::con_date, &Prcontac::con_time, &Prcontac::intials, &Prcontac::notes,
                  &Prcontac::callback, &Prcontac::prdocname, &Prcontac::docdesc, "Notes", "Initials"},
                 employee.emp_number),
      number_(employee.emp_number)
{
    // Either throws or returns true, so an empty log answers the navigator with this message and
    // never with a plain false.
    const auto requireContact = [this] {
        if (!entries_.hasRow())
            throw Refusal("This EMPLOYEE has NOT been CONTACTED!", "NOT CONTACTED");
        return true;
    };
    layOut({
        .heading = employee.emp_name,
        .beside = {availabilityList()},
        .navigator = Navigator{entries_}
                         .tips({"Top record", "Previous record", "Next record", "Bottom record"})
                         .evenWithoutRow()
                         .withoutRow(requireContact),
        .tips = {.date = "Date of contact",
                 .time = "Time of contact",
                 .initials = "Initials of staff employee who entered contact information",
                 .add = "Add Employee Contact Information/ Right Click To Add Outlook Appt",
                 .remove = "Delete employee contact information"},
        .callbackLabel = "Callback On",
    });
}

/// Choosing a kind of work, even the one that is showing, logs that the employee is available for it.
Item EmployeeLog::availabilityList()
{
    // The two fixed kinds come first, so front() below has a choice to return even when jskill
    // holds no rows. A title equal to one of them would be listed twice.
    Choices kinds{"CLERICAL", "INDUSTRIAL"};
    db().from(jskill).orderBy({&Jskill::title}).each([&](const Jskill& screen) { kinds.emplace_back(screen.title); });
    // Sets what the box shows at first, CLERICAL, without logging anything: only logAvailability
    // writes a contact.
    availability_ = kinds.front().caption;

    const auto logAvailability = [this](Value& kind) {
        addContact("Available for " + proper(trimmed(kind.text())) + " work.");
        return true;
    };
    return Fields{{"Availability", field(availability_, Unstored::Piece)
                                       .choices(kinds)
                                       .characters(24)
                                       .tip("Automatic list of employee's availability type")
                                       .accept(logAvailability)}};
}

void EmployeeLog::addContact(std::string notes)
{
    add(employeeContact(number_, station().clock.now(), station().initials, std::move(notes)));
}

std::vector<std::string> EmployeeLog::appointmentBody() const
{
    // Read afresh for each appointment, so a change to the address or phones since the log was
    // opened is included.
    const std::optional<Premploy> employee = findEmployee(db(), number_);
    if (!employee)
        throw Refusal("Master Record Not Found!", "Error");
    // The suffixes are added whether or not there is a number: a blank phone still gives the line
    // " ph".
    return {trimmed(employee->emp_name),
            employee->emp_addr,
            townLine(employee->emp_city, employee->emp_state, employee->emp_zip),
            trimmed(employee->emp_phone) + " ph",
            trimmed(employee->phone2) + " ph2",
            trimmed(employee->emp_aphone) + " alt#",
            trimmed(employee->email)};
}

} // namespace talvs::employees
