/*
 * Lays out the 2T line, which continues 1T with the benefits, the 401(k) and the Medicare sums,
 * and adds one amount that the clerk typed.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

struct Row {
    Sums sums;
    // This is text and not a sum, so nothing converts it to cents. It has to come as twelve
    // digits: 1,234.50 is typed as 000000123450, and nothing withheld is twelve zeros.
    std::string thirdParty;
};

const FixedRecord<Row> record{
    "federal W2 2T file totals",
    lineLength,
    field::constant(1, "2T", "record code"),
    field::cents(3, 12, "benefits", [](const Row& row) { return row.sums.bene; }),
    field::filler(15, 1, "blank"),
    field::cents(16, 13, "deduction Z, the 401(k)", [](const Row& row) { return row.sums.dedz; }),
    field::filler(29, 1, "blank"),
    zeros(30, 12, "zeros"),
    field::filler(42, 1, "blank"),
    zeros(43, 13, "zeros"),
    field::filler(56, 1, "blank"),
    zeros(57, 13, "zeros"),
    field::filler(70, 1, "blank"),
    field::cents(71, 13, "Medicare wages", [](const Row& row) { return row.sums.medwage; }),
    field::filler(84, 1, "blank"),
    field::cents(85, 12, "Medicare tax withheld", [](const Row& row) { return row.sums.medtax; }),
    field::filler(97, 1, "blank"),
    field::text(98, 12, "income tax withheld by a third-party payer, in cents", &Row::thirdParty),
    field::filler(110, 1, "blank"),
    zeros(111, 12, "zeros"),
    field::filler(123, 6, "blanks"),
};

} // namespace

std::string fileTotalsMore(const Sums& file, const Inputs& inputs)
{
    return record.write({file, inputs.m_3rdpar}, "the file's totals");
}

} // namespace talvs::yearend::w2file
