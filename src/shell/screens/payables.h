#pragma once

#include "platform/core/date.h"
#include "platform/core/decimal.h"
#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

/// The payee master, on the payee of that number or else on the first by name.
inline constexpr ScreenKey<std::string> payable{"payable"};
/// The same from the check writer, where it adds no transactions.
inline constexpr ScreenKey<std::string> payable_from_check_writer{"payable_from_check_writer"};
/// AP transaction entry (Invoice Payments/Adjustments), on no payee.
inline constexpr ScreenKey<> apinppay{"apinppay"};
/// The same on a payee, given by number and name.
inline constexpr ScreenKey<Picked> apinppay_on{"apinppay_on"};
/// The manual AP transaction menu of one payee, by its number.
inline constexpr ScreenKey<std::string> apmisc{"apmisc"};

/// AP check processing: the queue of AP checks, their printing and posting.
inline constexpr ScreenKey<> pachecks{"pachecks"};
/// The check writer, on the queued check of that row id, or on the first by name when it is 0.
inline constexpr ScreenKey<std::int64_t> wcheck{"wcheck"};

// Given the payee's number and name
inline constexpr ScreenKey<Picked> ptrans{"ptrans"};     // its transaction history
inline constexpr ScreenKey<Picked> apcontac{"apcontac"}; // its contact diary
/// The employees whose deductions are paid to the payee of that number.
inline constexpr ScreenKey<std::string> apdedu{"apdedu"};

/// The two lines of the journal entry that an AP transaction stands for.
struct JournalLine {
    std::string type; // the account's type caption
    std::string account;
    std::string name;
    Decimal amount;
    std::string text;
};
struct JournalEntry {
    Date date;
    JournalLine debit, credit;
};
inline constexpr ScreenKey<JournalEntry> gjshow{"gjshow"};

// The report runs of the AP menu
inline constexpr ScreenKey<> ap_balance{"ap_balance"};
inline constexpr ScreenKey<> ap_voided_checks{"ap_voided_checks"};
inline constexpr ScreenKey<> apage{"apage"};
inline constexpr ScreenKey<> ap_charges_by_ledger{"ap_charges_by_ledger"};
inline constexpr ScreenKey<> ap_callback{"ap_callback"};
inline constexpr ScreenKey<> ap_check_register{"ap_check_register"};
inline constexpr ScreenKey<> ap_health_contributions{"ap_health_contributions"};
/// Every charge by ledger account, a charge without one under its payee's.
inline constexpr ScreenKey<> apexpled{"apexpled"};
/// What the listing of payables payments beside the bank register prints.
struct DiffapckArgs {
    bool unmatchedOnly = false; // only the payments whose amount differs from the bank entry's, as none has it
};
/// Prints `DIFFAPCK`: every payables payment of code 0 to 100 with each bank entry of its payee, date and amount.
inline constexpr ScreenKey<DiffapckArgs> diffapck_report{"diffapck_report"};

} // namespace talvs::screens
