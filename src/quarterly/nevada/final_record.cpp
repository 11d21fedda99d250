/*
 * Builds the RF record, 2 letters and 510 blanks; it carries no data, so an empty struct stands as
 * its source.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/nevada/records.h"

namespace talvs::quarterly::nevada {
namespace {

struct Nothing {};

const FixedRecord<Nothing> record{
    "Nevada RF final",
    recordLength,
    field::constant(1, "RF", "record identifier"),
    field::filler(3, 510, "blanks"),
};

} // namespace

std::string finalRecord()
{
    return record.write({}, "the final record");
}

} // namespace talvs::quarterly::nevada
