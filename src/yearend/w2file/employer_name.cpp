/*
 * Lays out the employer's name line, written once as 1A to open the file and once as 1E; the two
 * differ only in the record code.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

struct Row {
    std::string code, year, ein, name, street;
};

const FixedRecord<Row> record{
    "federal W2 1A and 1E employer name",
    lineLength,
    field::text(1, 2, "record code, 1A or 1E", &Row::code),
    field::text(3, 4, "payment year", &Row::year),
    field::text(7, 9, "employer identification number", &Row::ein),
    field::filler(16, 9, "blanks"),
    field::text(25, 50, "employer name", &Row::name).cut(),
    field::text(75, 40, "employer street address", &Row::street).cut(),
    field::filler(115, 14, "blanks"),
};

} // namespace

std::string employerName(const std::string& code, const Inputs& inputs, const Employer& employer)
{
    // The values go into Row by position. The employer number is the nine-character one from
    // employerOf, not the text typed in inputs.
    return record.write({code, inputs.m_date, employer.ein, employer.name, employer.street},
                        "the employer " + employer.name);
}

} // namespace talvs::yearend::w2file
