/*
 * Lays out the record that closes the file, from the totals that achFile() has already added up.
 */
#include "directdeposit/ach/records.h"
#include "platform/core/fixed_width.h"

namespace talvs::directdeposit::ach {
namespace {

// The widths add up to the record: 1 + 6 + 6 + 8 + 10 + 12 + 12 + 39 = 94. Widening one field
// moves the start of those after it and has to be taken from the filler.
const FixedRecord<Totals> record{
    "ACH file control",
    recordLength,
    field::constant(1, "9", "record type"),
    field::digits(2, 6, "batch count", [](const Totals&) { return onlyBatch; }),
    field::digits(8, 6, "block count", &Totals::blocks),
    field::digits(14, 8, "entry count", &Totals::entries),
    field::digits(22, 10, "entry hash", &Totals::hash),
    field::digits(32, 12, "total debits", [](const Totals&) { return 0; }),
    field::cents(44, 12, "total credits", &Totals::credits),
    field::filler(56, 39, "reserved"),
};

} // namespace

std::string fileControl(const Totals& totals)
{
    return record.write(totals, "the file");
}

} // namespace talvs::directdeposit::ach
