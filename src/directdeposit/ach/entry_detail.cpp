/*
 * Writes one employee's deposit as an entry record. The caller numbers the entries, and that
 * number together with the originating bank forms the trace number in columns 80 to 94.
 */
#include "directdeposit/ach/records.h"
#include "platform/core/fixed_width.h"

namespace talvs::directdeposit::ach {
namespace {

// Adds to a deposit the two values that it lacks for the trace number. Their order matters, since
// `entryDetail` fills them by position.
struct Entry : Deposit {
    std::string originatingBank;
    std::int64_t sequence;
};

// The receiving bank's routing number is split over two fields, eight digits and the check digit.
// Ten columns of cents hold at most 99,999,999.99, and seven columns hold a sequence up to
// 9,999,999.
const FixedRecord<Entry> record{
    "ACH entry detail",
    recordLength,
    field::constant(1, "6", "record type"),
    field::text(2, 2, "transaction code", &Entry::accttype),
    field::text(4, 8, "receiving bank", &Entry::trnum),
    field::text(12, 1, "receiving bank's check digit", &Entry::trcheck),
    field::text(13, 17, "account number", &Entry::bankacct),
    field::cents(30, 10, "amount", &Entry::amount),
    field::text(40, 15, "individual identification", &Entry::emp_number),
    field::text(55, 22, "individual name", &Entry::emp_name).cut(),
    field::filler(77, 2, "discretionary data"),
    field::constant(79, "0", "addenda record indicator: none"),
    field::text(80, 8, "trace number: the originating bank", &Entry::originatingBank),
    field::digits(88, 7, "trace number: the entry's place in the file", &Entry::sequence),
};

} // namespace

std::string entryDetail(const Originator& from, const Deposit& deposit, std::int64_t sequence)
{
    // The second argument names the record by employee name and number, so that one entry can be
    // told from the others.
    return record.write({deposit, originatingBank(from), sequence}, deposit.emp_name + " (" + deposit.emp_number + ")");
}

} // namespace talvs::directdeposit::ach
