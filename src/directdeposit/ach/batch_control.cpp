/*
 * Writes the record that closes the batch, from totals that the caller has already summed over the
 * entries. The company identification, service class, originating bank and batch number come from
 * the same sources as in the batch header, so the two records agree.
 */
#include "directdeposit/ach/records.h"
#include "platform/core/fixed_width.h"

namespace talvs::directdeposit::ach {
namespace {

// Joins the totals with the originator's two values, because the layout below reads each field
// from a single object.
struct Batch : Totals {
    std::string cltfid;
    std::string originatingBank;
};

// The fields adjoin, from column 1 to column 94, so a change of one width moves all that follow.
// Debits are written as 0 whatever the totals hold.
const FixedRecord<Batch> record{
    "ACH batch control",
    recordLength,
    field::constant(1, "8", "record type"),
    field::constant(2, mixedServiceClass, "service class"),
    field::digits(5, 6, "entry count", &Batch::entries),
    field::digits(11, 10, "entry hash", &Batch::hash),
    field::digits(21, 12, "total debits", [](const Batch&) { return 0; }),
    field::cents(33, 12, "total credits", &Batch::credits),
    field::constant(45, "1", "company identification: its kind, a federal id"),
    field::text(46, 9, "company identification, the FID", &Batch::cltfid),
    field::filler(55, 19, "message authentication code"),
    field::filler(74, 6, "reserved"),
    field::text(80, 8, "originating bank", &Batch::originatingBank),
    field::digits(88, 7, "batch number", [](const Batch&) { return onlyBatch; }),
};

} // namespace

std::string batchControl(const Originator& from, const Totals& totals)
{
    // The braces fill `Batch` in order: the `Totals` base first, then its own members as declared.
    // The second argument names the record by its batch number.
    return record.write({totals, from.cltfid, originatingBank(from)}, "batch " + std::to_string(onlyBatch));
}

} // namespace talvs::directdeposit::ach
