/*
 * Lays out the header line of the new-hire file, 801 characters with its closing blanks (33 + 769
 * - 1). Its codes come from a stored GaHeader row and its date from the caller.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/newhire/records.h"
#include "quarterly/tables.h"

namespace talvs::quarterly::newhire {
namespace {

// Joins the stored row and the date, since the table reads its fields from one struct.
struct Row : GaHeader {
    Date today;
};

const FixedRecord<Row> record{
    "new-hire header",
    headerLength,
    field::text(1, 2, "record identifier", &Row::record_id),
    field::text(3, 2, "state code", &Row::statecd),
    field::filler(5, 9, "blanks"),
    field::text(14, 2, "transmission type", &Row::ttype),
    field::filler(16, 1, "blank"),
    field::text(17, 2, "version", &Row::vnum),
    field::date(19, 8, "yyyyMMdd", "date of the file", &Row::today),
    field::text(27, 6, "batch number", &Row::bnum),
    field::filler(33, 769, "blanks"),
};

} // namespace

std::string headerLine(const GaHeader& header, Date today)
{
    return record.write({header, today}, "the header " + header.record_id);
}

} // namespace talvs::quarterly::newhire
