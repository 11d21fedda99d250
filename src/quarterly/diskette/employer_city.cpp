/*
 * Writes the second employer line, with city, state and ZIP, in one layout that serves both 2A and
 * 2E.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/diskette/lines.h"

namespace talvs::quarterly::diskette {
namespace {

// Deriving from Employer lets the fields point straight at its members; the base comes first when
// a Row is filled.
struct Row : Employer {
    std::string code;
    std::string mark;
};

const FixedRecord<Row> record{
    "state diskette 2A and 2E employer city",
    lineLength,
    field::text(1, 2, "record code, 2A or 2E", &Row::code),
    field::text(3, 25, "company city", &Row::city).cut(),
    field::text(28, 2, "company state", &Row::state),
    field::filler(30, 8, "blanks"),
    field::text(38, 5, "ZIP extension", &Row::zipExtension),
    field::text(43, 5, "ZIP code", &Row::zip),
    field::text(48, 1, "blank on 2A, S on 2E", &Row::mark),
    field::filler(49, 80, "blanks"),
};

} // namespace

std::string employerCity(const std::string& code, const Employer& employer)
{
    // The mark is the only field that depends on the code.
    return record.write({employer, code, code == "2E" ? "S" : ""}, "the company " + employer.name);
}

} // namespace talvs::quarterly::diskette
