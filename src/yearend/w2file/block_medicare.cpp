/*
 * Lays out the 2I line, which carries a block's Medicare sums and follows the block's 1I line,
 * where the other sums and the control number stand.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

const FixedRecord<Sums> record{
    "federal W2 2I block Medicare totals",   lineLength,
    field::constant(1, "2I", "record code"), zeros(3, 10, "zeros"),
    field::filler(13, 1, "blank"),           zeros(14, 10, "zeros"),
    field::filler(24, 1, "blank"),           zeros(25, 10, "zeros"),
    field::filler(35, 1, "blank"),           field::cents(36, 11, "Medicare wages", &Sums::medwage),
    field::filler(47, 1, "blank"),           field::cents(48, 10, "Medicare tax withheld", &Sums::medtax),
    field::filler(58, 1, "blank"),           zeros(59, 12, "zeros"),
    field::filler(71, 58, "blanks"),
};

} // namespace

std::string blockMedicare(const Sums& block)
{
    // The 1I line has taken block.control itself, so the number before it belongs to the block's
    // last employee.
    return record.write(block, "the block that ends with control number " + std::to_string(block.control - 1));
}

} // namespace talvs::yearend::w2file
