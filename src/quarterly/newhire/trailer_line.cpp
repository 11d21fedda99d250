/*
 * Writes the closing line of the new-hire file, as long as the header: the last filler, 788 wide
 * from 14, ends at 801.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/newhire/records.h"
#include "quarterly/tables.h"

namespace talvs::quarterly::newhire {
namespace {

struct Row {
    std::string recid;
    std::string count;
};

const FixedRecord<Row> record{
    "new-hire trailer",
    headerLength,
    field::text(1, 2, "record identifier", &Row::recid),
    field::text(3, 11, "number of records: the new hires and 2", &Row::count),
    field::filler(14, 788, "blanks"),
};

} // namespace

std::string trailerLine(const GaFooter& footer, std::int64_t newHires)
{
    // With 12 new hires the count reads "14".
    return record.write({footer.recid, std::to_string(newHires + 2)}, "the trailer");
}

} // namespace talvs::quarterly::newhire
