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
    COLUMN(employee, Text<9>);   // employee number
    COLUMN(emplname, Text<40>);  // employee name, as validation last found it
    COLUMN(ss, Text<11>);        // the employee number with dashes
    COLUMN(timecard, Text<12>);  // timecard number
    COLUMN(number, Text<10>);    // client
    COLUMN(ponumber, Text<40>);  // the job order's purchase-order number
    COLUMN(skillcode, Text<4>);  // skill code
    COLUMN(joborder, Text<10>);  // job number
    COLUMN(reference, Text<40>); // printed under "Reference" on the invoice
    COLUMN(place, Text<20>);     // carried to the invoice line unchanged; nothing fills it
    COLUMN(rate, Text<20>);      // likewise
    COLUMN(transcode, Text<3>);  // pay code
    COLUMN(regrate, Money);      // regular pay rate, or the amount of a one-unit code
    COLUMN(rbillrate, Money);    // regular bill rate
    COLUMN(payrate, Money);      // the line's pay rate, with the overtime factor in it
    COLUMN(billrate, Money);     // likewise, or keyed when `cbillrate` is set
    COLUMN(pay_bill, Flag);      // paid, but not billed
    COLUMN(units, Number<9, 2>); // hours, or 1 for a code with a fixed amount
    COLUMN(batchdate, Date);     // the day the line was generated or picked
    COLUMN(batchnbr, Text<6>);   // the generation day's year and month ("2412"), or the number of a day line
    COLUMN(wkenddate, Date);     // week-ending date of the pay week
    COLUMN(mail, Text<10>);      // the employee's code for check delivery
    COLUMN(lednum, Text<4>);     // income account
    COLUMN(ledname, Text<40>);   // its name
    COLUMN(tookit, Text<25>);    // the staffer who took the order

    Decimal payAmount() const { return (units * payrate).cents(); }
    Decimal billAmount() const { return (units * billrate).cents(); }
};

/// A line on the worksheet.
struct Empltrns : TimecardLine {
    DERIVED_RECORD(Empltrns, TimecardLine);
    COLUMN(cname, Text<40>);     // client name
    COLUMN(cbillrate, Flag);     // the bill rate of overtime is keyed, not calculated
    COLUMN(emp_status, Text<3>); // of the assignment, when the line was generated
    COLUMN(validemply, Flag);    // the employee is found
    COLUMN(validnbr, Flag);      // the client is found
    COLUMN(validskcde, Flag);    // the skill code is found
    COLUMN(validcode, Flag);     // the pay code is in the code table
    COLUMN(validrec, Flag);      // all four of the above
};

/// A posted line.
struct Postempt : TimecardLine {
    DERIVED_RECORD(Postempt, TimecardLine);
    COLUMN(c_name, Text<40>);        // client name
    COLUMN(prprocess, Flag);         // paid
    COLUMN(arprocess, Flag);         // billed
    COLUMN(dedser, Text<18>);        // runStamp() of the first pay or invoice run that took the line
    COLUMN(check_id, Integer<12>);   // the check that paid it; 0 for none
    COLUMN(invoicenbr, Integer<10>); // the invoice that billed it
    COLUMN(del_flag, Text<1>);       // "N" when posted
    COLUMN(vemp, Flag);              // the worksheet's validemply, checked again on the posted page
    COLUMN(vcust, Flag);             // validnbr, likewise
    COLUMN(vscode, Flag);            // validskcde, likewise
    COLUMN(vtcode, Flag);            // validcode, likewise
    COLUMN(vrec, Flag);              // all four of the above
    COLUMN(staff, Flag);             // read by the invoice-line editor; nothing sets it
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
