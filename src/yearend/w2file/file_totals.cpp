/*
 * Lays out the 1T line, the first of the three that end the file, with the employee count and the
 * main sums.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

const FixedRecord<Sums> record{
    "federal W2 1T file totals",
    lineLength,
    field::constant(1, "1T", "record code"),
    field::digits(3, 7, "number of employees", &Sums::employees),
    field::cents(10, 13, "FICA wages", &Sums::fgrs),
    field::filler(23, 1, "blank"),
    zeros(24, 12, "zeros"),
    field::cents(36, 13, "wages", &Sums::gross),
    field::filler(49, 1, "blank"),
    field::cents(50, 12, "FICA tax withheld", &Sums::fica),
    field::filler(62, 1, "blank"),
    field::cents(63, 12, "federal income tax withheld", &Sums::fed),
    zeros(75, 12, "zeros"),
    zeros(87, 12, "zeros"),
    field::cents(99, 12, "earned-income credit", &Sums::eic),
    zeros(111, 12, "zeros"),
    field::filler(123, 6, "blanks"),
};

} // namespace

// The sums must already hold the last block: federalFile adds a block to them only when it closes
// it, and the employee count comes in the same way.
std::string fileTotals(const Sums& file)
{
    return record.write(file, "the file's totals");
}

} // namespace talvs::yearend::w2file
