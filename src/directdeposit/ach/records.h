#pragma once

#include "directdeposit/ach_file.h"

// The records of the NACHA file, each declared in a file of its own. Each gives exactly 94 single-byte characters, or
// throws Misfit.
namespace talvs::directdeposit::ach {

constexpr int recordLength = 94;
constexpr auto mixedServiceClass = "200";
constexpr int onlyBatch = 1;

/// What the controls count and add up.
struct Totals {
    std::int64_t entries = 0;
    std::int64_t hash = 0; // the ten low-order digits of the sum of the receiving banks' numbers
    Decimal credits;
    std::int64_t blocks = 0;
};

/// The first eight digits of the sending bank's routing number, which several records carry.
std::string originatingBank(const Originator& from);

/// `rec_a`
std::string fileHeader(const Originator& from);
/// `rec_b`
std::string batchHeader(const Originator& from);
/// `rec_s`: one deposit, the `sequence`th of the file.
std::string entryDetail(const Originator& from, const Deposit& deposit, std::int64_t sequence);
/// `rec_t`
std::string batchControl(const Originator& from, const Totals& totals);
/// `rec_f`
std::string fileControl(const Totals& totals);

} // namespace talvs::directdeposit::ach
