/*
 * Lays out the 1F line, the last of the file, which repeats the count and five sums of the 1T
 * line.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

// The amounts have sixteen columns here against twelve or thirteen on 1T, so the two layouts
// cannot share positions although both read the same Sums.
const FixedRecord<Sums> record{
    "federal W2 1F final",
    lineLength,
    field::constant(1, "1F", "record code"),
    field::digits(3, 7, "number of employees", &Sums::employees),
    field::cents(10, 16, "FICA wages", &Sums::fgrs),
    field::filler(26, 1, "blank"),
    zeros(27, 16, "zeros"),
    field::filler(43, 1, "blank"),
    field::cents(44, 16, "wages", &Sums::gross),
    field::filler(60, 1, "blank"),
    field::cents(61, 16, "FICA tax withheld", &Sums::fica),
    field::filler(77, 1, "blank"),
    field::cents(78, 16, "federal income tax withheld", &Sums::fed),
    field::filler(94, 1, "blank"),
    field::cents(95, 16, "earned-income credit", &Sums::eic),
    field::filler(111, 18, "blanks"),
};

} // namespace

std::string finalLine(const Sums& file)
{
    return record.write(file, "the file's totals");
}

} // namespace talvs::yearend::w2file
