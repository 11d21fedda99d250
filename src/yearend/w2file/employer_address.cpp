/*
 * Lays out the 2B line, which repeats the employer's name and address after the computer's 1B
 * line.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

// The name, street and city have 44, 35 and 20 columns here against 50, 40 and 25 on the 1A and 2A
// lines, so a long value can fit there and not here.
const FixedRecord<Employer> record{
    "federal W2 2B employer address",
    lineLength,
    field::constant(1, "2B", "record code"),
    field::filler(3, 14, "blanks"),
    field::text(17, 44, "employer name", &Employer::name).cut(),
    field::text(61, 35, "employer street address", &Employer::street).cut(),
    field::text(96, 20, "employer city", &Employer::city).cut(),
    field::text(116, 2, "employer state", &Employer::state),
    field::text(118, 5, "employer ZIP extension", &Employer::zipExtension),
    field::text(123, 5, "employer ZIP code", &Employer::zip),
    field::filler(128, 1, "blank"),
};

} // namespace

std::string employerAddress(const Employer& employer)
{
    return record.write(employer, "the employer " + employer.name);
}

} // namespace talvs::yearend::w2file
