#pragma once

#include "data/deductions.h"

// What the deduction screens ask of a record.
namespace talvs::paycalc {

/// The first thing that a record lacks.
struct Omission {
    enum class Entry { Code, Interval, Frequency, Type, Payee };

    Entry entry;
    std::string message;
};
inline constexpr auto omissionTitle = "Delete This Transaction Or fill it Out Completley!";

/// Nothing when the record is complete, which one of code E always is.
std::optional<Omission> valdedu(const Prdeduct& deduction);

// Which of the three figures the record's type works with.
bool usesLimit(const Prdeduct& deduction);
bool usesPercent(const Prdeduct& deduction);
bool usesAmount(const Prdeduct& deduction);

/// Gives the record a code, and drops its payee when that code can have none.
void setCode(Prdeduct& deduction, const std::string& code);
/// The name of the month last used, or "NU".
std::string lastMonthText(const Prdeduct& deduction);

} // namespace talvs::paycalc
