#pragma once

#include "platform/store/database.h"

// The tables that only the payables use.
namespace talvs {

/// A contact with a payee, in its diary.
struct Apcontac : Record {
    RECORD(Apcontac);
    COLUMN(number, Text<10>); // the payee
    COLUMN(date, Date);       // the day of the contact
    COLUMN(ctime, Text<8>);   // HH:mm:ss when stamped, free text when typed
    COLUMN(action, Memo);     // what was said or done
    COLUMN(intial, Text<3>);  // of the user who made it
    COLUMN(callback, Date);   // when to call back; empty for no call
    COLUMN(g_m, Flag);        // the kind: mail, phone, visit, P/R, appointment, face to face
    COLUMN(g_p, Flag);
    COLUMN(g_v, Flag);
    COLUMN(g_r, Flag);
    COLUMN(g_a, Flag);
    COLUMN(g_f, Flag);
    COLUMN(prdocname, Text<40>); // bare name of a document in the documents folder
    COLUMN(docdesc, Text<40>);   // what the document is
};
/// The payees' contact diary.
extern const Table<Apcontac> apcontac;

} // namespace talvs
