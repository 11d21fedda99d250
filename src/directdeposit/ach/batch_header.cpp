/*
 * Writes the record that opens the batch and says who pays, for what and on which day. It also
 * supplies the originating bank's number, which the batch control and each entry's trace number
 * use as well.
 */
#include "directdeposit/ach/records.h"
#include "platform/core/fixed_width.h"
#include "platform/core/text.h"

namespace talvs::directdeposit::ach {
namespace {

// Both dates come from `checkDate`, so they are always equal; a check date of December 25, 2026 is
// written as 261225 in each. The entry description is the account's own text, trimmed, and the
// company name is put in upper case first.
const FixedRecord<Originator> record{
    "ACH batch header",
    recordLength,
    field::constant(1, "5", "record type"),
    field::constant(2, mixedServiceClass, "service class"),
    field::text(5, 16, "company name", [](const Originator& from) { return upper(from.localName); }).cut(),
    field::filler(21, 20, "discretionary data"),
    field::constant(41, "1", "company identification: its kind, a federal id"),
    field::text(42, 9, "company identification, the FID", &Originator::cltfid),
    field::constant(51, "PPD", "entry class"),
    field::text(54, 10, "entry description", [](const Originator& from) { return trimmed(from.account.dddesc); }),
    field::date(64, 6, "yyMMdd", "descriptive date: the check date", &Originator::checkDate),
    field::date(70, 6, "yyMMdd", "effective date: the check date", &Originator::checkDate),
    field::filler(76, 3, "settlement date, which the operator fills in"),
    field::constant(79, "1", "originator status"),
    field::text(80, 8, "originating bank", originatingBank),
    field::digits(88, 7, "batch number", [](const Originator&) { return onlyBatch; }),
};

} // namespace

// A routing number has nine digits, the last of which is a check digit; the record has room for
// the first eight only, so 123456789 gives 12345678.
std::string originatingBank(const Originator& from)
{
    return left(from.account.rtnum, 8);
}

std::string batchHeader(const Originator& from)
{
    // The record is named by `compname`, although the name printed in it is `localName`.
    return record.write(from, from.compname);
}

} // namespace talvs::directdeposit::ach
