#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"
#include "reports/criteria.h"
#include "reports/staffing.h"

#include <optional>

// The employee reports of Reports > Employee Reports that read the employee and applicant records: rosters and
// labels, birthdays, callbacks, the compliance lists, temporary experience and the W2 count. None of them writes.
namespace talvs::reports {

/// A row of the roster by custom skill screen (`empskill`): an employee's screen, or the employee alone.
struct Empskill : Record {
    RECORD(Empskill);
    COLUMN(emp_number, Text<9>); // of the screen row: blank for an employee without a screen
    COLUMN(wskill, Text<1>);
    COLUMN(title, Text<40>);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_status, Text<3>);
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_genmem, Memo);
    COLUMN(emp_zip, Text<10>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(emp_aphone, Text<13>);
    COLUMN(phone2, Text<13>);
};

/// A row of the roster by W11 (`plist`): an employee who has signed the hiring-credit form.
struct W11 : Record {
    RECORD(W11);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_number, Text<9>);
    COLUMN(eligible, Flag);
    COLUMN(eligible_date, Date);
    COLUMN(end_date, Date);
};

/// A row of the birthday list and labels (`DATEOFBIRTH`).
struct DateOfBirth : Record {
    RECORD(DateOfBirth);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_zip, Text<10>);
    COLUMN(emp_birth, Date);
    COLUMN(emp_phone, Text<13>);
};

/// A row of the callback report: an employee contact with its callback date.
struct EmployeeCallback : Record {
    RECORD(EmployeeCallback);
    COLUMN(emp_number, Text<9>);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(emp_aphone, Text<13>);
    COLUMN(intials, Text<3>);
    COLUMN(con_date, Date);
    COLUMN(callback, Date);
    COLUMN(notes, Memo);
};

/// A row of the employee list (`Unemploy`) of Alien Expiration, Placement Verification and Applicant Tracking; each
/// fills the columns of its own set and leaves the others blank.
struct EmployeeList : UnemployEmployee {
    DERIVED_RECORD(EmployeeList, UnemployEmployee);
    COLUMN_FROM(alexpir, Premploy);
    COLUMN_FROM(alien_reg, Premploy);
    COLUMN_FROM(citizen, Premploy);
    // Placement Verification
    COLUMN_FROM(log4, AddEmpInfo);
    COLUMN_FROM(inine, Premploy);
    COLUMN_FROM(wfour, Premploy);
    COLUMN_FROM(refcheck, Premploy);
    // Applicant Tracking
    COLUMN_FROM(position_a, Premploy);
    COLUMN_FROM(iintial, Premplo2);
    COLUMN_FROM(empdate, Premplo2);
    COLUMN_FROM(hearof, Premploy);
};

/// A row of the optional skills expiration (`thelist`).
struct OptionalSkill : Record {
    RECORD(OptionalSkill);
    COLUMN(emp_status, Text<3>);
    COLUMN(emp_number, Text<9>);
    COLUMN(emp_name, Text<26>);
    COLUMN(sname, Text<40>);
    COLUMN(date, Date);
};

/// A row of the temporary experience report (`pexp`).
struct TempExperience : Record {
    RECORD(TempExperience);
    COLUMN(emp_number, Text<9>);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(tempexp, Memo);
    COLUMN(empdate, Date);
};

/// The roster `emplnam` of the employees with a chosen status, by name or by number.
Report roster(const Database& db, const CodeSet& statuses, bool byNumber);
/// The label layout `emp` over the employees with a chosen status, by name.
Report employeeLabels(const Database& db, const CodeSet& statuses);
/// Every employee with a chosen status, with each of the employee's custom skill screens: by screen title (none
/// first), then name.
Report skillRoster(const Database& db, const CodeSet& statuses);
/// The employees eligible for the hiring credit, by name.
Report w11Roster(const Database& db);
/// Every employee born in the month of `month`, whatever the year and status: the list `dobreport`, or the labels.
Report birthdays(const Database& db, Date month, bool labels);
/// The employee contacts whose callback date lies in the period, of everyone or of one staff member's initials
/// (in any case), by employee name and callback date.
Report employeeCallbacks(const Database& db, DateRange dates, const std::optional<std::string>& staff);
/// The employees whose alien work permit expires in the period, by status, expiry and name.
Report alienExpirations(const Database& db, DateRange dates);
/// The optional skills dated in the period of employees with a chosen status.
Report optionalSkills(const Database& db, DateRange dates, const CodeSet& statuses);
/// The employees of a chosen status whose I-9, W-4 or references are not verified, by status and name: one row for
/// each of their extra-facts rows.
Report placementVerification(const Database& db, const CodeSet& statuses);
/// The employees entered in the period, by entry date and name.
Report applicantTracking(const Database& db, DateRange dates);
/// The employees entered in the period who have temporary experience, by name.
Report tempExperience(const Database& db, DateRange dates);
/// The distinct employee, state and local tax code combinations of the check history: one W2 form each.
std::int64_t w2Count(const Database& db);

} // namespace talvs::reports
