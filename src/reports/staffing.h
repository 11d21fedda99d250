#pragma once

#include "data/employees.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"
#include "reports/criteria.h"

// The staffing reports: whom the recruiters talked to, who is confirmed to work where and when, which job orders run
// out, which assignments have ended, and who carries the unemployment flag. None of them writes anything.
namespace talvs::reports {

/// A row of the Contact Report (`Qcontact`): an employee's latest contact in the period, with the counts of all of
/// that employee's contacts in it.
struct Qcontact : Record {
    RECORD(Qcontact);
    // Every column of prcontac
    COLUMN(emp_number, Text<9>);
    COLUMN(con_date, Date);
    COLUMN(con_time, Text<8>);
    COLUMN(intials, Text<3>);
    COLUMN(notes, Memo);
    COLUMN(callback, Date);
    COLUMN(prdocname, Text<40>);
    COLUMN(docdesc, Text<40>);
    // of premploy
    COLUMN(emp_name, Text<26>);
    COLUMN(position_a, Text<40>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(emp_status, Text<3>);
    // of premplo2
    COLUMN(intvrate, Integer<1>);
    COLUMN(empdate, Date);
    // The contacts whose notes begin with the two phrases, and the others
    COLUMN(mindu, Integer<5>);
    COLUMN(mcler, Integer<5>);
    COLUMN(mothe, Integer<5>);
};

/// The first words of the notes that the Contact Report counts apart, in any case.
inline constexpr auto industrialNote = "Available for industrial work.";
inline constexpr auto clericalNote = "Available for clerical work.";

/// The contacts of the period whose employee has both records, by name, date and time: each employee once.
Report contactReport(const Database& db, DateRange dates);

/// A row of the Current Confirmations (`actjobs`): a confirmed assignment of a temporary employee.
struct Actjob : Record {
    RECORD(Actjob);
    COLUMN(emp_number, Text<9>);
    COLUMN(jobno, Text<10>);
    COLUMN(number, Text<10>);
    COLUMN(reportat, Text<40>);
    COLUMN(reportto, Text<40>);
    COLUMN(pay, Number<9, 2>);
    COLUMN(bill, Number<9, 2>);
    COLUMN(emp_status, Text<3>);
    COLUMN(startdate, Date);
    COLUMN(ponumber, Text<20>);
    COLUMN(enddate, Date); // the job order's
    COLUMN(qtype, Text<1>);
    COLUMN(esthrs, Number<6, 2>);
    COLUMN(tookit, Text<25>);
    COLUMN(skillcode, Text<4>);
    COLUMN(name, Text<40>);
    COLUMN(location, Text<25>);
    COLUMN(phone1ext, Text<8>); // blank: the layout reads the department
    COLUMN(emp_name, Text<26>);
    COLUMN(pcycle, Text<1>);
    COLUMN(cphone1, Text<13>);
    COLUMN(cname1, Text<40>);
};

/// The confirmed assignments of temporary employees that start in the period: the layout `actjob` by client type,
/// `actjobs` by staffer.
Report currentConfirmations(const Database& db, const ConfirmationCriteria& criteria, Side side);

/// A row of the Calendar Confirmations (`actjobs`): one shift of a temporary employee.
struct CalendarShift : Record {
    RECORD(CalendarShift);
    COLUMN(timestart, Text<8>); // "09:30 AM"
    COLUMN(timeend, Text<8>);
    COLUMN(record_id, Integer<10>); // the shift's
    COLUMN(emp_number, Text<9>);
    COLUMN(jobno, Text<10>);
    COLUMN(number, Text<10>);
    COLUMN(reportat, Text<40>);
    COLUMN(reportto, Text<40>);
    COLUMN(pay, Number<9, 2>);
    COLUMN(bill, Number<9, 2>);
    COLUMN(emp_status, Text<3>);
    COLUMN(startdate, Date); // the shift's day
    COLUMN(ponumber, Text<20>);
    COLUMN(enddate, DateTime); // the shift's end
    COLUMN(qtype, Text<1>);
    COLUMN(tookit, Text<25>);
    COLUMN(skillcode, Text<4>);
    COLUMN(name, Text<40>);
    COLUMN(location, Text<25>);
    COLUMN(phone1ext, Text<8>);
    COLUMN(emp_name, Text<26>);
    COLUMN(pcycle, Text<1>);
    COLUMN(cphone1, Text<13>);
    COLUMN(cname1, Text<40>);
    COLUMN(esthrs, Number<6, 2>);     // the shift's paid hours
    COLUMN(start_time, DateTime);     // the last sort key
    COLUMN(unpaid_amt, Number<5, 2>); // the unpaid hours within it
};

/// The shifts of temporary employees on days of the period: the layout `actjob_CAL` by client type, `actjobe_CAL` by
/// employee and `actjobs_cal` by staffer.
Report calendarConfirmations(const Database& db, const ConfirmationCriteria& criteria, Side side);

/// A row of the Daily Confirmations (`DAILY`, `daily`).
struct Daily : Record {
    RECORD(Daily);
    COLUMN(jobno, Text<10>);
    COLUMN(tookit, Text<25>);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(emp_aphone, Text<13>);
    COLUMN(emp_status, Text<3>);
    COLUMN(startdate, Date);
    COLUMN(number, Text<10>);
    COLUMN(name, Text<40>);
    COLUMN(location, Text<25>);
    COLUMN(phone1ext, Text<4>); // the department's
    COLUMN(reportto, Text<40>);
    COLUMN(reportat, Text<40>);
    COLUMN(ponumber, Text<20>);
    COLUMN(enddate, Date); // the job order's
    COLUMN(qtype, Text<1>);
    COLUMN(cphone1, Text<13>); // the department's
};

/// The assignments of the chosen statuses that start in the period, whose job order has a department: the layout
/// `daily` by client, `dailysd` by staffer.
Report dailyConfirmations(const Database& db, const DailyCriteria& criteria, Side side);

/// A row of the Job Orders Ending (`EDAILY`): a job order with one of its assignments, or alone when it has none.
struct Edaily : Record {
    RECORD(Edaily);
    COLUMN(tookit, Text<25>); // the job order's
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(emp_aphone, Text<13>);
    COLUMN(jobno, Text<10>);
    COLUMN(emp_status, Text<3>);
    COLUMN(startdate, Date); // the assignment's
    COLUMN(pendate, Date);   // the assignment's end
    COLUMN(enddate, Date);   // the job order's
    COLUMN(number, Text<10>);
    COLUMN(name, Text<40>);
    COLUMN(location, Text<25>);
    COLUMN(phone1ext, Text<4>);
    COLUMN(reportto, Text<40>);
    COLUMN(reportat, Text<40>);
    COLUMN(qtype, Text<1>); // the assignment's
    COLUMN(cphone1, Text<13>);
};

/// The job orders that end in the period, each with its assignments of the chosen statuses, or once when it has
/// none: the layout `edaily` by client, `edailysd` by staffer. Run update_cname1_bname first.
Report jobOrdersEnding(const Database& db, const DailyCriteria& criteria, Side side);

/// A row of the Assignments Ended report (`endassign`).
struct Endassign : Record {
    RECORD(Endassign);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(emp_aphone, Text<13>);
    COLUMN(jobno, Text<10>);
    COLUMN(emp_status, Text<3>);
    COLUMN(startdate, Date);
    COLUMN(enddate, Date);
    COLUMN(assgnum, Text<10>);
    COLUMN(name, Text<40>);
    COLUMN(clientnum, Text<10>);
    COLUMN(phone1ext, Text<4>);
    COLUMN(reportto, Text<40>);
    COLUMN(title, Text<40>);
    COLUMN(ponumber, Text<20>);
    COLUMN(hours, Text<40>);
    COLUMN(skillcode, Text<4>);
    COLUMN(jobstart, Date);
    COLUMN(jobend, Date);
    COLUMN(qtype, Text<1>);
    COLUMN(cphone1, Text<13>);
    COLUMN(contact, Text<35>);
    COLUMN(skill_code, Text<4>);
    COLUMN(skill_text, Text<40>);
};

/// The assignments of the chosen statuses that end in the period, with their department and skill on file: the
/// layout `endassign`.
Report assignmentsEnded(const Database& db, const DailyCriteria& criteria);

/// A row of the Unemployment list (`Unemploy`).
struct Unemploy : Record {
    RECORD(Unemploy);
    COLUMN(emp_number, Text<9>);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_zip, Text<10>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(emp_aphone, Text<13>);
    COLUMN(emp_socsec, Text<11>);
    COLUMN(emp_birth, Date);
    COLUMN(emp_b_st, Text<2>);
    COLUMN(emp_status, Text<3>);
    COLUMN(unemp, Flag);
};

/// Every employee whose master record carries the unemployment flag, applicant or not: the layout `emplump`.
Report unemployment(const Database& db);

} // namespace talvs::reports
