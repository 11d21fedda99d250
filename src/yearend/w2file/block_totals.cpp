/*
 * Lays out the 1I line, which closes a block of employees with its sums and takes a control number
 * of its own from the same series as the employees.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

// The first number of a field is its starting column, counted from 1, and the second its width.
// The fields must follow without a gap up to column 128, so widening one moves those after it.
const FixedRecord<Sums> record{
    "federal W2 1I block totals",
    lineLength,
    field::constant(1, "1I", "record code"),
    field::cents(3, 10, "FICA wages", &Sums::fgrs),
    field::filler(13, 1, "blank"),
    zeros(14, 10, "zeros"),
    field::filler(24, 1, "blank"),
    field::cents(25, 10, "wages", &Sums::gross),
    field::filler(35, 1, "blank"),
    field::cents(36, 10, "FICA tax withheld", &Sums::fica),
    field::filler(46, 1, "blank"),
    field::cents(47, 10, "federal income tax withheld", &Sums::fed),
    field::digits(57, 7, "control number", &Sums::control),
    zeros(64, 10, "zeros"),
    zeros(74, 10, "zeros"),
    field::cents(84, 11, "earned-income credit", &Sums::eic),
    zeros(95, 10, "zeros"),
    field::cents(105, 10, "benefits", &Sums::bene),
    field::filler(115, 1, "blank"),
    field::cents(116, 10, "deduction Z, the 401(k)", &Sums::dedz),
    field::filler(126, 3, "blanks"),
};

} // namespace

std::string blockTotals(const Sums& block)
{
    return record.write(block, "the block that ends with control number " + std::to_string(block.control - 1));
}

} // namespace talvs::yearend::w2file
