/*
 * Defines the two contact-log tables and builds new rows for them in memory; adding a row to its
 * table is left to the caller. One DateTime gives both the date and the time of a row.
 */
#include "data/contacts.h"

namespace talvs {

const Table<Prcontac> prcontac{"prcontac",
                               {Index{&Prcontac::emp_number, &Prcontac::con_date, &Prcontac::con_time},
                                Index{&Prcontac::con_date, &Prcontac::emp_number}, Index{&Prcontac::callback}}};
const Table<Arcontac> arcontac{
    "arcontac",
    {Index{&Arcontac::number, &Arcontac::date, &Arcontac::ctime}, Index{&Arcontac::date}, Index{&Arcontac::callback}}};

namespace {
// Fixed width, so that text order is time order: "09:05:00" sorts before "14:30:00".
constexpr auto timeStamp = "HH:mm:ss";
}

Prcontac employeeContact(std::string number, DateTime now, std::string initials, std::string notes)
{
    Prcontac contact;
    contact.emp_number = std::move(number);
    contact.con_date = now.date();
    contact.con_time = now.text(timeStamp);
    contact.intials = std::move(initials);
    contact.notes = std::move(notes);
    return contact;
}

Arcontac clientContact(std::string number, DateTime now, std::string initials, std::string action)
{
    Arcontac contact;
    contact.number = std::move(number);
    contact.date = now.date();
    contact.ctime = now.text(timeStamp);
    contact.intial = std::move(initials);
    contact.action = std::move(action);
    // Mail comes before Phone in contactKinds, so g_m must stay off for the row to count as Phone.
    contact.g_p = true;
    return contact;
}

} // namespace talvs
