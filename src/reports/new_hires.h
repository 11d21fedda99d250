#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"

// The new hire list: one line per employee who started an assignment in the period, with the employee's personal
// and tax data, the work state and the agency's employer block, in the columns of a new-hire record.
namespace talvs::reports {

/// A row of `lastemp`, also printed by the quarterly new-hire filing, which fills the two further address lines.
struct NewHire : Record {
    RECORD(NewHire);
    COLUMN(emp_number, Text<9>);
    COLUMN(startdate, Date);     // of the employee's earliest qualifying assignment in the period
    COLUMN(emp_status, Text<3>); // that assignment's
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_fedtax, Text<4>);
    COLUMN(emp_fedded, Text<2>);
    COLUMN(emp_sttax, Text<4>);
    COLUMN(emp_sttded, Text<2>);
    COLUMN(emp_zip, Text<10>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(emp_birth, Date);
    COLUMN(emp_socsec, Text<11>);
    COLUMN(fname, Text<16>);
    COLUMN(mname, Text<1>);
    COLUMN(lname, Text<30>);
    COLUMN(dob, Text<8>);     // YYYYMMDD; blank without a date
    COLUMN(doh, Text<8>);     // likewise, of the start date
    COLUMN(zip, Text<9>);     // without the dash
    COLUMN(wstate, Text<2>);  // the state of the assignment's client
    COLUMN(rectype, Text<2>); // always "02"
    COLUMN(sein, Text<11>);
    COLUMN(fein, Text<9>);
    COLUMN(ename, Text<45>);
    COLUMN(eaddr1, Text<40>);
    COLUMN(eaddr2, Text<40>);
    COLUMN(eaddr3, Text<40>);
    COLUMN(ecity, Text<25>);
    COLUMN(estate, Text<2>);
    COLUMN(ezip1, Text<5>);
    COLUMN(ezip2, Text<4>);
    COLUMN(ecfname, Text<16>); // the employer contact: always blank
    COLUMN(eclname, Text<30>);
    COLUMN(ecphone, Text<10>);
    COLUMN(ecpext, Text<5>);
    COLUMN(emp_addr2, Text<40>); // blank here
    COLUMN(emp_addr3, Text<40>);
};

/// A date as YYYYMMDD; blank when empty.
std::string digitsOf(Date date);
/// A zip code without its dash: five digits and the four of the extension, whether or not a dash stood between.
std::string zipDigits(std::string_view zip);
/// Given name, middle initial and last name of "LAST, FIRST M."; a name without a comma is all last name.
void splitNewHireName(NewHire& row);

/// Each employee's earliest assignment of status CON, T/H, FIN or NER that starts in the period (of two on one day,
/// the one stored first), whose employee and client are on file: by employee name.
std::vector<NewHire> newHires(const Database& db, DateRange dates);

/// The layout `lastempl` over them.
Report newHireList(const Database& db, DateRange dates, Date today);

} // namespace talvs::reports
