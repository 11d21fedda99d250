#pragma once

#include "data/ledger.h"
#include "data/payables.h"
#include "platform/store/database.h"

// The manual AP transactions: single rows of one payee, each asked in a small dialog.
namespace talvs::payables {

/// The row forms of the manual entries.
enum class ManualRow { Invoice, Adjustment, NotAnExpense, ChargedToAp, BeginningBalance };

/// A button of the manual transaction menu.
struct ManualKind {
    const char* caption;
    CodeRange codes;
    const AccountType* ledgers; // null: the dialog has no ledger picker
    ManualRow row;
    bool hasInvoice; // the invoice number, due and discount dates and rate
    bool startsOnDefaultLedger;
};
const std::vector<ManualKind>& manualKinds();

/// What a manual dialog holds.
struct ManualEntry {
    std::string comment; // the entry's caption at first
    Date date;
    Decimal amount;
    std::int64_t invoice = 0;
    std::string code;
    std::string codeText;
    std::string ledger;
    std::string ledgerName;
    Date dueDate;
    Date discountDate;
    Decimal rate;
};

/// A new entry of that kind for the payee.
ManualEntry startManual(const ManualKind& kind, const Apcustmr& payee, Date today);
/// Whether "Post & Exit" may be pressed: a code, an amount, a date and, where the dialog picks one, an account.
bool canPostManual(const ManualKind& kind, const ManualEntry& entry);
/// The row that "Post & Exit" appends. Most kinds keep the comment in `ledname`; the invoice keeps the account name.
Aptrans manualRow(const ManualKind& kind, const ManualEntry& entry, const Apcustmr& payee, Date today);
/// "Post & Exit": the entry's row, in a transaction of its own, through the books.
void postManual(const Database& db, const ManualKind& kind, const ManualEntry& entry, const Apcustmr& payee,
                Date today);

} // namespace talvs::payables
