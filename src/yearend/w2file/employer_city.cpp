/*
 * Lays out the employer's city line, which federalFile writes twice: as 2A after the 1A line and
 * as 2E after the 1E line.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

// The order must match the braces in employerCity; with strings throughout, the compiler would not
// notice a swap.
struct Row {
    std::string code, city, state, zipExtension, zip, kind, type;
};

const FixedRecord<Row> record{
    "federal W2 2A and 2E employer city",
    lineLength,
    field::text(1, 2, "record code, 2A or 2E", &Row::code),
    field::text(3, 25, "employer city", &Row::city).cut(),
    field::text(28, 2, "employer state", &Row::state),
    field::filler(30, 8, "blanks"),
    field::text(38, 5, "employer ZIP extension", &Row::zipExtension),
    field::text(43, 5, "employer ZIP code", &Row::zip),
    field::text(48, 1, "2E only: the letter S", &Row::kind),
    field::text(49, 1, "2E only: the employment type", &Row::type),
    field::filler(50, 79, "blanks"),
};

} // namespace

std::string employerCity(const std::string& code, const Inputs& inputs, const Employer& employer)
{
    // Only 2E carries the letter S and the employment type. With the type R, columns 48 and 49
    // read "SR" on the 2E line, while 2A passes empty texts for them.
    const bool establishment = code == "2E";
    return record.write({code, employer.city, employer.state, employer.zipExtension, employer.zip,
                         establishment ? "S" : "", establishment ? inputs.m_typemp : ""},
                        "the employer " + employer.name);
}

} // namespace talvs::yearend::w2file
