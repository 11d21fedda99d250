#pragma once

#include "data/banking.h"
#include "data/ledger.h"
#include "data/payables.h"

// AP transaction entry: one bill, discount, charge or deposit of a payee at a time.
namespace talvs::payables {

/// The kind buttons, in the numbers that the entry keeps.
enum class Kind {
    None = 0,
    InvoiceReceived = 1,
    InterestCharge = 2,
    NotAnExpense = 3,
    ReceivedDiscount = 4,
    PurchaseAsset = 5,
    DepositFromAp = 6,
    DepositFromExpense = 7,
};

/// What a kind button sets.
struct KindSetting {
    Kind kind;
    const char* caption;
    const char* code;
    const char* text;
    CodeRange codes;
    /// The accounts that "Select Ledger Account" lists from then on; null leaves the list as it was.
    const AccountType* ledgerList;
    enum class Ledger { Unchanged, Blank, Liability } ledger;
    bool byTerms; // the due and discount dates and the rate come from the payee's terms
    bool writesCheck;
    bool deposit;
};
const KindSetting& settingOf(Kind kind);
/// Every kind, in the order of the buttons.
const std::vector<KindSetting>& kinds();

/// An account's number and name.
struct Account {
    std::string number;
    std::string name;

    bool empty() const { return isBlank(number); }
    bool operator==(const Account&) const = default;
};

/// Everything that the entry holds between opening and posting.
struct ApEntry {
    std::string payee; // number; blank while none is chosen
    std::string payeeName;
    int dueDays = 0; // the terms of the payee chosen
    int netDays = 0;
    Decimal payeeRate;
    Account liability; // the payee's

    Kind kind = Kind::None;
    Date date;
    Decimal amount;
    std::int64_t invoice = 0;
    std::string code;
    std::string codeText;
    Account ledger;
    std::string controlNumber; // of the ledger account, from the chart
    Account offset;            // the payee's liability, or a deposit's checking account's ledger account
    Account bank;              // a deposit's checking account
    Date dueDate;
    Date discountDate;
    Decimal rate;
    std::string comment;

    CodeRange codes{0, 10000};
    const AccountType* ledgerList = nullptr; // null for all accounts
};

/// A new entry on the payee, or on none.
ApEntry openEntry(const Database& db, const std::optional<Apcustmr>& payee, Date today);
/// Takes the payee's number, name, accounts and terms. Amount and invoice number start again.
void choosePayee(const Database& db, ApEntry& entry, const Apcustmr& payee);
/// The settings of a kind button. A deposit's bank is chosen apart, with chooseBank().
void chooseKind(ApEntry& entry, Kind kind, Date today);
/// A deposit's checking account; the entry's offset becomes its ledger account.
void chooseBank(const Database& db, ApEntry& entry, const Cacct& account);
/// The ledger account picked, with its control number.
void chooseLedger(const Database& db, ApEntry& entry, const Account& account);
/// Leaving "Amount" or "Disc (decimal)": a rate of 0 becomes the payee's.
void refillDiscount(ApEntry& entry);
/// After a posting: what the next entry of the same kind needs anew.
void clearAfterPosting(ApEntry& entry, Date today);

/// What an entry lacks, in the order in which the screen looks for it.
enum class Missing { Payee, Date, Invoice, Amount, Code, Ledger, Bank };
enum class Posting { Transaction, Check };
std::optional<Missing> firstMissing(const ApEntry& entry, Posting posting);

/// "Post Transaction": the AP row, and for a deposit the bank row (and the payment that cancels a refund) first.
void postTransaction(const Database& db, const ApEntry& entry, Date today);
/// "Write The Check": the AP row, and the bill on the payee's first unprinted check, or on a new one.
void writeTheCheck(const Database& db, const ApEntry& entry, Date today);

/// The rows that a posting writes; postTransaction() writes them as one transaction.
Aptrans apRow(const ApEntry& entry, Date today);
Apsnpsht bankRow(const ApEntry& entry);

/// One side of the journal entry that an AP transaction stands for.
struct JournalSide {
    std::string type; // the account's type in the chart; blank for a blank account
    Account account;
};
struct JournalLines {
    JournalSide debit;
    JournalSide credit;
};
JournalLines journalOf(const Database& db, const ApEntry& entry);

} // namespace talvs::payables
