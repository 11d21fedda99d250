#pragma once

#include "data/state_files.h"

// The lines of the new-hire file, each declared in a file of its own: header and trailer lines of 801 characters,
// new-hire (W4) lines of 802.
namespace talvs::quarterly::newhire {

constexpr int headerLength = 801;
constexpr int newHireLength = 802;

/// One new hire, as the list prints it and the W4 line carries it.
struct NewHire {
    std::string emp_number;
    Date startdate;
    std::string emp_status;
    std::string emp_name, emp_addr, emp_city, emp_state, emp_zip, emp_phone, emp_socsec;
    Date emp_birth;
    std::string fname, mname, lname;
    std::string zip;    // ZIP and extension without the dash
    std::string wstate; // the state of the assignment's client
    std::string sein, fein;
    std::string ename, eaddr1, eaddr2, ecity, estate, ezip1, ezip2;
};

std::string headerLine(const GaHeader& header, Date today);
std::string newHireLine(const NewHire& hire);
std::string trailerLine(const GaFooter& footer, std::int64_t newHires);

} // namespace talvs::quarterly::newhire
