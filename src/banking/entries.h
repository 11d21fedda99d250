#pragma once

#include "data/banking.h"
#include "platform/store/database.h"
#include "shell/picked.h"

// The bank entries that come neither from AP checks nor from payroll, and the deposit of received checks.
namespace talvs::banking {

/// Keeps two deposits of received checks apart.
inline const LockName depositLock{"deposit of received checks"};

/// What an entry dialog asks.
struct BankEntry {
    std::string code; // the bank code
    std::string codeText;
    Picked ledger;    // the ledger account on the other side; for a transfer, the receiving checking account
    Picked receiving; // for a transfer, the receiving account's own ledger account
    Decimal amount;
    Date date;
    std::string comment;
    std::string cknumber;

    /// Whether "Post & Exit" may post it.
    bool complete() const
    {
        return !trimmed(ledger.name).empty() && !trimmed(codeText).empty() && amount != 0 && !date.empty();
    }
};

/// Appends the entry's one row to the account's register.
Apsnpsht postBankEntry(const Database& db, const Cacct& account, const BankEntry& entry);
/// Appends the two rows of a transfer from the account to `entry.ledger`, in one transaction: "799" on the receiving
/// account, the entry's code on the sending one, both "INTER OFF".
std::pair<Apsnpsht, Apsnpsht> postTransfer(const Database& db, const Cacct& from, const BankEntry& entry);

/// Moves the ticked checks that are still undeposited to `cashdep` under the account, and writes the "599" row of their
/// total on the day, in one transaction. Throws "Unable To Make A Deposit" when the total is not above zero, and then
/// moves nothing.
Apsnpsht depositChecks(const Database& db, const Cacct& account, const std::vector<RowId>& ticked, Date day);

} // namespace talvs::banking
