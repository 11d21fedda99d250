/*
 * Turns one `NewHire` into its W4 line of 802 characters. A constant table ties column ranges to
 * members of the row, and the one function hands the row to that table with a label that names the
 * employee. No line depends on the one written before it.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/newhire/records.h"

namespace talvs::quarterly::newhire {
namespace {

// Each entry gives a start column, counted from 1, and a width, and the next entry starts where it
// ends: the last name at 44 is 30 wide, so the address starts at 74. The last filler, 50 wide from
// 753, ends at 802, which is `newHireLength`. A changed width moves all the later starts.
const FixedRecord<NewHire> record{
    "new-hire W4",
    newHireLength,
    field::constant(1, "W4", "record identifier"),
    field::text(3, 9, "employee's social security number", &NewHire::emp_number),
    field::text(12, 16, "first name", &NewHire::fname).cut(),
    field::text(28, 1, "middle initial", &NewHire::mname).cut(),
    field::filler(29, 15, "blanks"),
    field::text(44, 30, "last name", &NewHire::lname).cut(),
    field::text(74, 40, "address", &NewHire::emp_addr).cut(),
    field::filler(114, 40, "address, second line"),
    field::filler(154, 40, "address, third line"),
    field::text(194, 25, "city", &NewHire::emp_city).cut(),
    field::filler(219, 1, "blank"),
    field::text(220, 2, "state", &NewHire::emp_state),
    field::text(222, 9, "ZIP code and extension", &NewHire::zip),
    field::filler(231, 42, "foreign address"),
    field::date(273, 8, "yyyyMMdd", "date of birth", &NewHire::emp_birth),
    field::date(281, 8, "yyyyMMdd", "date of hire", &NewHire::startdate),
    field::text(289, 2, "state of work", &NewHire::wstate),
    field::text(291, 9, "employer's federal identification number", &NewHire::fein),
    field::text(300, 11, "employer's state identification number", &NewHire::sein),
    field::filler(311, 1, "blank"),
    field::text(312, 45, "employer name", &NewHire::ename).cut(),
    field::text(357, 40, "employer address", &NewHire::eaddr1).cut(),
    field::text(397, 40, "employer address, second line", &NewHire::eaddr2).cut(),
    field::filler(437, 40, "employer address, third line"),
    field::text(477, 25, "employer city", &NewHire::ecity).cut(),
    field::text(502, 2, "employer state", &NewHire::estate),
    field::text(504, 5, "employer ZIP code", &NewHire::ezip1),
    field::text(509, 4, "employer ZIP extension", &NewHire::ezip2),
    field::filler(513, 42, "employer foreign address"),
    field::filler(555, 198, "optional employer address"),
    field::filler(753, 50, "blanks"),
};

} // namespace

std::string newHireLine(const NewHire& hire)
{
    // The second argument is a label such as "Smith (123)", which is not among the columns of the
    // layout.
    return record.write(hire, hire.emp_name + " (" + hire.emp_number + ")");
}

} // namespace talvs::quarterly::newhire
