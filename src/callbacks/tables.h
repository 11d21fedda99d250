#pragma once

#include "platform/store/database.h"

// The staff diary of the callback calendar: appointments and tasks, each of one staffer.
namespace talvs {

/// An appointment of a staffer on a day.
struct Apptstaf : Record {
    RECORD(Apptstaf);
    COLUMN(date, Date);        // the day of the appointment
    COLUMN(intial, Text<3>);   // the staffer's initials
    COLUMN(starthr, Text<5>);  // HH:MM
    COLUMN(ampm, Text<2>);     // "A", "P" or blank
    COLUMN(endhr, Text<5>);    // HH:MM; 00:00 for none
    COLUMN(comment, Text<40>); // what it is about
};
extern const Table<Apptstaf> apptstaf;

/// Something a staffer has to do, belonging to a day.
struct Taskstaf : Record {
    RECORD(Taskstaf);
    COLUMN(date, Date);        // the day
    COLUMN(intial, Text<3>);   // the staffer's initials
    COLUMN(comment, Text<40>); // what is to be done
    COLUMN(done, Flag);        // ticked when done
};
extern const Table<Taskstaf> taskstaf;

} // namespace talvs
