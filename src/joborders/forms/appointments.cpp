/*
 * Turns job order records into calendar entries, each made by morningAppointment from a day, a
 * subject and body lines. The client and callback entries share withClient, which puts the name
 * and address on top and the caller's own lines below.
 */
#include "joborders/forms/appointments.h"

#include "platform/core/text.h"

namespace talvs::joborders {
namespace {

using Lines = std::vector<std::string>;

constexpr int callMinutes = 15;
constexpr int phoneWidth = 13;
constexpr std::size_t ruleWidth = 34;

std::string subjectAbout(const std::string& name, const Joborder& order)
{
    // The trim keeps any padding of the stored name out of the middle of the subject.
    return trimmed(name) + " -- " + jobTitle(order, "No Title") + " -- " + order.jobno;
}

std::string phoneLine(const std::string& phone, const std::string& extension)
{
    // The padding lines the extensions up in a column. A 12-character phone number gets one space
    // before its extension; with no extension the spaces would be left at the end, so they are
    // trimmed.
    return trimmedRight(padded(phone, phoneWidth) + extension);
}

Appointment withClient(const Arcustmr& client, Date day, const std::string& subject, const Lines& underAddress)
{
    Lines body{trimmed(client.name), client.location, client.address1, client.address2,
               townLine(client.city, client.state, client.zipcode)};
    body.insert(body.end(), underAddress.begin(), underAddress.end());
    return morningAppointment(day, subject, body, "Client");
}

} // namespace

Appointment employeeAppointment(const Joborder& order, const Prassign& assignment, const Premploy& employee, Date today)
{
    const Lines body{trimmed(employee.emp_name),
                     employee.emp_addr,
                     townLine(employee.emp_city, employee.emp_state, employee.emp_zip),
                     "Phone: " + employee.emp_phone,
                     "Alt Phone: " + employee.emp_aphone,
                     "Phone2: " + employee.phone2,
                     "Email: " + employee.email,
                     "",
                     "NOTES:",
                     assignment.notes};
    // A start date in the past is kept; today stands in just for an empty one.
    return morningAppointment(assignment.startdate.empty() ? today : assignment.startdate,
                              subjectAbout(employee.emp_name, order) + " -- " + assignment.emp_status, body,
                              "Employee");
}

Appointment clientAppointment(const Joborder& order, const Arcustmr& client, const Arcldept& department, Date today)
{
    // Unlike an employee's entry, this one is not put on a past day: the later of the two dates is
    // taken.
    return withClient(client, std::max(order.startdate, today), subjectAbout(client.name, order),
                      {department.deptname, department.contact, phoneLine(department.phone, department.ext),
                       "FAX: " + department.fax, "Mailto:" + trimmed(department.email), order.descript});
}

Appointment callbackAppointment(const Joborder& order, const Arcustmr& client, const std::string& subject, Date day)
{
    Appointment call = withClient(
        client, day, subject,
        {client.cname1, client.title1, "Phone: " + phoneLine(client.cphone1, client.phone1ext), client.cname2,
         client.title2, "Phone: " + phoneLine(client.cphone2, client.phone2ext), "Fax: " + client.faxnumber,
         std::string(ruleWidth, '_'), "Startdate:" + order.startdate.text(), order.descript});
    // Replaces the length that came with withClient, which clientAppointment keeps.
    call.durationMinutes = callMinutes;
    return call;
}

} // namespace talvs::joborders
