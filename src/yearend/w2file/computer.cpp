/*
 * Lays out the 1B line, which names the payment year, the employer's number and the computer, and
 * stands fourth from the front among the six opening lines only after 1A and 2A.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

// The members are filled by position in computer. All are strings, so a changed order would still
// compile and put values in the wrong columns.
struct Row {
    std::string year, ein, maker;
};

const FixedRecord<Row> record{
    "federal W2 1B transmitter",
    lineLength,
    field::constant(1, "1B", "record code"),
    field::text(3, 4, "payment year", &Row::year),
    field::text(7, 9, "employer identification number", &Row::ein),
    field::text(16, 8, "computer manufacturer", &Row::maker),
    field::filler(24, 105, "blanks"),
};

} // namespace

std::string computer(const Inputs& inputs, const Employer& employer)
{
    return record.write({inputs.m_date, employer.ein, inputs.m_comp}, "the employer " + employer.name);
}

} // namespace talvs::yearend::w2file
