#pragma once

#include "quarterly/tables.h"
#include "reports/new_hires.h"

// The lines of the new-hire file, each declared in a file of its own: header and trailer lines of 801 characters,
// new-hire (W4) lines of 802.
namespace talvs::quarterly::newhire {

constexpr int headerLength = 801;
constexpr int newHireLength = 802;

/// One new hire, as the list prints it and the W4 line carries it: the row of the new hire list.
using reports::NewHire;

std::string headerLine(const GaHeader& header, Date today);
std::string newHireLine(const NewHire& hire);
std::string trailerLine(const GaFooter& footer, std::int64_t newHires);

} // namespace talvs::quarterly::newhire
