#pragma once

#include "quarterly/tables.h"

// The lines of the new-hire file, each declared in a file of its own: header and trailer lines of 801 characters,
// new-hire (W4) lines of 802.
namespace talvs::quarterly::newhire {

constexpr int headerLength = 801;
constexpr int newHireLength = 802;

/// One new hire, as the list prints it and the W4 line carries it.
struct NewHire : Record {
    RECORD(NewHire);
    COLUMN(emp_number, Text<9>);
    COLUMN(startdate, Date); // the date of hire
    COLUMN(emp_status, Text<3>);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_zip, Text<10>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(emp_socsec, Text<11>);
    COLUMN(emp_birth, Date);
    COLUMN(fname, Text<16>);
    COLUMN(mname, Text<1>);
    COLUMN(lname, Text<30>);
    COLUMN(zip, Text<9>);    // ZIP and extension without the dash
    COLUMN(wstate, Text<2>); // the state of the assignment's client
    COLUMN(sein, Text<20>);
    COLUMN(fein, Text<15>);
    COLUMN(ename, Text<45>);
    COLUMN(eaddr1, Text<40>);
    COLUMN(eaddr2, Text<40>);
    COLUMN(ecity, Text<25>);
    COLUMN(estate, Text<2>);
    COLUMN(ezip1, Text<5>);
    COLUMN(ezip2, Text<4>);
};

std::string headerLine(const GaHeader& header, Date today);
std::string newHireLine(const NewHire& hire);
std::string trailerLine(const GaFooter& footer, std::int64_t newHires);

} // namespace talvs::quarterly::newhire
