#pragma once

#include "platform/store/table.h"

namespace talvs {

/// What a timecard line pays or takes (`transcode`).
namespace paycode {
inline constexpr auto regular = "R";
inline constexpr auto overtime = "OT";
inline constexpr auto doubleTime = "DT";
inline constexpr auto vacation = "V";
inline constexpr auto sick = "S";
inline constexpr auto holiday = "H";
inline constexpr auto otherPay = "OPY";
inline constexpr auto nonTaxable = "NTX";
/// A permanent placement fee: billed, never paid.
inline constexpr auto placement = "P";
inline constexpr auto deductionA = "A";
inline constexpr auto deductionB = "B";
inline constexpr auto deductionC = "C";

inline constexpr Decimal overtimeFactor = 1.5_d;
inline constexpr Decimal doubleTimeFactor = 2;

/// "R", "OT", "DT", "V", "S" and "H", whose units are hours.
bool isHourly(std::string_view code);
/// "OPY" and "NTX": one unit, with the amount as its rate.
bool isAmount(std::string_view code);
/// "A", "B" and "C": one unit, with the amount to withhold as its pay rate.
bool isDeduction(std::string_view code);
} // namespace paycode

/// The timecard number of a staff employee's line, which is never billed.
inline constexpr auto staffTimecard = "STAFF";
/// The timecard number of a line added while an invoice is edited.
inline constexpr auto invoiceAddedTimecard = "IADD";

/// One amount of work or pay for one employee at one client and job order in one week, under one pay code.
struct TimecardLine : Record {
    RECORD(TimecardLine);
    COLUMN(employee, Text<9>);
    COLUMN(emplname, Text<40>);
    COLUMN(ss, Text<11>); // the employee number with dashes
    COLUMN(timecard, Text<12>);
    COLUMN(number, Text<10>); // client
    COLUMN(ponumber, Text<40>);
    COLUMN(skillcode, Text<4>);
    COLUMN(joborder, Text<10>);
    COLUMN(reference, Text<40>);
    COLUMN(place, Text<20>); // carried to the invoice line unchanged, as is `rate`
    COLUMN(rate, Text<20>);
    COLUMN(transcode, Text<3>); // pay code
    COLUMN(regrate, Money);     // regular pay rate, or the amount of a one-unit code
    COLUMN(rbillrate, Money);   // regular bill rate
    COLUMN(payrate, Money);     // with the overtime factor in it
    COLUMN(billrate, Money);
    COLUMN(pay_bill, Flag); // paid, but not billed
    COLUMN(units, Number<9, 2>);
    COLUMN(batchdate, Date);
    COLUMN(batchnbr, Text<6>);
    COLUMN(wkenddate, Date);
    COLUMN(mail, Text<10>);  // the employee's code for check delivery
    COLUMN(lednum, Text<4>); // income account
    COLUMN(ledname, Text<40>);
    COLUMN(tookit, Text<25>); // the staffer who took the order

    Decimal payAmount() const { return (units * payrate).cents(); }
    Decimal billAmount() const { return (units * billrate).cents(); }
};

/// A line on the worksheet.
struct Empltrns : TimecardLine {
    DERIVED_RECORD(Empltrns, TimecardLine);
    COLUMN(cname, Text<40>);     // client name
    COLUMN(cbillrate, Flag);     // the bill rate of overtime is keyed, not calculated
    COLUMN(emp_status, Text<3>); // of the assignment, when the line was generated
    COLUMN(validemply, Flag);
    COLUMN(validnbr, Flag);
    COLUMN(validskcde, Flag);
    COLUMN(validcode, Flag);
    COLUMN(validrec, Flag); // all four of the above
};

/// A posted line.
struct Postempt : TimecardLine {
    DERIVED_RECORD(Postempt, TimecardLine);
    COLUMN(c_name, Text<40>);      // client name
    COLUMN(prprocess, Flag);       // paid
    COLUMN(arprocess, Flag);       // billed
    COLUMN(dedser, Text<18>);      // runStamp() of the first pay or invoice run that took the line
    COLUMN(check_id, Integer<12>); // the check that paid it; 0 for none
    COLUMN(invoicenbr, Integer<10>);
    COLUMN(del_flag, Text<1>);
    COLUMN(vemp, Flag);
    COLUMN(vcust, Flag);
    COLUMN(vscode, Flag);
    COLUMN(vtcode, Flag);
    COLUMN(vrec, Flag); // all four of the above
    COLUMN(staff, Flag);
};

/// The timecard worksheet of the open pay cycle.
extern const Table<Empltrns> empltrns;
/// Posted lines that wait to be paid, billed or both.
extern const Table<Postempt> postempt;
/// Lines that are both paid and billed.
extern const Table<Postempt> postback;

/// The stamp (`dedser`) of a pay or invoice run: "12/25/202614:05:09".
std::string runStamp(DateTime moment);

} // namespace talvs
