/*
 * Writes the totals of a state wage file as one line of text with fixed columns. A constant table
 * gives each field its start, width and source member of Totals, and totalLine runs that table
 * over the caller's values.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/diskette/lines.h"

namespace talvs::quarterly::diskette {
namespace {

// Each start is the one before plus its width, as 4 + 7 = 11 and 15 + 14 = 29, so the fields run
// without a gap from 1 to 83 + 46 - 1 = 128. Widening one moves every start after it.
const FixedRecord<Totals> record{
    "state diskette 1ST totals",
    lineLength,
    field::constant(1, "1ST", "record code"),
    field::digits(4, 7, "number of employees", &Totals::employees),
    field::filler(11, 1, "blank"),
    field::constant(12, stateCode, "state code"),
    field::filler(14, 1, "blank"),
    field::cents(15, 14, "total wages taxable for state unemployment", &Totals::unemploymentWages),
    field::filler(29, 1, "blank"),
    field::cents(30, 14, "total state income tax withheld", &Totals::withheld),
    field::filler(44, 1, "blank"),
    field::digits(45, 7, "employees of the first month", &Totals::month1),
    field::filler(52, 1, "blank"),
    field::digits(53, 7, "employees of the second month", &Totals::month2),
    field::filler(60, 1, "blank"),
    field::digits(61, 7, "employees of the third month", &Totals::month3),
    field::filler(68, 1, "blank"),
    field::cents(69, 14, "total state income tax wages", &Totals::incomeTaxWages),
    field::filler(83, 46, "blanks"),
};

} // namespace

std::string totalLine(const Totals& totals)
{
    return record.write(totals, "the totals");
}

} // namespace talvs::quarterly::diskette
