#pragma once

#include "data/clients.h"
#include "platform/store/database.h"

// The callback work list: the callbacks of the employee and client contact logs, gathered once into memory.
namespace talvs::callbacks {

/// One callback, of a client or of an employee. Client rows carry their first and billing contacts.
struct Callback : Record {
    RECORD(Callback);
    COLUMN(cname1, Text<40>); // the client's first contact; blank for an employee
    COLUMN(phone, Text<13>);  // the first contact's phone, or the employee's
    COLUMN(cname2, Text<40>); // the billing contact; blank for an employee
    COLUMN(phone2, Text<13>); // the billing contact's phone, or the employee's alternate phone
    COLUMN(date, Date);       // the day of the contact
    COLUMN(number, Text<10>); // the client or employee number
    COLUMN(name, Text<40>);
    COLUMN(callback, Date);
    COLUMN(action, Memo); // what was said or done
    COLUMN(intial, Text<3>);
    COLUMN(wasclient, Flag);
};

/// `reloaddata`: client callbacks by client name, callback and contact date, then employee callbacks by employee
/// name, callback and contact date. A contact whose employee or client is missing is left out.
std::vector<Callback> reloaddata(const Database& db);

/// Whether a row's initials are the staffer's: both trimmed and in upper case, equal in full. A blank staffer
/// matches only rows without initials.
bool initialsMatch(std::string_view initials, std::string_view staffer);

/// What the two buttons take for a client's: a number of five characters once its blanks are gone.
bool looksLikeClient(std::string_view number);

} // namespace talvs::callbacks
