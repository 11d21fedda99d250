#pragma once

#include "platform/store/table.h"

// The contact logs. Their chronological order is the date, then the time as text.
namespace talvs {

/// A contact with an employee or applicant.
struct Prcontac : Record {
    RECORD(Prcontac);
    COLUMN(emp_number, Text<9>); // the employee
    COLUMN(con_date, Date);      // the day of the contact
    COLUMN(con_time, Text<8>);   // HH:mm:ss when stamped, free text when typed
    COLUMN(intials, Text<3>);    // of the user who entered it
    COLUMN(notes, Memo);         // what was said or done
    COLUMN(callback, Date);      // when to call back
    COLUMN(prdocname, Text<40>); // bare name of a document in the documents folder
    COLUMN(docdesc, Text<40>);   // that document's description
};
extern const Table<Prcontac> prcontac;

/// A contact with a client.
struct Arcontac : Record {
    RECORD(Arcontac);
    COLUMN(number, Text<10>);    // the client
    COLUMN(date, Date);          // the day of the contact
    COLUMN(ctime, Text<8>);      // HH:mm:ss when stamped, free text when typed
    COLUMN(intial, Text<3>);     // of the user who made it
    COLUMN(action, Memo);        // what was said or done
    COLUMN(g_m, Flag);           // the six kinds (see contactKinds): Mail
    COLUMN(g_p, Flag);           // Phone
    COLUMN(g_v, Flag);           // Visit
    COLUMN(g_r, Flag);           // P/R
    COLUMN(g_a, Flag);           // Appointment
    COLUMN(g_f, Flag);           // Face to Face
    COLUMN(callback, Date);      // when to call back
    COLUMN(joborder, Flag);      // concerns a job order
    COLUMN(prdocname, Text<40>); // bare name of a document in the documents folder
    COLUMN(docdesc, Text<40>);   // that document's description
};
extern const Table<Arcontac> arcontac;

struct ContactKind {
    const char* caption;
    bool Arcontac::*flag;
};

/// In the order shown. A row with several flags set is of the first of them.
inline constexpr std::array<ContactKind, 6> contactKinds{{
    {"Mail", &Arcontac::g_m},
    {"Phone", &Arcontac::g_p},
    {"Visit", &Arcontac::g_v},
    {"P/R", &Arcontac::g_r},
    {"Appointment", &Arcontac::g_a},
    {"Face to Face", &Arcontac::g_f},
}};

/// A new row, stamped with the moment and the user's initials.
Prcontac employeeContact(std::string number, DateTime now, std::string initials, std::string notes = {});
/// The same for a client; its kind is Phone.
Arcontac clientContact(std::string number, DateTime now, std::string initials, std::string action = {});

} // namespace talvs
