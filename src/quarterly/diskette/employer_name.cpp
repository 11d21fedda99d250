/*
 * Writes the first employer line, with name and street, for both 1A and 1E; only the record code
 * differs.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/diskette/lines.h"

namespace talvs::quarterly::diskette {
namespace {

struct Row : Employer {
    std::string code;
};

// Name and street are cut to their widths, so a long one cannot push later positions along.
const FixedRecord<Row> record{
    "state diskette 1A and 1E employer name",
    lineLength,
    field::text(1, 2, "record code, 1A or 1E", &Row::code),
    field::filler(3, 22, "blanks"),
    field::text(25, 50, "company name", &Row::name).cut(),
    field::text(75, 40, "company street address", &Row::street).cut(),
    field::filler(115, 14, "blanks"),
};

} // namespace

std::string employerName(const std::string& code, const Employer& employer)
{
    return record.write({employer, code}, "the company " + employer.name);
}

} // namespace talvs::quarterly::diskette
