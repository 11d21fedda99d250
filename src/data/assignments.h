#pragma once

#include "data/statuses.h"
#include "platform/store/query.h"

namespace talvs {

/// An employee proposed for, or placed on, a job order. One person can have several on the same order.
struct Prassign : Record {
    RECORD(Prassign);
    static constexpr int dayLines = 14;

    COLUMN(record_id, Integer<10>); // see newAssignmentId()
    COLUMN(emp_number, Text<9>);    // the employee
    COLUMN(jobno, Text<10>);        // the job order
    COLUMN(number, Text<10>);       // the client
    COLUMN(emp_status, Text<3>);    // the assignment's status code; see statuses.h
    COLUMN(startdate, Date);        // the first day
    COLUMN(enddate, Date);          // empty while it runs
    COLUMN(pay, Number<9, 2>);      // pay rate, from the job order
    COLUMN(bill, Number<9, 2>);     // bill rate, likewise
    COLUMN(esthrs, Number<6, 2>);   // estimated hours a week
    COLUMN(qtype, Text<1>);         // the job type
    COLUMN(skillcode, Text<4>);     // skill code
    COLUMN(tookit, Text<25>);       // the staffer credited with it, a user name
    COLUMN(lednum, Text<4>);        // the income account of its invoice lines
    COLUMN(ledname, Text<40>);      // its name
    COLUMN(reference, Text<20>);    // printed on the client's invoice
    COLUMN(notes, Memo);            // notes
    COLUMN(prinum, Integer<6>);     // priority: the match score in the band of the status
    COLUMN(recnum, Integer<3>);     // the character code of the first letter of the employee's name
    COLUMN(selected, Flag);         // picked by the candidate search
    COLUMN(cqual, Flag);            // found qualified by it
    COLUMN(log4, Flag);             // a text message about the order has gone to the candidate
    COLUMN(log5, Flag);             // an e-mail has

    // The standing schedule
    COLUMNS(m, dayLines, Text<10>);      // day or date, as free text; a line without one is unused
    COLUMNS(s, dayLines, Text<10>);      // shift
    COLUMNS(st, dayLines, Text<8>);      // start
    COLUMNS(f, dayLines, Text<8>);       // end
    COLUMNS(r, dayLines, Number<7, 2>);  // rate
    COLUMNS(sh, dayLines, Number<6, 2>); // hours
    COLUMNS(e, dayLines, Number<7, 2>);  // expenses
};
extern const Table<Prassign> prassign;

/// A shift on the scheduling calendar: one block of working time for one job order.
struct AssgAppt : Record {
    RECORD(AssgAppt);
    COLUMN(record_id, Integer<10>);   // see newShiftId()
    COLUMN(schedule, Date);           // the day on which it starts
    COLUMN(start_time, DateTime);     // when it starts
    COLUMN(end_time, DateTime);       // on the next day when it runs past midnight
    COLUMN(jrec_id, Text<10>);        // the job order
    COLUMN(arrec_id, Text<10>);       // its client
    COLUMN(mrec_id, Text<9>);         // the employee; blank while the shift is unfilled
    COLUMN(prassg_id, Text<10>);      // the digits of that employee's prassign.record_id; compare it by val()
    COLUMN(skrec_id, Text<4>);        // the skill code
    COLUMN(hr_type, Text<3>);         // the pay code
    COLUMN(pay, Number<9, 2>);        // the rates, before the pay code's factor
    COLUMN(bill, Number<9, 2>);       // bill rate, likewise
    COLUMN(unpaid_amt, Number<5, 2>); // hours of unpaid break
};
extern const Table<AssgAppt> assg_appt;

/// How an employee's assignments are listed: the latest first.
Order showlist();

/// `getprinum`: recomputes `prinum` and `recnum` after a status has been chosen.
void updatePriority(Prassign& assignment, std::string_view employeeName);

// Keys start at 2 and are never given twice, since shifts keep pointing at a deleted assignment. Each gives the first
// of `count` consecutive ones. Draw them inside the transaction that uses them.
std::int64_t newAssignmentId(const Database& db, std::int64_t count = 1);
std::int64_t newShiftId(const Database& db, std::int64_t count = 1);

} // namespace talvs
