#pragma once

#include "data/ledger.h"

#include <array>

namespace talvs::ledger {

/// One debit against one credit, up to ten debits against one credit, or up to ten credits against one debit.
namespace entrymode {
inline constexpr auto single = "SINGLE";
inline constexpr auto debit = "DEBIT";
inline constexpr auto credit = "CREDIT";
} // namespace entrymode

struct EntryRow {
    std::string account;
    std::string name;
    Decimal amount;
};

/// A manual entry as it is keyed. Rows are kept in the order 1 to 9, then 0.
struct ManualEntry {
    std::string mode = entrymode::single;
    Date date;
    std::string debitText;
    std::string creditText;
    std::array<EntryRow, 10> debits;
    std::array<EntryRow, 10> credits;
};

/// The stored rows of the entry, one per debit and credit pair. Rows without an account or without an amount above
/// zero are left out.
std::vector<Gjadj> entryRows(const ManualEntry& entry);
/// Stores the entry's rows, all in one transaction or none; gives them as stored.
std::vector<Gjadj> postEntry(const Database& db, const ManualEntry& entry);

/// Gives every stored row whose description is blank the type of its account on that side, in one transaction.
void fillBlankDescriptions(const Database& db);

} // namespace talvs::ledger
