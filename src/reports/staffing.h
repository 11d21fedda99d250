#pragma once

#include "data/contacts.h"
#include "data/employees.h"
#include "platform/printing/report.h"
#include "platform/store/column_from.h"
#include "platform/store/database.h"
#include "reports/criteria.h"

// The staffing reports: whom the recruiters talked to, who is confirmed to work where and when, which job orders run
// out, which assignments have ended, and who carries the unemployment flag. None of them writes anything.
namespace talvs::reports {

/// A row of the Contact Report (`Qcontact`): an employee's latest contact in the period, with the counts of all of
/// that employee's contacts in it.
struct Qcontact : Prcontac {
    DERIVED_RECORD(Qcontact, Prcontac);
    COLUMN_FROM(emp_name, Premploy);
    COLUMN_FROM(position_a, Premploy);
    COLUMN_FROM(emp_phone, Premploy);
    COLUMN_FROM(emp_status, Premploy);
    COLUMN_FROM(intvrate, Premplo2);
    COLUMN_FROM(empdate, Premplo2);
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

/// The columns of the employee record with which every row of the `Unemploy` lists begins.
struct UnemployEmployee : Record {
    RECORD(UnemployEmployee);
    COLUMN_FROM(emp_number, Premploy);
    COLUMN_FROM(emp_name, Premploy);
    COLUMN_FROM(emp_addr, Premploy);
    COLUMN_FROM(emp_city, Premploy);
    COLUMN_FROM(emp_state, Premploy);
    COLUMN_FROM(emp_zip, Premploy);
    COLUMN_FROM(emp_phone, Premploy);
    COLUMN_FROM(emp_aphone, Premploy);
    COLUMN_FROM(emp_socsec, Premploy);
    COLUMN_FROM(emp_birth, Premploy);
    COLUMN_FROM(emp_b_st, Premploy);
    COLUMN_FROM(emp_status, Premploy);
};

/// A row of the Unemployment list (`Unemploy`).
struct Unemploy : UnemployEmployee {
    DERIVED_RECORD(Unemploy, UnemployEmployee);
    COLUMN_FROM(unemp, Premploy);
};

/// Every employee whose master record carries the unemployment flag, applicant or not: the layout `emplump`.
Report unemployment(const Database& db);

} // namespace talvs::reports
