/*
 * Lays out the record that opens the file: who sends it, to which bank, and when. The bank comes
 * from the originator's account row, the sender from the company's id and name.
 */
#include "directdeposit/ach/records.h"
#include "platform/core/fixed_width.h"

namespace talvs::directdeposit::ach {
namespace {

// Each start is the previous start plus the previous width, ending with 87 + 8 - 1 = 94. The
// record size "094" and the blocking factor "10" are written out here, so they must follow
// recordLength and the recordsPerBlock of achFile() if those ever change.
const FixedRecord<Originator> record{
    "ACH file header",
    recordLength,
    field::constant(1, "1", "record type"),
    field::constant(2, "01", "priority"),
    field::filler(4, 1, "immediate destination: a blank before"),
    field::text(5, 9, "immediate destination", [](const Originator& from) { return from.account.rtnum; }),
    field::filler(14, 1, "immediate origin: a blank before"),
    field::text(15, 9, "immediate origin, the FID", &Originator::cltfid),
    field::date(24, 10, "yyMMddHHmm", "creation date and time", &Originator::createdAt),
    field::constant(34, "A", "file id modifier"),
    field::constant(35, "094", "record size"),
    field::constant(38, "10", "blocking factor"),
    field::constant(40, "1", "format code"),
    field::text(41, 23, "destination name", [](const Originator& from) { return from.account.name; }).cut(),
    field::text(64, 23, "origin name", &Originator::compname).cut(),
    field::filler(87, 8, "reference code"),
};

} // namespace

std::string fileHeader(const Originator& from)
{
    return record.write(from, from.compname);
}

} // namespace talvs::directdeposit::ach
